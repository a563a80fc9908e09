// A word of praise that changes from one check-off to the next.
import { clockNow } from '../../core/clock';
import { PRAISE } from './reward-words';

const PRAISE_STEP_MS = 997;

export function praise(name?: string | null, ms: number = clockNow()): string {
  const word = PRAISE[Math.abs(Math.floor(ms / PRAISE_STEP_MS)) % PRAISE.length]!;
  return name ? `${word}, ${name}!` : `${word}!`;
}

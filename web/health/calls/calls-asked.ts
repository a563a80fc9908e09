// The calls this device has already asked about, newest last; only the last 200 are kept.
import { readKeyQuietly, writeKeyQuietly } from '../../core/store/local-storage';

export const CALLS_ASKED_KEY = 'wbq-calls-asked';
const KEEP = 200;

export function callsAsked(): string[] {
  try {
    const list: unknown = JSON.parse(readKeyQuietly(CALLS_ASKED_KEY) ?? '[]');
    return Array.isArray(list) ? list.filter((id): id is string => typeof id === 'string') : [];
  } catch {
    return [];
  }
}

export function markCallAsked(id: string): void {
  const list = callsAsked().filter((x) => x !== id);
  list.push(id);
  writeKeyQuietly(CALLS_ASKED_KEY, JSON.stringify(list.slice(-KEEP)));
}

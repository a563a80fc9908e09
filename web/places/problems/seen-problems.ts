// The problems answered on this device (the last 300), which never pop up here again.
import { readKeyQuietly, writeKeyQuietly } from '../../core/store/local-storage';

export const PROB_SEEN_KEY = 'wbq-prob-seen';
const KEEP = 300;

export function seenProblems(): string[] {
  try {
    const list: unknown = JSON.parse(readKeyQuietly(PROB_SEEN_KEY) ?? '[]');
    return Array.isArray(list) ? list.filter((id): id is string => typeof id === 'string') : [];
  } catch {
    return [];
  }
}

export function markProblemSeen(id: string): void {
  const list = seenProblems().filter((x) => x !== id);
  list.push(id);
  writeKeyQuietly(PROB_SEEN_KEY, JSON.stringify(list.slice(-KEEP)));
}

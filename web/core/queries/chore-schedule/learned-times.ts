// The usual time of a chore, learned from check-offs of the last 30 days.
import { dayNumber } from '../../dates';
import type { AppState } from '../../state/app-state';
import { doneIndex, firstFrom } from './done-index';
import { minutesTime } from './fields';

const MIN_VALUES = 3;

function median(values: number[]): string {
  values.sort((a, b) => a - b);
  return minutesTime(values[Math.floor(values.length / 2)]!);
}

/**
 * Chore id -> "HH:MM": the upper median of the local times of check-offs made on their own
 * day within the 30 days before the date; the person's own when at least three, else everyone's.
 */
export function learnedTimes(
  state: AppState,
  cids: Iterable<string>,
  pid: string | null | undefined,
  date: string,
): Map<string, string> {
  const out = new Map<string, string>();
  const { byChore } = doneIndex(state);
  const to = dayNumber(date);
  for (const cid of cids) {
    const list = byChore.get(cid);
    if (!list || out.has(cid)) continue;
    const everyone: number[] = [];
    const mine: number[] = [];
    for (let i = firstFrom(list, to - 30); i < list.length && list[i]!.day < to; i += 1) {
      const c = list[i]!;
      if (c.minutes < 0 || c.localDay !== c.day) continue;
      everyone.push(c.minutes);
      if (pid && c.done.by === pid) mine.push(c.minutes);
    }
    const values = mine.length >= MIN_VALUES ? mine : everyone;
    if (values.length >= MIN_VALUES) out.set(cid, median(values));
  }
  return out;
}

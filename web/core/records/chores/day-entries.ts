// The eggs, milk, feedings and bags recorded with a chore on a day, found
// without walking the whole lists: each list keeps a count of its entries
// by chore day, brought up to date with the entries appended since the
// last look, and a take-back only walks the list back to the day's earliest
// entry.
import type { AppState } from '../../state/app-state';
import { isRecord } from '../../state/event-data';
import { choreDayKey } from './day-key';

interface ListIndex {
  /** How many entries of the list have been counted. */
  counted: number;
  /** The last entry counted, to notice a list changed elsewhere. */
  last: unknown;
  byDay: Map<string, number>;
}

const listIndexes = new WeakMap<readonly unknown[], ListIndex>();

function dayKeyOf(entry: unknown): string | null {
  return isRecord(entry) ? choreDayKey(entry.cid, entry.date) : null;
}

function indexOf(list: readonly unknown[]): ListIndex {
  let index = listIndexes.get(list);
  if (!index || index.counted > list.length || (index.counted > 0 && list[index.counted - 1] !== index.last)) {
    index = { counted: 0, last: undefined, byDay: new Map() };
    listIndexes.set(list, index);
  }
  for (let i = index.counted; i < list.length; i++) {
    const key = dayKeyOf(list[i]);
    if (key !== null) index.byDay.set(key, (index.byDay.get(key) ?? 0) + 1);
  }
  index.counted = list.length;
  index.last = list[list.length - 1];
  return index;
}

/** Removes the list's entries of the chore day `key`, except those `keep` holds on to. */
export function removeDayEntries<T>(list: T[], key: string, keep?: (entry: T) => boolean): void {
  const index = indexOf(list);
  let left = index.byDay.get(key) ?? 0;
  if (left === 0) return;
  let start = list.length;
  for (let i = list.length - 1; i >= 0 && left > 0; i--) {
    if (dayKeyOf(list[i]) === key) {
      left--;
      start = i;
    }
  }
  let write = start;
  let kept = 0;
  for (let read = start; read < list.length; read++) {
    const entry = list[read]!;
    if (dayKeyOf(entry) === key) {
      if (!keep?.(entry)) continue;
      kept++;
    }
    list[write++] = entry;
  }
  list.length = write;
  if (kept > 0) index.byDay.set(key, kept);
  else index.byDay.delete(key);
  index.counted = list.length;
  index.last = list[list.length - 1];
}

interface WriterIndex {
  counted: number;
  devById: Map<string, string>;
}

const writerIndexes = new WeakMap<readonly unknown[], WriterIndex>();

/** The device of the event that wrote the entry `id` (the first event with that id in the log). */
export function writerOf(state: AppState, id: unknown): string | undefined {
  let index = writerIndexes.get(state.log);
  if (!index || index.counted > state.log.length) {
    index = { counted: 0, devById: new Map() };
    writerIndexes.set(state.log, index);
  }
  for (let i = index.counted; i < state.log.length; i++) {
    const ev = state.log[i]!;
    if (!index.devById.has(ev.id)) index.devById.set(ev.id, ev.dev);
  }
  index.counted = state.log.length;
  return typeof id === 'string' ? index.devById.get(id) : undefined;
}

// The eggs, milk, feedings and bags recorded with a chore on a day, found
// without walking the whole lists: each list keeps its entries by chore day,
// brought up to date with the entries appended since the last look. A
// take-back finds its few entries from the end of the list (a day's entries
// are usually the latest) and cuts them out where they stand.
import type { AppState } from '../../state/app-state';
import { isRecord } from '../../state/event-data';
import { choreDayKey } from './day-key';

interface ListIndex {
  /** How many entries of the list have been looked at. */
  counted: number;
  /** The last entry looked at, to notice a list changed elsewhere. */
  last: unknown;
  /** Chore day -> its entries, in list order. */
  byDay: Map<string, unknown[]>;
}

/** Above this many entries of one day, one pass over the list's tail beats cutting them out one by one. */
const CUT_ONE_BY_ONE = 8;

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
    if (key === null) continue;
    const entries = index.byDay.get(key);
    if (entries) entries.push(list[i]);
    else index.byDay.set(key, [list[i]]);
  }
  index.counted = list.length;
  index.last = list[list.length - 1];
  return index;
}

/** Removes the list's entries of the chore day `key`, except those `keep` holds on to. */
export function removeDayEntries<T>(list: T[], key: string, keep?: (entry: T) => boolean): void {
  const index = indexOf(list);
  const entries = index.byDay.get(key) as T[] | undefined;
  if (!entries) return;
  const going = keep ? entries.filter((entry) => !keep(entry)) : entries;
  if (going.length === 0) return;
  if (going.length > CUT_ONE_BY_ONE) {
    const gone = new Set(going);
    let write = list.indexOf(going[0]!);
    if (write < 0) write = 0;
    for (let read = write; read < list.length; read++) if (!gone.has(list[read]!)) list[write++] = list[read]!;
    list.length = write;
  } else {
    let from = list.length - 1;
    for (let i = going.length - 1; i >= 0 && from >= 0; i--) {
      const at = list.lastIndexOf(going[i]!, from);
      if (at < 0) continue;
      list.splice(at, 1);
      from = at - 1;
    }
  }
  if (going.length === entries.length) index.byDay.delete(key);
  else index.byDay.set(key, entries.filter((entry) => keep!(entry)));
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

// The eggs, milk, feedings and bags recorded with a chore on a day, found
// without walking the whole lists: each list keeps its entries by chore day,
// brought up to date with the entries appended since the last look. A
// take-back only marks its entries as going; settleDayEntries cuts them out
// of each list in one pass, and every replay and append runs it before it
// hands the state back, so many take-backs cost one pass, not one each.
import type { AppState } from '../../state/app-state';
import { isRecord } from '../../state/event-data';
import { choreDayKey } from './day-key';

interface ListIndex {
  /** How many entries of the list have been looked at. */
  counted: number;
  /** The last entry looked at, to notice a list changed elsewhere. */
  last: unknown;
  /** Chore day -> its entries still to stay, in list order. */
  byDay: Map<string, unknown[]>;
}

const listIndexes = new WeakMap<readonly unknown[], ListIndex>();

/** Entries taken back but still in their list, until the list is settled. */
const goingByList = new WeakMap<readonly unknown[], Set<unknown>>();

function dayKeyOf(entry: unknown): string | null {
  return isRecord(entry) ? choreDayKey(entry.cid, entry.date) : null;
}

function indexOf(list: readonly unknown[]): ListIndex {
  let index = listIndexes.get(list);
  if (!index || index.counted > list.length || (index.counted > 0 && list[index.counted - 1] !== index.last)) {
    index = { counted: 0, last: undefined, byDay: new Map() };
    listIndexes.set(list, index);
  }
  const going = goingByList.get(list);
  for (let i = index.counted; i < list.length; i++) {
    const key = dayKeyOf(list[i]);
    if (key === null || going?.has(list[i])) continue;
    const entries = index.byDay.get(key);
    if (entries) entries.push(list[i]);
    else index.byDay.set(key, [list[i]]);
  }
  index.counted = list.length;
  index.last = list[list.length - 1];
  return index;
}

/**
 * Takes the list's entries of the chore day `key` out, except those `keep`
 * holds on to. They leave the list itself when it is settled.
 */
export function removeDayEntries<T>(list: T[], key: string, keep?: (entry: T) => boolean): void {
  const index = indexOf(list);
  const entries = index.byDay.get(key) as T[] | undefined;
  if (!entries) return;
  const staying: T[] = [];
  const leaving: T[] = [];
  for (const entry of entries) (keep?.(entry) ? staying : leaving).push(entry);
  if (leaving.length === 0) return;
  let going = goingByList.get(list);
  if (!going) {
    going = new Set();
    goingByList.set(list, going);
  }
  for (const entry of leaving) going.add(entry);
  if (staying.length === 0) index.byDay.delete(key);
  else index.byDay.set(key, staying);
}

/** Up to this many entries going, they are looked up from the list's end, where a day's entries usually are. */
const FEW = 8;

function firstPosition(list: readonly unknown[], entries: ReadonlySet<unknown>): number {
  let first = list.length;
  for (const entry of entries) {
    const at = list.lastIndexOf(entry);
    if (at >= 0 && at < first) first = at;
  }
  return first;
}

/** Cuts the taken-back entries out of the list in one pass, from the first of them on. */
function settleList(list: unknown[]): void {
  const going = goingByList.get(list);
  if (!going) return;
  const index = indexOf(list);
  goingByList.delete(list);
  let write = going.size > FEW ? 0 : firstPosition(list, going);
  for (let read = write; read < list.length; read++) if (!going.has(list[read])) list[write++] = list[read];
  list.length = write;
  index.counted = list.length;
  index.last = list[list.length - 1];
}

/** Brings the eggs, milk, feedings and bags lists in line with the take-backs applied so far. */
export function settleDayEntries(state: AppState): void {
  settleList(state.eggs);
  settleList(state.milk);
  settleList(state.feedLogs);
  settleList(state.feedBags);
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

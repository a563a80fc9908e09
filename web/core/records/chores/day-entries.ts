// The eggs, milk, feedings and bags recorded with a chore on a day, taken
// back with it. A take-back only notes the chore day and how far each list
// reached when it came; settleDayEntries cuts the entries out of each list
// in one pass, and every replay and append runs it before it hands the state
// back, so many take-backs cost one pass, never a search or an index each.
import type { LogEvent } from '../../log/event';
import { uniqueIdsOf } from '../../fixes/log-index';
import type { AppState } from '../../state/app-state';
import { choreDayKey } from './day-key';

interface TakeBack {
  /** Only the entries before this position were in the list when it came. */
  upTo: number;
  /** Only the entries this device wrote leave; null: all of them. */
  writtenBy: string | null;
}

/**
 * Chore id -> date -> the take-backs of that day. A key "<cid>|<date>" is filed under every split
 * at a "|", so an entry is found by its own chore id and date without making its key.
 */
type Pending = Map<string, Map<string, TakeBack[]>>;

const pendingByList = new WeakMap<readonly unknown[], Pending>();

/**
 * The only kind that takes entries out of the eggs, milk, feedings and bags lists: every other kind
 * only ever adds to their end (a void makes the whole state anew).
 */
export const DAY_ENTRY_TAKING_KINDS: readonly string[] = ['chore.undo'];

/** A chore day's key split at each "|" into a chore id and a date, both not empty: an entry of any of them is of the day. */
function keyParts(key: string): ChoreDayPart[] {
  const parts: ChoreDayPart[] = [];
  for (let bar = key.indexOf('|'); bar >= 0; bar = key.indexOf('|', bar + 1)) {
    const cid = key.slice(0, bar);
    const date = key.slice(bar + 1);
    if (cid && date) parts.push({ cid, date });
  }
  return parts;
}

/** A chore id and date whose entries a take-back takes. */
export interface ChoreDayPart {
  cid: string;
  date: string;
}

/**
 * Each chore day the take-backs among `events` name, with the chore ids and dates of the entries
 * they take out of the eggs, milk, feedings and bags lists: every entry that leaves has one of them.
 */
export function takenDayParts(events: readonly LogEvent[]): Array<{ key: string; parts: ChoreDayPart[] }> {
  const days: Array<{ key: string; parts: ChoreDayPart[] }> = [];
  for (const ev of events) {
    if (!DAY_ENTRY_TAKING_KINDS.includes(ev.kind)) continue;
    const key = choreDayKey(ev.data?.cid, ev.data?.date);
    if (key !== null) days.push({ key, parts: keyParts(key) });
  }
  return days;
}

/**
 * Takes the list's entries of the chore day `key` out (only those `writtenBy` wrote, when given),
 * as far as the list reaches now. They leave the list itself when it is settled.
 */
export function removeDayEntries(list: readonly unknown[], key: string, writtenBy: string | null = null): void {
  if (list.length === 0) return;
  let pending = pendingByList.get(list);
  if (!pending) {
    pending = new Map();
    pendingByList.set(list, pending);
  }
  const back = { upTo: list.length, writtenBy };
  for (const { cid, date } of keyParts(key)) {
    let byDate = pending.get(cid);
    if (!byDate) pending.set(cid, (byDate = new Map()));
    const backs = byDate.get(date);
    if (backs) backs.push(back);
    else byDate.set(date, [back]);
  }
}

/** Whether a take-back reaching the entry at `index` takes it; the devices some only take their own from. */
function takenAt(backs: readonly TakeBack[], index: number): boolean | Set<string> {
  let askWriter: Set<string> | undefined;
  for (let k = 0; k < backs.length; k++) {
    const back = backs[k]!;
    if (back.upTo <= index) continue;
    if (back.writtenBy === null) return true;
    (askWriter ??= new Set()).add(back.writtenBy);
  }
  return askWriter ?? false;
}

/**
 * The device of the first event of the log with each of these ids: looked up by id where the log
 * is indexed and holds each id once, else found in one pass.
 */
function writersOf(log: readonly LogEvent[], ids: ReadonlySet<string>): Map<string, string> {
  const writers = new Map<string, string>();
  const byId = uniqueIdsOf(log);
  if (byId) {
    for (const id of ids) {
      const ev = byId.get(id);
      if (ev) writers.set(id, ev.dev);
    }
    return writers;
  }
  for (let i = 0; i < log.length; i++) {
    const ev = log[i]!;
    if (!ids.has(ev.id) || writers.has(ev.id)) continue;
    writers.set(ev.id, ev.dev);
    if (writers.size === ids.size) break;
  }
  return writers;
}

interface Leaving {
  list: unknown[];
  reach: number;
  /** Positions of the entries that leave. */
  leaving: Set<number>;
  /** Entries that leave only when one of these devices wrote them. */
  byWriter: Map<number, Set<string>>;
}

const entryId = (list: unknown[], i: number): string => (list[i] as { id: string }).id;

/** The list's entries the take-backs reach: those that leave, and those that leave by their writer. */
function leavingOf(list: unknown[]): Leaving | null {
  const pending = pendingByList.get(list);
  if (!pending) return null;
  pendingByList.delete(list);
  let reach = 0;
  for (const byDate of pending.values()) for (const backs of byDate.values()) for (const back of backs) reach = Math.max(reach, back.upTo);
  reach = Math.min(reach, list.length);
  const leaving = new Set<number>();
  const byWriter = new Map<number, Set<string>>();
  for (let i = 0; i < reach; i++) {
    // Entries hold their chore id and date as text.
    const entry = list[i] as { cid?: unknown; date?: unknown; id?: unknown } | null;
    const cid = entry?.cid;
    const date = entry?.date;
    if (typeof cid !== 'string' || typeof date !== 'string') continue;
    const backs = pending.get(cid)?.get(date);
    if (!backs) continue;
    const taken = takenAt(backs, i);
    if (taken === true) leaving.add(i);
    else if (taken !== false && typeof entry!.id === 'string') byWriter.set(i, taken);
  }
  return { list, reach, leaving, byWriter };
}

/** Cuts the leaving entries out of the list in one pass, from the first of them on. */
function cutLeaving({ list, reach, leaving, byWriter }: Leaving, writers: ReadonlyMap<string, string>): void {
  for (const [i, devs] of byWriter) {
    const writer = writers.get(entryId(list, i));
    if (writer !== undefined && devs.has(writer)) leaving.add(i);
  }
  if (leaving.size === 0) return;
  let write = reach;
  for (const i of leaving) write = Math.min(write, i);
  for (let read = write; read < list.length; read++) if (!leaving.has(read)) list[write++] = list[read];
  list.length = write;
}

/**
 * Brings the eggs, milk, feedings and bags lists in line with the take-backs applied so far; the
 * writers of entries that only their own device's take-back removes are found together (see `writersOf`).
 */
export function settleDayEntries(state: AppState): void {
  const lists = [state.eggs, state.milk, state.feedLogs, state.feedBags] as unknown[][];
  const settling = lists.map(leavingOf).filter((l): l is Leaving => l !== null);
  if (settling.length === 0) return;
  const asked = new Set<string>();
  for (const { list, byWriter } of settling) for (const i of byWriter.keys()) asked.add(entryId(list, i));
  const writers = asked.size > 0 ? writersOf(state.log, asked) : new Map<string, string>();
  for (const l of settling) cutLeaving(l, writers);
}

// The farm's chore completions, indexed once per state: per chore in ascending due day, each
// with the local calendar day and minute at which it was checked off.
import { firstIndex } from '../../../shared/sorted/first-index';
import { sortNearlySorted } from '../../../shared/sorted/nearly-sorted';
import { DAY_MS, dayNumber, isDate, localDateOf, stampTime } from '../../dates';
import type { LogEvent } from '../../log/event';
import { choreDayKey } from '../../records/chores/day-key';
import { asText } from '../../state/event-data';
import type { AppState } from '../../state/app-state';
import type { ChoreDone } from '../../state/types/chores';
import { perState } from '../../state/per-state';

export interface CheckOff {
  /** The due day it completes. */
  day: number;
  /** The local day of its time; null when its time can't be read. */
  localDay: number | null;
  /** The local minute of the day of its time; -1 when its time is not a time. */
  minutes: number;
  /** Its time in ms since 1970; -Infinity when not a time. */
  t: number;
  done: ChoreDone;
}

export interface DoneIndex {
  /** Per chore, its completions in ascending due day. */
  byChore: Map<string, CheckOff[]>;
  /** Per chore, the completion with the latest time (the first of equals). */
  last: Map<string, ChoreDone>;
}

/**
 * The zone's offset (minutes behind UTC) through one whole UTC day, or null when it changes that day.
 * Check-offs crowd into few days, so asking the zone per day instead of per check-off saves most of the work.
 */
function dayOffsets(): (utcDay: number) => number | null {
  const cache = new Map<number, number | null>();
  return (utcDay) => {
    let offset = cache.get(utcDay);
    if (offset === undefined) {
      const start = new Date(utcDay * DAY_MS).getTimezoneOffset();
      const end = new Date((utcDay + 1) * DAY_MS - 1).getTimezoneOffset();
      offset = start === end ? start : null;
      cache.set(utcDay, offset);
    }
    return offset;
  };
}

function checkOffOf(done: ChoreDone, offsetOn: (utcDay: number) => number | null): CheckOff | null {
  if (!isDate(done.date)) return null;
  const day = dayNumber(done.date);
  const t = isDate(done.at) ? NaN : stampTime(done.at);
  if (Number.isNaN(t)) {
    const local = localDateOf(done.at);
    return { day, localDay: isDate(local) ? dayNumber(local) : null, minutes: -1, t: -Infinity, done };
  }
  const offset = offsetOn(Math.floor(t / DAY_MS)) ?? new Date(t).getTimezoneOffset();
  const local = t - offset * 60_000;
  const localDay = Math.floor(local / DAY_MS);
  return { day, localDay, minutes: Math.floor((local - localDay * DAY_MS) / 60_000), t, done };
}

const byDueDay = (a: CheckOff, b: CheckOff): number => a.day - b.day;

/** One pass over the completions; `doneIndex` keeps its result per state. */
export function buildDoneIndex(state: AppState): DoneIndex {
  const byChore = new Map<string, CheckOff[]>();
  const offsetOn = dayOffsets();
  for (const done of state.choreDone.values()) {
    const entry = checkOffOf(done, offsetOn);
    if (!entry) continue;
    const list = byChore.get(done.cid);
    if (list) list.push(entry);
    else byChore.set(done.cid, [entry]);
  }
  const last = new Map<string, ChoreDone>();
  for (const [cid, list] of byChore) {
    // Check-offs come mostly in due-day order; the latest time is taken before sorting, so the
    // first of equal times is the first checked off.
    let latest = list[0]!;
    for (let i = 1; i < list.length; i++) if (list[i]!.t > latest.t) latest = list[i]!;
    last.set(cid, latest.done);
    byChore.set(cid, sortNearlySorted(list, byDueDay));
  }
  return { byChore, last };
}

/** Kinds that never add, take back or change a check-off. */
export const NOT_CHECK_OFF_KINDS: readonly string[] = [
  'eggs', 'milk', 'feed.log', 'feed.bag', 'feed.buy', 'feed.count', 'weight', 'note', 'money.set', 'chore.step',
  'task.done', 'health', 'treat', 'dated', 'inspect', 'mite', 'unit.edit', 'unit.add', 'device.set',
];

/** The check-off is in the index already. */
function indexed(index: DoneIndex, done: ChoreDone): boolean {
  if (!isDate(done.date)) return true;
  return checkOffOn(index.byChore.get(done.cid), dayNumber(done.date))?.done === done;
}

/**
 * The chore days the batch's take-backs name: each as the chore id, the due day and the key its
 * check-off has in the state. A check-off is only ever added by a "chore.done" and removed by a
 * "chore.undo" (a void makes the whole state anew); no other kind changes the day or time of one.
 */
export function takenBackDays(added: readonly LogEvent[]): Array<{ cid: string; day: number; key: string }> {
  const days: Array<{ cid: string; day: number; key: string }> = [];
  for (const ev of added) {
    if (ev.kind !== 'chore.undo') continue;
    const key = choreDayKey(ev.data?.cid, ev.data?.date);
    const date = ev.data?.date;
    if (key === null || !isDate(date)) continue;
    days.push({ cid: asText(ev.data.cid), day: dayNumber(date), key });
  }
  return days;
}

/**
 * The chore's latest check-off (the first of equal times), as a fresh index finds it: the one of
 * the latest time in its list, or, when several share that time, the first of them made, found over
 * the state's check-offs in the order they were made.
 */
function latestOf(state: AppState, list: readonly CheckOff[], offsetOn: (utcDay: number) => number | null): ChoreDone | null {
  let latest: CheckOff | null = null;
  let shared = false;
  for (const entry of list) {
    if (latest && entry.t === latest.t) shared = true;
    else if (!latest || entry.t > latest.t) {
      latest = entry;
      shared = false;
    }
  }
  if (!latest || !shared) return latest?.done ?? null;
  const cid = latest.done.cid;
  for (const done of state.choreDone.values()) {
    if (done.cid === cid && checkOffOf(done, offsetOn)?.t === latest.t) return done;
  }
  return latest.done;
}

/** Takes out the check-offs the batch's take-backs removed from the state; the chores whose latest one left. */
function dropTakenBack(index: DoneIndex & { size: number }, state: AppState, added: readonly LogEvent[]): Set<string> {
  const lostLatest = new Set<string>();
  for (const { cid, day, key } of takenBackDays(added)) {
    const list = index.byChore.get(cid);
    const entry = checkOffOn(list, day);
    if (!list || !entry || state.choreDone.get(key) === entry.done) continue;
    list.splice(list.indexOf(entry), 1);
    if (list.length === 0) index.byChore.delete(cid);
    index.size -= 1;
    if (index.last.get(cid) === entry.done) lostLatest.add(cid);
  }
  return lostLatest;
}

/**
 * Adds appended check-offs in place and takes out those taken back; false when the check-offs
 * found don't account for every one the state holds (the index is then built afresh).
 */
function extendDoneIndex(index: DoneIndex & { size: number }, state: AppState, added: readonly LogEvent[]): boolean {
  const lostLatest = dropTakenBack(index, state, added);
  const found = new Set<ChoreDone>();
  for (const ev of added) {
    if (ev.kind !== 'chore.done') continue;
    const key = choreDayKey(ev.data?.cid, ev.data?.date);
    const done = key === null ? undefined : state.choreDone.get(key);
    // Refused by the guards, or a day checked off already: nothing changed.
    if (done && !indexed(index, done)) found.add(done);
  }
  if (index.size + found.size !== state.choreDone.size) return false;
  const offsetOn = dayOffsets();
  for (const cid of lostLatest) {
    const latest = latestOf(state, index.byChore.get(cid) ?? [], offsetOn);
    if (latest) index.last.set(cid, latest);
    else index.last.delete(cid);
  }
  for (const done of found) {
    const entry = checkOffOf(done, offsetOn);
    if (!entry) continue;
    const list = index.byChore.get(done.cid);
    if (list) list.splice(firstFrom(list, entry.day), 0, entry);
    else index.byChore.set(done.cid, [entry]);
    const seen = index.last.get(done.cid);
    if (!seen || entry.t > (checkOffOf(seen, offsetOn)?.t ?? -Infinity)) index.last.set(done.cid, done);
  }
  index.size = state.choreDone.size;
  return true;
}

export const doneIndex: (state: AppState) => DoneIndex = perState(
  (state) => ({ ...buildDoneIndex(state), size: state.choreDone.size }),
  { unchangedBy: NOT_CHECK_OFF_KINDS, extend: extendDoneIndex },
);

/** The first position in a day-sorted list whose due day is at least `day`. */
export function firstFrom(list: readonly CheckOff[], day: number): number {
  return firstIndex(list, (entry) => entry.day < day);
}

/** The chore's completion of a due day, from the index. */
export function checkOffOn(list: readonly CheckOff[] | undefined, day: number): CheckOff | null {
  if (!list) return null;
  const entry = list[firstFrom(list, day)];
  return entry && entry.day === day ? entry : null;
}

// The farm's chore completions, indexed once per state: per chore in ascending due day, each
// with the local calendar day and minute at which it was checked off.
import { firstIndex } from '../../../shared/sorted/first-index';
import { DAY_MS, dayNumber, isDate, localDateOf } from '../../dates';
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
  const t = isDate(done.at) ? NaN : Date.parse(done.at);
  if (Number.isNaN(t)) {
    const local = localDateOf(done.at);
    return { day, localDay: isDate(local) ? dayNumber(local) : null, minutes: -1, t: -Infinity, done };
  }
  const offset = offsetOn(Math.floor(t / DAY_MS)) ?? new Date(t).getTimezoneOffset();
  const local = t - offset * 60_000;
  const localDay = Math.floor(local / DAY_MS);
  return { day, localDay, minutes: Math.floor((local - localDay * DAY_MS) / 60_000), t, done };
}

/** One pass over the completions; `doneIndex` keeps its result per state. */
export function buildDoneIndex(state: AppState): DoneIndex {
  const byChore = new Map<string, CheckOff[]>();
  const latest = new Map<string, CheckOff>();
  const offsetOn = dayOffsets();
  for (const done of state.choreDone.values()) {
    const entry = checkOffOf(done, offsetOn);
    if (!entry) continue;
    const list = byChore.get(done.cid);
    if (list) list.push(entry);
    else byChore.set(done.cid, [entry]);
    const seen = latest.get(done.cid);
    if (!seen || entry.t > seen.t) latest.set(done.cid, entry);
  }
  for (const list of byChore.values()) list.sort((a, b) => a.day - b.day);
  return { byChore, last: new Map([...latest].map(([cid, c]) => [cid, c.done])) };
}

export const doneIndex = perState(buildDoneIndex);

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

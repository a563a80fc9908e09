// The farm's chore completions, indexed once per state: by chore and due day, and by the
// local calendar day and minute at which each was checked off.
import { dayNumber, isDate, localDateOf } from '../../core/dates';
import type { AppState } from '../../core/state/app-state';
import type { ChoreDone } from '../../core/state/types/chores';
import { perState } from './state-index';

/** A check-off made on its own due day, which teaches the chore's usual time. */
export interface TimedCheckOff {
  day: number;
  minutes: number;
  by: string | null;
}

export interface DoneIndex {
  /** Per chore, its own-day check-offs in ascending due day. */
  timed: Map<string, TimedCheckOff[]>;
  /** Local day number of each completion's time, by "<cid>|<date>"; null when unreadable. */
  doneDay: Map<string, number | null>;
  /** Per chore, the completion with the latest time. */
  last: Map<string, ChoreDone>;
}

function instant(at: string): number {
  return isDate(at) ? NaN : Date.parse(at);
}

function build(state: AppState): DoneIndex {
  const index: DoneIndex = { timed: new Map(), doneDay: new Map(), last: new Map() };
  const lastAt = new Map<string, number>();
  for (const [key, done] of state.choreDone) {
    const local = localDateOf(done.at);
    index.doneDay.set(key, isDate(local) ? dayNumber(local) : null);
    const t = instant(done.at);
    const seen = lastAt.get(done.cid);
    const rank = Number.isNaN(t) ? -Infinity : t;
    if (seen === undefined || rank > seen) {
      lastAt.set(done.cid, rank);
      index.last.set(done.cid, done);
    }
    if (Number.isNaN(t) || local !== done.date) continue;
    const when = new Date(t);
    const list = index.timed.get(done.cid) ?? [];
    list.push({ day: dayNumber(local), minutes: when.getHours() * 60 + when.getMinutes(), by: done.by });
    index.timed.set(done.cid, list);
  }
  for (const list of index.timed.values()) list.sort((a, b) => a.day - b.day);
  return index;
}

export const doneIndex = perState(build);

/** The first position in a day-sorted list whose day is at least `day`. */
export function firstFrom(list: readonly TimedCheckOff[], day: number): number {
  let lo = 0;
  let hi = list.length;
  while (lo < hi) {
    const mid = (lo + hi) >> 1;
    if (list[mid]!.day < day) lo = mid + 1;
    else hi = mid;
  }
  return lo;
}

// From when a timed chore may be checked off on its day.
import { clockNow } from '../../clock';
import type { AppState } from '../../state/app-state';
import type { Chore } from '../../state/types/chores';
import type { ChoreDue } from './day-list';
import { minutesTime, timeMinutes } from './fields';
import { effectiveChoreTime } from './times';

const DEFAULT_CHECK_EARLY = 120;

/** Minutes before its time that a chore opens; 0 = no limit. */
export function checkEarlyMinutes(state: AppState): number {
  const n = state.farm.checkEarly;
  return typeof n === 'number' && Number.isFinite(n) && n >= 0 ? n : DEFAULT_CHECK_EARLY;
}

function localMinute(now: number): number {
  const t = new Date(now);
  return t.getHours() * 60 + t.getMinutes();
}

/** The time the chore opens today ("HH:MM"), or null when it may be checked off now. */
export function opensAt(state: AppState, chore: Chore, date: string, today: string, now: number = clockNow()): string | null {
  const early = checkEarlyMinutes(state);
  if (early === 0 || date !== today || chore.every === 'occ') return null;
  const time = effectiveChoreTime(state, chore, date);
  if (time === null) return null;
  const opening = timeMinutes(time) - early;
  return localMinute(now) >= opening ? null : minutesTime(opening);
}

export interface OpeningSplit {
  shown: ChoreDue[];
  later: number;
  next: string | null;
}

/** Items that may be checked off now (or are done or late), and how many open later today. */
export function splitByOpening(state: AppState, items: readonly ChoreDue[], today: string, now: number = clockNow()): OpeningSplit {
  const split: OpeningSplit = { shown: [], later: 0, next: null };
  for (const item of items) {
    const opens = item.done || item.late ? null : opensAt(state, item.chore, item.date, today, now);
    if (opens === null) {
      split.shown.push(item);
    } else {
      split.later += 1;
      if (split.next === null || opens < split.next) split.next = opens;
    }
  }
  return split;
}

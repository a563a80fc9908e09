// A person's chores of one day: today's items, one carried-forward missed item per chore, in order.
import { dayNumber, dayString } from '../../dates';
import type { AppState } from '../../state/app-state';
import type { Chore, ChoreDone } from '../../state/types/chores';
import { doneIndex } from './done-index';
import { assignedTo, dueDayNumbers } from './due';
import { choreStart, everyDays, everyWeeks, isLive } from './fields';
import { learnedTimes } from './learned-times';
import { dayNumberOf } from '../../../shared/calendar/day-calendar';
import { farmHemisphere, inChoreWindow, hasChoreWindow } from './seasons';
import { choreTime, doneByFor, effectiveChoreTime, hasSlotDeadlines } from './times';

/** One item of a day list. */
export interface ChoreDue {
  chore: Chore;
  date: string;
  key: string;
  done: ChoreDone | null;
  late: boolean;
  at: string | null;
  by: string | null;
}

export interface DayListOptions {
  person?: string | null;
  lookBack?: number;
}

const ONCE_WINDOW_DAYS = 123;
const ONCE_YEAR_DAYS = 31;
const ONE_LOOK_BACK = 3660;

/** How far back a chore's days are looked at: the smaller of its period and its cap. */
function lookBackDays(chore: Chore, date: string, day: number, lookBack: number, state: AppState): number {
  switch (chore.every) {
    case 'one': {
      const start = dayNumberOf(choreStart(chore));
      return Math.min(ONE_LOOK_BACK, Math.max(1, start === null ? 1 : day - start + 1));
    }
    case 'once': {
      const period = hasChoreWindow(chore) ? (inChoreWindow(chore, date, farmHemisphere(state)) ? ONCE_WINDOW_DAYS : 0) : ONCE_YEAR_DAYS;
      return Math.min(ONCE_WINDOW_DAYS, period);
    }
    case 'monthly': return Math.min(lookBack, 31);
    case 'weekly': return Math.min(lookBack, 7 * everyWeeks(chore));
    case 'days': return Math.min(lookBack, everyDays(chore));
    default: return Math.min(lookBack, 1);
  }
}

function itemOf(state: AppState, chore: Chore, day: number, asked: number): ChoreDue {
  const date = dayString(day);
  const key = `${chore.cid}|${date}`;
  const done = state.choreDone.get(key) ?? null;
  const time = choreTime(state, chore);
  let by: string | null = null;
  if (!done) {
    const deadline = doneByFor(state, chore, date);
    if (deadline !== null && (time === null || time > deadline || (hasSlotDeadlines(state, date) && time !== deadline))) {
      by = deadline;
    }
  }
  return { chore, date, key, done, late: !done && day < asked, at: time === null ? null : `${date}T${time}`, by };
}

/**
 * The chore's items on the asked day: today's when due and not excused, else at most its latest
 * undone, unexcused earlier day. Whether the day itself is due is settled before excused days drop
 * out, so excusing today never brings an earlier missed day back.
 */
function itemsOf(state: AppState, chore: Chore, date: string, day: number, lookBack: number): ChoreDue[] {
  const hemisphere = farmHemisphere(state);
  const days = dueDayNumbers(chore, day - lookBackDays(chore, date, day, lookBack, state), day, hemisphere);
  if (days.length === 0) return [];
  const excused = (d: number) => state.choreSkip.has(`${chore.cid}|${dayString(d)}`);
  if (days[days.length - 1] === day) return excused(day) ? [] : [itemOf(state, chore, day, day)];
  for (let i = days.length - 1; i >= 0; i -= 1) {
    const d = days[i]!;
    if (!state.choreDone.has(`${chore.cid}|${dayString(d)}`) && !excused(d)) return [itemOf(state, chore, d, day)];
  }
  return [];
}

function sortKey(state: AppState, item: ChoreDue, learned: Map<string, string>): [string, string] {
  const learnedTime = learned.get(item.chore.cid) ?? '99';
  return [effectiveChoreTime(state, item.chore, item.date) ?? learnedTime, learnedTime];
}

export function choresForDay(state: AppState, date: string, options: DayListOptions = {}): ChoreDue[] {
  const person = options.person ?? null;
  const lookBack = options.lookBack ?? 31;
  const day = dayNumber(date);
  const items: ChoreDue[] = [];
  for (const chore of state.chores.values()) {
    if (!isLive(chore) || chore.every === 'occ' || !assignedTo(chore, person)) continue;
    items.push(...itemsOf(state, chore, date, day, lookBack));
  }
  const learned = learnedTimes(state, items.map((i) => i.chore.cid), person, date);
  const keys = new Map(items.map((i) => [i, sortKey(state, i, learned)]));
  return items.sort((a, b) => {
    if (!a.done !== !b.done) return a.done ? 1 : -1;
    if (a.late !== b.late) return a.late ? -1 : 1;
    const [ta, la] = keys.get(a)!;
    const [tb, lb] = keys.get(b)!;
    if (ta !== tb) return ta < tb ? -1 : 1;
    if (la !== lb) return la < lb ? -1 : 1;
    return a.chore.title.localeCompare(b.chore.title) || (a.chore.cid < b.chore.cid ? -1 : a.chore.cid > b.chore.cid ? 1 : 0);
  });
}

/** The occasional chores of a person, by title, as items of the date. */
export function occasionalChores(state: AppState, date: string, person?: string | null): ChoreDue[] {
  return [...state.chores.values()]
    .filter((c) => c.every === 'occ' && isLive(c) && assignedTo(c, person))
    .sort((a, b) => a.title.localeCompare(b.title))
    .map((chore) => {
      const key = `${chore.cid}|${date}`;
      return { chore, date, key, done: state.choreDone.get(key) ?? null, late: false, at: null, by: null };
    });
}

/** The chore's completion with the latest time. */
export function lastDone(state: AppState, cid: string): ChoreDone | null {
  return doneIndex(state).last.get(cid) ?? null;
}

// On which days a chore is due.
import { dayNumber, dayString, monthDays } from '../../dates';
import type { Chore } from '../../state/types/chores';
import { calendarOf, dayNumberOf } from '../../../shared/calendar/day-calendar';
import { choreMonthDay, choreStart, choreWeekdays, everyDays, everyWeeks, isLive } from './fields';
import { hasChoreWindow, inWindowOn, type Hemisphere } from './seasons';

/** A chore's rule, read once per stored chore (a changed chore is a new object). */
interface DueRule {
  live: boolean;
  start: number | null;
  windowed: boolean;
  weekdays: ReadonlySet<number>;
  startMonday: number;
  startMonth: number;
  startDay: number;
}

const rules = new WeakMap<Chore, DueRule>();

function mondayOf(dayNum: number): number {
  return dayNum - ((calendarOf(dayNum).weekday + 6) % 7);
}

function ruleOf(chore: Chore): DueRule {
  let rule = rules.get(chore);
  if (rule) return rule;
  const start = dayNumberOf(choreStart(chore));
  const startCal = start === null ? null : calendarOf(start);
  const days = choreWeekdays(chore);
  rule = {
    live: isLive(chore),
    start,
    windowed: hasChoreWindow(chore),
    weekdays: new Set(days.length > 0 || startCal === null ? days : [startCal.weekday]),
    startMonday: start === null ? 0 : mondayOf(start),
    startMonth: startCal?.month ?? 0,
    startDay: startCal?.day ?? 0,
  };
  rules.set(chore, rule);
  return rule;
}

function mmdd(month: number, day: number): string {
  return `${String(month).padStart(2, '0')}-${String(day).padStart(2, '0')}`;
}

function inWindow(chore: Chore, dayNum: number, hemisphere: Hemisphere): boolean {
  const { month, day } = calendarOf(dayNum);
  return inWindowOn(chore, mmdd(month, day), month, hemisphere);
}

/** Whether the chore is due on a day number (the rule of `isChoreDue`). */
export function isDueOn(chore: Chore, dayNum: number, hemisphere: Hemisphere = 'N'): boolean {
  const rule = ruleOf(chore);
  if (!rule.live || rule.start === null || dayNum < rule.start) return false;
  if (!inWindow(chore, dayNum, hemisphere)) return false;
  const cal = calendarOf(dayNum);
  switch (chore.every) {
    case 'one':
      return dayNum === rule.start;
    case 'once':
      if (dayNum === rule.start) return true;
      if (rule.windowed) return !inWindow(chore, dayNum - 1, hemisphere);
      // Once a year on the start's month and day; a start on 29 February falls on the 28th in common years.
      return cal.month === rule.startMonth &&
        (cal.day === rule.startDay || (rule.startMonth === 2 && rule.startDay === 29 && cal.day === 28 && monthDays(cal.year, 2) === 28));
    case 'daily':
      return true;
    case 'days':
      return (dayNum - rule.start) % everyDays(chore) === 0;
    case 'weekly': {
      if (!rule.weekdays.has(cal.weekday)) return false;
      const wk = everyWeeks(chore);
      return wk === 1 || Math.floor((mondayOf(dayNum) - rule.startMonday) / 7) % wk === 0;
    }
    case 'monthly':
      return cal.day === Math.min(choreMonthDay(chore), monthDays(cal.year, cal.month));
    default:
      return false;
  }
}

export function isChoreDue(chore: Chore, date: string, hemisphere: Hemisphere = 'N'): boolean {
  const dayNum = dayNumberOf(date);
  return dayNum !== null && isDueOn(chore, dayNum, hemisphere);
}

/** Due day numbers from the later of `from` and the start up to `to`, both included; a `one` chore has one day. */
export function dueDayNumbers(chore: Chore, from: number, to: number, hemisphere: Hemisphere = 'N'): number[] {
  const rule = ruleOf(chore);
  if (!rule.live || rule.start === null) return [];
  if (chore.every === 'one') {
    return rule.start >= from && rule.start <= to && isDueOn(chore, rule.start, hemisphere) ? [rule.start] : [];
  }
  if (chore.every === 'occ') return [];
  const out: number[] = [];
  for (let d = Math.max(from, rule.start); d <= to; d += 1) if (isDueOn(chore, d, hemisphere)) out.push(d);
  return out;
}

export function choreDueDates(chore: Chore, from: string, to: string, hemisphere: Hemisphere = 'N'): string[] {
  return dueDayNumbers(chore, dayNumber(from), dayNumber(to), hemisphere).map(dayString);
}

/** No person asked, the chore unassigned, or the person among its assignees. */
export function assignedTo(chore: Chore, pid?: string | null): boolean {
  return !pid || chore.assign.length === 0 || chore.assign.includes(pid);
}

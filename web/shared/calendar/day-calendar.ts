// Calendar facts of a UTC day number, for the due rules.
import { DAY_MS, dayNumber, dayString, isDate, monthDays } from '../../core/dates';

export interface CalendarDay {
  year: number;
  month: number;
  day: number;
  /** 0 (Sunday) to 6. */
  weekday: number;
}

export function calendarOf(dayNum: number): CalendarDay {
  const t = new Date(dayNum * DAY_MS);
  return { year: t.getUTCFullYear(), month: t.getUTCMonth() + 1, day: t.getUTCDate(), weekday: t.getUTCDay() };
}

/** 0 (Sunday) to 6, on the UTC calendar. */
export function weekdayOf(date: string): number {
  return calendarOf(dayNumber(date)).weekday;
}

/** 28 to 31. */
export function daysInMonthOf(date: string): number {
  return monthDays(Number(date.slice(0, 4)), Number(date.slice(5, 7)));
}

/** "MM-DD" of a day number. */
export function monthDayOf(dayNum: number): string {
  return dayString(dayNum).slice(5, 10);
}

/** The day number of a date, or null when it is not one. */
export function dayNumberOf(date: unknown): number | null {
  return isDate(date) ? dayNumber(date) : null;
}

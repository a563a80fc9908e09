// Weeks and seasons of the calendar, and the days of a stay inside a period.
import { addDays, dayNumber } from '../../core/dates';

/** The Monday of the date's week, the weekday taken from the calendar date itself. */
export function weekStart(date: string): string {
  const weekday = new Date(dayNumber(date) * 86_400_000).getUTCDay();
  return addDays(date, -((weekday + 6) % 7));
}

export type CalendarPeriod = 'year' | 'spring' | 'summer' | 'fall' | 'winter';

const FIRST_MONTH_NORTH: Readonly<Record<Exclude<CalendarPeriod, 'year'>, number>> = { spring: 3, summer: 6, fall: 9, winter: 12 };

/** The period's first and last day; a season is three months and may run into the next year. */
export function seasonRange(year: number, period: CalendarPeriod, hemisphere: unknown): { from: string; to: string } {
  if (period === 'year') return { from: `${year}-01-01`, to: `${year}-12-31` };
  const north = FIRST_MONTH_NORTH[period];
  const first = hemisphere === 'S' ? ((north + 5) % 12) + 1 : north;
  const from = `${year}-${String(first).padStart(2, '0')}-01`;
  const endMonth = first + 3;
  const endYear = endMonth > 12 ? year + 1 : year;
  const next = `${endYear}-${String(((endMonth - 1) % 12) + 1).padStart(2, '0')}-01`;
  return { from, to: addDays(next, -1) };
}

/** A stay from its first day to the day out, or still open. */
export interface Stay {
  date: string;
  out?: string | null;
}

/** Days of the stay within from..to: the day out and today are not counted. */
export function daysInRange(graze: Stay, from: string, to: string, today: string): number {
  const start = Math.max(dayNumber(graze.date), dayNumber(from));
  let end = graze.out ? dayNumber(graze.out) : Math.max(dayNumber(today), dayNumber(graze.date));
  end = Math.min(end, dayNumber(to) + 1);
  return Math.max(0, end - start);
}


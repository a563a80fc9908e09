// Whole calendar years and months between two dates, counted as birthdays are: a month is complete
// on the same day of the month (or on the last day of a shorter month).
import { monthDays } from './dates';

export interface CalendarSpan {
  years: number;
  months: number;
}

/** Whole years and months from `from` to `to` ("YYYY-MM-DD"); 0 and 0 when `to` is not after `from`. */
export function calendarSpan(from: string, to: string): CalendarSpan {
  if (to <= from) return { years: 0, months: 0 };
  const [fy, fm, fd] = from.split('-').map(Number) as [number, number, number];
  const [ty, tm, td] = to.split('-').map(Number) as [number, number, number];
  let total = (ty - fy) * 12 + (tm - fm);
  // A month counts on its day, or on the last day of a month too short to have it.
  const due = Math.min(fd, monthDays(ty, tm));
  if (td < due) total -= 1;
  total = Math.max(0, total);
  return { years: Math.floor(total / 12), months: total % 12 };
}

/** Whole calendar years from `from` to `to`. */
export function wholeYears(from: string, to: string): number {
  return calendarSpan(from, to).years;
}

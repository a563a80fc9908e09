// Calendar months as "YYYY-MM".
import { monthDays } from '../../core/dates';
import { MONTH_NAMES } from './names';


/** The month of a date. */
export function monthOf(date: string): string {
  return date.slice(0, 7);
}

function partsOf(month: string): [number, number] {
  return [Number(month.slice(0, 4)), Number(month.slice(5, 7))];
}

function monthText(year: number, month: number): string {
  return `${String(year).padStart(4, '0')}-${String(month).padStart(2, '0')}`;
}

/** The month before; January goes to December of the year before. */
export function prevMonth(month: string): string {
  const [year, m] = partsOf(month);
  return m <= 1 ? monthText(year - 1, 12) : monthText(year, m - 1);
}

/** The month after. */
export function nextMonth(month: string): string {
  const [year, m] = partsOf(month);
  return m >= 12 ? monthText(year + 1, 1) : monthText(year, m + 1);
}

/** The number of days of the month. */
export function daysInMonth(month: string): number {
  const [year, m] = partsOf(month);
  return monthDays(year, m);
}

/** The month's first and last day. */
export function monthRange(month: string): { from: string; to: string } {
  return { from: `${month}-01`, to: `${month}-${String(daysInMonth(month)).padStart(2, '0')}` };
}

/** "February 2026". */
export function monthLabel(month: string): string {
  const [year, m] = partsOf(month);
  return `${MONTH_NAMES[m - 1] ?? ''} ${year}`;
}

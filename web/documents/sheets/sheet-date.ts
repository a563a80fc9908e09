// Date texts found in spreadsheets to calendar dates.
import { addDays, fullYear, isDate } from '../../core/dates';

/** Day 0 of spreadsheet serial dates. */
const SERIAL_EPOCH = '1899-12-30';
const SERIAL_RE = /^(\d{5})(?:\.\d+)?$/;
const YEAR_FIRST_RE = /^(\d{4})-(\d{1,2})-(\d{1,2})/;
const MONTH_FIRST_RE = /^(\d{1,2})[/.-](\d{1,2})[/.-](\d{4}|\d{2})$/;

/** "YYYY-MM-DD"; "" for an empty cell; null when the text is not a date. `today` sets the century of two-digit years. */
export function readSheetDate(cell: string, today: string): string | null {
  const text = String(cell ?? '').trim();
  if (text === '') return '';
  const serial = SERIAL_RE.exec(text);
  if (serial) return addDays(SERIAL_EPOCH, Number(serial[1]));
  let year: number;
  let month: number;
  let day: number;
  const yearFirst = YEAR_FIRST_RE.exec(text);
  const monthFirst = yearFirst ? null : MONTH_FIRST_RE.exec(text);
  if (yearFirst) [year, month, day] = [Number(yearFirst[1]), Number(yearFirst[2]), Number(yearFirst[3])];
  else if (monthFirst) [month, day, year] = [Number(monthFirst[1]), Number(monthFirst[2]), Number(monthFirst[3])];
  else return null;
  if (year < 100) year = fullYear(year, today);
  const date = `${String(year).padStart(4, '0')}-${String(month).padStart(2, '0')}-${String(day).padStart(2, '0')}`;
  return isDate(date) ? date : null;
}

// The record year of a layout and the division a member falls in.
import { wholeYears } from '../core/calendar-span';
import { addDays } from '../core/dates';
import type { Person } from '../core/state/types/people';
import type { BookYearStart, RecordBookTemplate } from './record-books';

const START_MONTH: Readonly<Record<BookYearStart, number>> = { calendar: 1, feb: 2, jun: 6, jul: 7, sep: 9, oct: 10 };

const firstOf = (year: number, month: number): string => `${String(year).padStart(4, '0')}-${String(month).padStart(2, '0')}-01`;

export interface BookYear {
  from: string;
  to: string;
  label: string;
}

/** The record year of the layout that holds the date; the first day of the start month begins a new one. */
export function bookYear(template: Pick<RecordBookTemplate, 'year'>, date: string): BookYear {
  const start = START_MONTH[template.year] ?? 1;
  const year = Number(date.slice(0, 4));
  const y = Number(date.slice(5, 7)) >= start ? year : year - 1;
  return {
    from: firstOf(y, start),
    to: addDays(firstOf(y + 1, start), -1),
    label: template.year === 'calendar' ? String(y) : `${y}-${y + 1}`,
  };
}

/** A whole number at the start of a grade as stored; null when there is none. */
function gradeOf(grade: unknown): number | null {
  if (typeof grade === 'number') return Number.isInteger(grade) ? grade : null;
  if (typeof grade === 'string' && /^\d+$/.test(grade.trim())) return Number(grade.trim());
  return null;
}

/**
 * The member's division in the layout on the date: by school grade, or by whole years of age on
 * January 1 of the reference year (the next year for a layout whose age is taken at the end of a
 * record year that is not the calendar year). Empty when the value is missing or no row fits.
 */
export function bookDivision(template: RecordBookTemplate, person: Pick<Person, 'grade' | 'birth'>, date: string): string {
  let value: number | null;
  if (template.divisions.by === 'grade') value = gradeOf(person.grade);
  else {
    const birth = person.birth;
    if (!birth) return '';
    const refYear = Number(date.slice(0, 4)) + (template.ageOn === 'end' && template.year !== 'calendar' ? 1 : 0);
    value = wholeYears(birth, firstOf(refYear, 1));
  }
  if (value === null) return '';
  return template.divisions.list.find((row) => row.min <= value && value <= row.max)?.name ?? '';
}

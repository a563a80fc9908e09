// A horse's farrier cycle: typed in weeks, kept in days, and the next visit it points to.
import { addDays } from '../../core/dates';
import type { Unit } from '../../core/state/unit-types';
import { USUAL_FARRIER_DAYS } from './horse-words';
import { AMOUNT, typedNumber, withRange } from '../../shared/typed-number';

const FARRIER_WEEKS = withRange(AMOUNT, { min: 2, max: 25 });

/** The days of a typed number of weeks (2 to 25), null for an empty box, or "bad". */
export function readFarrierWeeks(typed: string): number | null | 'bad' {
  const weeks = typedNumber(typed, FARRIER_WEEKS);
  if (weeks === null) return null;
  if (Number.isNaN(weeks)) return 'bad';
  return Math.round(weeks * 7);
}

/** The horse's own cycle in days, else the usual one. */
export function farrierCycleDays(unit: Unit): { days: number; own: boolean } {
  const own = unit.horse?.farrierDays ?? null;
  return own === null ? { days: USUAL_FARRIER_DAYS, own: false } : { days: own, own: true };
}

/** Weeks of a number of days, to one decimal ("6", "6.5"). */
export function weeksText(days: number): string {
  return String(Math.round((days / 7) * 10) / 10);
}

/** The day the next visit is due after one on `last`. */
export function nextFarrierDate(unit: Unit, last: string): string {
  return addDays(last, farrierCycleDays(unit).days);
}

// A horse's farrier cycle: typed in weeks, kept in days, and the next visit it points to.
import { addDays } from '../../core/dates';
import type { Unit } from '../../core/state/unit-types';
import { USUAL_FARRIER_DAYS } from './horse-words';

/** The days of a typed number of weeks (2 to 25), null for an empty box, or "bad". */
export function readFarrierWeeks(typed: string): number | null | 'bad' {
  const text = typed.trim();
  if (text === '') return null;
  const weeks = Number(text);
  if (!Number.isFinite(weeks) || weeks < 2 || weeks > 25) return 'bad';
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

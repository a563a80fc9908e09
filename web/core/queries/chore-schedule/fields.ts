// The one reader of a chore's stored fields: what the schedule sees, whatever a device stored.
import { isDate } from '../../dates';
import type { Chore } from '../../state/types/chores';

const TIME_RE = /^([01]\d|2[0-3]):[0-5]\d$/;

/** A clock time "HH:MM" (24-hour), else null: anything else is untimed. */
export function validTime(value: unknown): string | null {
  return typeof value === 'string' && TIME_RE.test(value) ? value : null;
}

/** Minutes of the day of a valid "HH:MM". */
export function timeMinutes(time: string): number {
  return Number(time.slice(0, 2)) * 60 + Number(time.slice(3, 5));
}

/** "HH:MM" of minutes of the day. */
export function minutesTime(minutes: number): string {
  const h = Math.floor(minutes / 60);
  return `${String(h).padStart(2, '0')}:${String(minutes - h * 60).padStart(2, '0')}`;
}

/** The chore's first possible day; a start that is not a date makes the chore never due. */
export function choreStart(chore: Chore): string | null {
  return isDate(chore.start) ? chore.start : null;
}

/** The chore's own clock time, or null. */
export function ownTime(chore: Chore): string | null {
  return validTime(chore.time);
}

/** The chore's weekdays as numbers 0 (Sunday) to 6, each once; other entries are dropped. */
export function choreWeekdays(chore: Chore): number[] {
  const days = new Set<number>();
  for (const d of Array.isArray(chore.weekdays) ? chore.weekdays : []) {
    const n = typeof d === 'number' ? d : typeof d === 'string' && /^\d$/.test(d) ? Number(d) : NaN;
    if (Number.isInteger(n) && n >= 0 && n <= 6) days.add(n);
  }
  return [...days];
}

function positive(value: unknown, fallback: number): number {
  const n = Number(value);
  return Number.isFinite(n) && n > 0 ? n : fallback;
}

/** Every n days, at least 1. */
export function everyDays(chore: Chore): number {
  return Math.max(1, positive(chore.n, 1));
}

/** Every wk weeks, a whole number at least 1. */
export function everyWeeks(chore: Chore): number {
  return Math.max(1, Math.round(positive(chore.wk, 1)));
}

/** Day of the month, 1 to 31. */
export function choreMonthDay(chore: Chore): number {
  return Math.min(31, Math.max(1, Math.round(positive(chore.monthDay, 1))));
}

/** Neither paused nor removed. */
export function isLive(chore: Chore): boolean {
  return chore.active !== false && !chore.gone;
}

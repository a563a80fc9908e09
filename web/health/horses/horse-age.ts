// Ages on the printed cards, counted in calendar terms so a birthday always adds the year.
import { daysBetween } from '../../core/dates';

/** Whole calendar years from birth to today (a year more on each birthday). */
export function horseAgeYears(birth: string, today: string): number {
  const years = Number(today.slice(0, 4)) - Number(birth.slice(0, 4));
  return today.slice(5) < birth.slice(5) ? years - 1 : years;
}

/** The stall card's age: weeks under 120 days, months under 730 days, else whole years. */
export function stallAge(birth: string, today: string): string {
  const days = daysBetween(birth, today);
  if (days < 120) return `${Math.round(days / 7)} weeks`;
  if (days < 730) return `${Math.round(days / 30.4)} months`;
  return `${horseAgeYears(birth, today)} years`;
}

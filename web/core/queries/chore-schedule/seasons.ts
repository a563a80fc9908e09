// Seasons and a chore's window (a range of month-days, seasons, or both).
import type { AppState } from '../../state/app-state';
import type { Chore } from '../../state/types/chores';
import type { Season } from './constants';

export type Hemisphere = 'N' | 'S';

/** The hemisphere every chore rule of the farm uses. */
export function farmHemisphere(state: AppState): Hemisphere {
  return state.farm.hemisphere === 'S' ? 'S' : 'N';
}

/** Season of a month number (1-12); the south reads January as July. */
export function seasonOfMonth(month: number, hemisphere: Hemisphere = 'N'): Season {
  const m = hemisphere === 'S' ? ((month + 5) % 12) + 1 : month;
  if (m >= 3 && m <= 5) return 'spring';
  if (m >= 6 && m <= 8) return 'summer';
  if (m >= 9 && m <= 11) return 'fall';
  return 'winter';
}

export function seasonOf(date: string, hemisphere: Hemisphere = 'N'): Season {
  return seasonOfMonth(Number(date.slice(5, 7)), hemisphere);
}

export function hasChoreWindow(chore: Chore): boolean {
  return chore.range !== null && chore.range !== undefined || (Array.isArray(chore.seasons) && chore.seasons.length > 0);
}

/** Inside the chore's window on a date given as its "MM-DD" and month; a chore without one is always inside. */
export function inWindowOn(chore: Chore, monthDay: string, month: number, hemisphere: Hemisphere): boolean {
  const range = chore.range;
  if (range) {
    if (range.from <= range.to) {
      if (monthDay < range.from || monthDay > range.to) return false;
    } else if (monthDay < range.from && monthDay > range.to) {
      return false;
    }
  }
  const seasons = Array.isArray(chore.seasons) ? chore.seasons : [];
  return seasons.length === 0 || seasons.includes(seasonOfMonth(month, hemisphere));
}

export function inChoreWindow(chore: Chore, date: string, hemisphere: Hemisphere = 'N'): boolean {
  return inWindowOn(chore, date.slice(5, 10), Number(date.slice(5, 7)), hemisphere);
}

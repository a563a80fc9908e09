// Bee seasons, mite thresholds and the season anchors, north or south.
import type { BeeSeason, SpeciesPack } from '../../animals';
import { daysBetween } from '../../core/dates';
import type { AppState } from '../../core/state/app-state';
import { DEFAULT_MITE_THRESHOLD, SEASON_ANCHORS } from './care-words';
import type { Hemisphere } from '../../core/queries/chore-schedule/seasons';


/** A month (1-12) as a northern farm sees it: the south is six months off. */
function northMonth(month: number, hemisphere: Hemisphere): number {
  return hemisphere === 'S' ? ((month + 5) % 12) + 1 : month;
}

/** The season name of the pack's bee biology for the date; "" without biology or a match. */
export function beeSeason(pack: SpeciesPack | undefined, date: string, hemisphere: Hemisphere): BeeSeason | '' {
  const months = pack?.biology?.season_months_north;
  if (!months) return '';
  const month = northMonth(Number(date.slice(5, 7)), hemisphere);
  for (const [season, list] of Object.entries(months) as Array<[BeeSeason, readonly number[]]>) {
    if (list.includes(month)) return season;
  }
  return '';
}

/** Mites per 100 bees above which the hive needs treating in the date's season. */
export function miteThreshold(pack: SpeciesPack | undefined, date: string, hemisphere: Hemisphere): number {
  const season = beeSeason(pack, date, hemisphere);
  const table = pack?.biology?.mite_threshold_per_100;
  return season && table && typeof table[season] === 'number' ? table[season] : DEFAULT_MITE_THRESHOLD;
}

const LOOK_AHEAD_DAYS = 14;

/**
 * The season anchor's day for the date: this year's first of the anchor's month when it is at most
 * 14 days ahead (or past), else last year's.
 */
export function seasonAnchorDate(anchor: string, date: string, hemisphere: Hemisphere): string | null {
  const monthDay = SEASON_ANCHORS[anchor];
  if (!monthDay) return null;
  const north = Number(monthDay.slice(0, 2));
  // The month whose northern equivalent is the anchor's month.
  const month = hemisphere === 'S' ? ((north + 5) % 12) + 1 : north;
  const year = Number(date.slice(0, 4));
  const first = (y: number): string => `${String(y).padStart(4, '0')}-${String(month).padStart(2, '0')}-01`;
  const thisYear = first(year);
  return daysBetween(date, thisYear) <= LOOK_AHEAD_DAYS ? thisYear : first(year - 1);
}

// The farm's problem reports in date order, once per state, for looking up a span of days.
import type { AppState } from '../../core/state/app-state';
import type { Problem } from '../../core/state/types/problems';
import { datedBetween } from '../../shared/sorted/dated-between';
import { perState } from '../../core/state/per-state';

export const problemsByDate = perState((state: AppState): Problem[] =>
  [...state.problems.values()].sort((a, b) => (a.date < b.date ? -1 : a.date > b.date ? 1 : a.at < b.at ? -1 : a.at > b.at ? 1 : 0)));

/** The problems dated from `from` to `to`, both included, by date. */
export function problemsBetween(state: AppState, from: string, to: string): Problem[] {
  return datedBetween(problemsByDate(state), from, to);
}

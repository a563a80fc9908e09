// Weights and gains as the pages write them: the farm's unit, the user's number format.
import { toDisplayWeight, weightUnit, type UnitSystem } from '../core/queries/weight-units';
import type { AppState } from '../core/state/app-state';
import { weightSummary } from './growth';

const WEIGHT_FORMAT = new Intl.NumberFormat(undefined, { maximumFractionDigits: 1 });
const GAIN_FORMAT = new Intl.NumberFormat(undefined, { maximumFractionDigits: 2 });

/** "-" for none; else the value in the farm's unit to 0.1 (a gain a day to 0.01), the unit and "/day". */
export function showWeight(kg: number | null, perDay: boolean, units: UnitSystem): string {
  if (kg === null || !Number.isFinite(kg)) return '-';
  const step = perDay ? 100 : 10;
  const value = Math.round(toDisplayWeight(kg, units) * step) / step + 0;
  const format = perDay ? GAIN_FORMAT : WEIGHT_FORMAT;
  return `${format.format(value)} ${weightUnit(units)}${perDay ? '/day' : ''}`;
}

/** The short growth figure of the animal list: the ~30-day gain, else the overall one; null for none. */
export function adgFigure(state: AppState, uid: string): number | null {
  const summary = weightSummary(state, uid);
  return summary.d30 ?? summary.overall;
}

/** The short growth figure written out, or "" without one. */
export function adgText(state: AppState, uid: string): string {
  const figure = adgFigure(state, uid);
  return figure === null ? '' : showWeight(figure, true, state.farm.units);
}

// How the record book and the worksheet write money, weights and dates.
import { shortDate } from '../core/dates';
import { LB_PER_KG } from '../core/queries/weight-units';
import type { AppState } from '../core/state/app-state';
import { centsOf, centsText } from '../shared/money/cents';

/** "$12.50", "-$12.50": two decimals, no thousands separators. */
export function bookDollars(amount: unknown): string {
  const cents = centsOf(amount) ?? 0;
  const text = centsText(Math.abs(cents));
  return cents < 0 ? `-$${text}` : `$${text}`;
}

/** The farm's weight unit: kg on a metric farm, else lb. */
export function bookWeightUnit(state: AppState): 'kg' | 'lb' {
  return state.farm.units === 'metric' ? 'kg' : 'lb';
}

/** Kilograms in the farm's unit, as a plain number. */
export function inFarmUnit(state: AppState, kg: number): number {
  return state.farm.units === 'metric' ? kg : kg * LB_PER_KG;
}

/** A weight stored in kilograms, to one decimal in the farm's unit. */
export function bookWeight(state: AppState, kg: number): string {
  const value = Math.round(inFarmUnit(state, kg) * 10) / 10;
  return `${value} ${bookWeightUnit(state)}`;
}

/** A short date that always carries its year ("Mar 9, 2026"). */
export function yearDate(date: string): string {
  return date ? shortDate(date, '0000-00-00') : '';
}

/** Hours to one decimal. */
export function hoursText(hours: number): string {
  return String(Math.round(hours * 10) / 10);
}

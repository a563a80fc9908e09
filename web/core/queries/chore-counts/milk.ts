// Milk amounts: units, pounds and the farm's usual unit.
import type { AppState } from '../../state/app-state';

/** Units in the order offered, with pounds per unit. */
export const MILK_UNITS: readonly { unit: string; lb: number }[] = [
  { unit: 'lb', lb: 1 }, { unit: 'gal', lb: 8.6 }, { unit: 'qt', lb: 2.15 }, { unit: 'cup', lb: 0.54 },
  { unit: 'L', lb: 2.27 }, { unit: 'kg', lb: 2.2046 },
];

function poundsPer(unit: string): number {
  return MILK_UNITS.find((u) => u.unit === unit)?.lb ?? 1;
}

export function milkToLb(amount: number, unit: string): number {
  return amount * poundsPer(unit);
}

export function milkFromLb(lb: number, unit: string): number {
  return lb / poundsPer(unit);
}

/** The unit of the last milk record; L on a metric farm and lb otherwise when there is none. */
export function lastMilkUnit(state: AppState): string {
  const last = state.milk[state.milk.length - 1];
  if (last?.unit) return last.unit;
  return state.farm.units === 'metric' ? 'L' : 'lb';
}

/** "6.5 gal": pounds in the farm's usual unit, to one decimal. */
export function milkText(state: AppState, lb: number): string {
  const unit = lastMilkUnit(state);
  return `${Math.round(milkFromLb(lb, unit) * 10) / 10} ${unit}`;
}

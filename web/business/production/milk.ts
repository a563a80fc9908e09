// Milk amounts as the production dialogs and cards show them. The units and their pounds are the
// farm's milk units (core's chore counts), shared with the milking chores.
import { milkFromLb } from '../../core/queries/chore-counts/milk';
import { AMOUNT, typedOrNull, withRange } from '../../shared/typed-number';

const MILK_AMOUNT = withRange(AMOUNT, { above: 0 });


/** The quick amounts offered for a unit. */
export function quickMilkAmounts(unit: string): number[] {
  if (unit === 'gal') return [0.5, 1, 1.5, 2, 3];
  if (unit === 'qt' || unit === 'L') return [1, 2, 3, 4, 6];
  return [2, 4, 6, 8, 10];
}

/** Morning before noon, evening from noon. */
export function slotForHour(hour: number): 'am' | 'pm' {
  return hour < 12 ? 'am' : 'pm';
}

/** A typed amount; null when it is not a number above 0. */
export function readMilkAmount(typed: string): number | null {
  return typedOrNull(typed, MILK_AMOUNT);
}

/** Pounds in the unit to one decimal, "" when 0. */
export function milkAmountText(lb: number, unit: string): string {
  const n = Math.round(milkFromLb(lb, unit) * 10) / 10;
  return n === 0 ? '' : String(n);
}

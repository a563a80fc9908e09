// Money cells: two decimals through this one function.
import { roundCents } from '../../core/state/event-data';

/** A money amount with two decimals (5 -> "5.00"). */
export function twoDecimals(value: number): string {
  return roundCents(value).toFixed(2);
}

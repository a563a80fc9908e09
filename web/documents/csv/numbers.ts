// Money cells: two decimals through this one function.
import { roundMoney } from '../../shared/money/cents';

/** A money amount with two decimals (5 -> "5.00"). */
export function twoDecimals(value: number): string {
  return roundMoney(value).toFixed(2);
}

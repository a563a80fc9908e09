// A dose worked out from a rate the farm saved on its own product and the animal's latest weight.
import { daysBetween } from '../../core/dates';
import { LB_PER_KG } from '../../core/queries/weight-units';
import type { DoseRate } from '../../core/state/types/health';
import { namesUnit } from './dose-units';
import { oneDecimal } from '../../shared/number-text';

export { LB_PER_KG };

export interface DoseResult {
  /** The amount to one decimal, or null when nothing could be worked out. */
  amount: number | null;
  text: string;
  math: string;
  warns: string[];
}

export const NO_WEIGHT_WARNING = 'No weight on record for this animal - nothing worked out. Weigh it, or type the dose.';
const OLD_WEIGHT_DAYS = 60;

function firstNumber(text: string): number | null {
  const m = /\d+(?:\.\d+)?/.exec(text);
  return m ? Number(m[0]) : null;
}

/** The last dose was given in the rate's unit: a bare number, or one that names that unit. */
function sameUnit(last: string, unit: string): boolean {
  return !/[a-z]/i.test(last) || namesUnit(last, unit);
}

/**
 * The dose for an animal of `kg` kilograms weighed on `weighed`, with the math shown and its warnings.
 * Null when the rate can't give one; a weight not above 0 counts as no weight.
 */
export function doseFor(
  rate: DoseRate | null | undefined,
  kg: number | null,
  weighed: string | null,
  today: string,
  last = '',
  metric = false,
): DoseResult | null {
  if (!rate || !(rate.amt > 0) || !(rate.per > 0)) return null;
  if (kg === null || !(kg > 0) || !weighed) return { amount: null, text: '', math: '', warns: [NO_WEIGHT_WARNING] };
  const w = rate.perUnit === 'lb' ? kg * LB_PER_KG : kg;
  const amount = Math.round((rate.amt * w / rate.per) * 10) / 10;
  const shown = oneDecimal(w);
  const farmUnit = metric ? 'kg' : 'lb';
  const farmWeight = oneDecimal(metric ? kg : kg * LB_PER_KG);
  let math = `${rate.amt} ${rate.unit} × ${shown} ${rate.perUnit} ÷ ${rate.per}`;
  if (farmWeight !== shown) math += ` (${farmWeight} ${farmUnit})`;
  const warns: string[] = [];
  const age = daysBetween(weighed, today);
  if (age > OLD_WEIGHT_DAYS) warns.push(`The weight is ${age} days old - weigh again if it may have changed.`);
  const before = firstNumber(last);
  if (before !== null && before > 0 && amount > 2 * before && sameUnit(last, rate.unit)) {
    warns.push(`That's more than double last time (${last}) - check the weight and the rate.`);
  }
  return { amount, text: `≈${oneDecimal(amount)} ${rate.unit}`, math, warns };
}

// Rounding of the places' figures (feed, pastures), their shortest written form, and typed numbers.

import { typedSignedNumber } from '../core/state/typed-number';

/** The value rounded to the given number of decimals. */
export function roundTo(value: number, decimals: number): number {
  const f = 10 ** decimals;
  return Math.round(value * f) / f;
}

/** A number rounded to the decimals and written without trailing zeros (2.50 -> "2.5"). */
export function numText(value: number, decimals = 2): string {
  const r = roundTo(value, decimals);
  return String(Object.is(r, -0) ? 0 : r);
}

/** Held within low … high. */
export function clamp(value: number, low: number, high: number): number {
  return Math.min(high, Math.max(low, value));
}

/** Digits grouped in thousands ("1,200", "12,000", "1,250,000"): read with a decimal comma they would be 1000 times too small. */
const THOUSANDS_GROUPED = /^[+-]?[1-9]\d{0,2}(?:,\d{3})+$/;

/**
 * Reads a typed plain decimal, a comma taken as a decimal point ("2,5" is 2.5); NaN when it is not one.
 * Digits grouped in thousands are NaN too, so that "1,200" lb is refused rather than stored as 1.2.
 */
export function typedNumber(text: string): number {
  if (THOUSANDS_GROUPED.test(String(text ?? '').trim())) return Number.NaN;
  return typedSignedNumber(text) ?? Number.NaN;
}

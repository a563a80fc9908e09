// Rounding of the places' figures (feed, pastures) and their shortest written form.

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

// Money to the cent. Amounts are kept in dollars, but every amount is rounded to whole cents once,
// exactly as its decimal text reads, and every total adds whole cents, so a total always equals
// the sum of the amounts shown beside it.

const PLAIN_DECIMAL = /^([+-]?)(\d*)(?:\.(\d*))?$/;

/** Whole cents of a decimal text ("12", "-3.5", ".25"), rounded half away from zero; else null. */
function centsOfDecimalText(text: string): number | null {
  const m = PLAIN_DECIMAL.exec(text);
  if (!m) return null;
  const [, sign, whole = '', fraction = ''] = m;
  if (whole === '' && fraction === '') return null;
  const digits = `${whole || '0'}${(fraction + '00').slice(0, 2)}`;
  let cents = Number(digits);
  if (fraction.length > 2 && fraction.charCodeAt(2) >= 53 /* '5' */) cents += 1;
  if (!Number.isSafeInteger(cents)) return null;
  return sign === '-' && cents !== 0 ? -cents : cents;
}

/**
 * Whole cents of an amount: a finite number, or text typed as a plain decimal with an optional
 * "$" and thousands commas ("$1,250.50"). Exponents, hex and anything else read as null.
 * 1.005 gives 101, as the decimal reads.
 */
export function centsOf(value: unknown): number | null {
  if (typeof value === 'number') {
    if (!Number.isFinite(value)) return null;
    // A number within a millionth of a whole cent reads the same as its decimal text: no text needed.
    const scaled = value * 100;
    const near = Math.round(scaled);
    if (Math.abs(scaled - near) < 1e-6 && Math.abs(near) < 1e13) return near === 0 ? 0 : near;
    const text = String(value);
    // Past about 1e306 an amount has no whole cents a number can hold: it reads as no amount.
    if (text.includes('e')) return Number.isFinite(scaled) ? Math.round(scaled) : null;
    return centsOfDecimalText(text);
  }
  if (typeof value !== 'string') return null;
  return centsOfDecimalText(value.replace(/[$,\s]/g, ''));
}

/** Dollars of whole cents (12345 -> 123.45). */
export function fromCents(cents: number): number {
  return cents / 100;
}

/** The amount in dollars rounded to whole cents; anything unreadable counts as 0. */
export function roundMoney(value: unknown): number {
  return fromCents(centsOf(value) ?? 0);
}

/** The sum of amounts in whole cents, each rounded once before it is added. */
export function sumCents(values: Iterable<unknown>): number {
  let total = 0;
  for (const v of values) total += centsOf(v) ?? 0;
  return total;
}

/** Whole cents as a plain decimal text with two places ("-1234.50"), for files. */
export function centsText(cents: number): string {
  const abs = Math.abs(cents);
  const text = `${Math.floor(abs / 100)}.${String(abs % 100).padStart(2, '0')}`;
  return cents < 0 ? `-${text}` : text;
}

/** "$1,234.50", "-$1,234.50", "$0.00": the sign is taken after rounding to cents. */
export function dollars(amount: unknown): string {
  const cents = centsOf(amount) ?? 0;
  const abs = Math.abs(cents);
  const whole = String(Math.floor(abs / 100));
  const part = String(abs % 100).padStart(2, '0');
  const grouped = whole.replace(/\B(?=(\d{3})+(?!\d))/g, ',');
  return `${cents < 0 ? '-' : ''}$${grouped}.${part}`;
}

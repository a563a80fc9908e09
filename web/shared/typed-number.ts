// The one reader of numbers typed into boxes, and the kinds of number fields.
//
// Every box reads its text by the same rule:
// - a thousands comma reads as thousands where it can only be that ("1,500", "12,000,000.5"),
// - a comma with other than three digits after it is a decimal comma ("2,5" is 2.5),
// - anything that could be read both ways ("1234,567", "1,500,000,5") is refused,
// - exponents, hex, "Infinity" and numbers of more than 15 digits are refused,
// - a value outside its field's range, or with decimals in a whole-number field, is refused.
// A blank box is null; a refusal is NaN; every other value is finite and within its field's range.

export interface NumberKind {
  /** The least value allowed (inclusive). */
  readonly min: number;
  /** Values must be above this (exclusive), when given. */
  readonly above?: number;
  /** The greatest value allowed (inclusive). */
  readonly max: number;
  /** Whole numbers only. */
  readonly whole?: boolean;
  /** A "+" or "-" may lead. */
  readonly sign?: boolean;
  /** A "$" may lead (after the sign). */
  readonly currency?: boolean;
  /** A comma may stand for the decimal point (on unless turned off). */
  readonly decimalComma?: boolean;
  /** Digits may be grouped in thousands with commas (on unless turned off). */
  readonly thousands?: boolean;
}

/** More digits than this can't be kept exactly; such a text is refused rather than rounded. */
export const MAX_TYPED_DIGITS = 15;

// The kinds of number fields. Each form picks the one that fits its box, narrowing the range with
// `withRange` where its own limits are tighter.

/** Head, eggs, birds, bags counted: whole numbers from 0. */
export const COUNT: NumberKind = { min: 0, max: 1_000_000, whole: true };
/** A change to a count: whole numbers with a sign. */
export const SIGNED_COUNT: NumberKind = { min: -1_000_000, max: 1_000_000, whole: true, sign: true };
/** Weights and volumes (milk, feed, fuel, a dose): from 0. */
export const AMOUNT: NumberKind = { min: 0, max: 10_000_000 };
/** A correction of an amount: with a sign. */
export const SIGNED_AMOUNT: NumberKind = { min: -10_000_000, max: 10_000_000, sign: true };
/** Dollars: a "$" allowed, from 0. */
export const MONEY: NumberKind = { min: 0, max: 100_000_000, currency: true };
/** Dollars with a sign (a correction, a payment back). */
export const SIGNED_MONEY: NumberKind = { min: -100_000_000, max: 100_000_000, currency: true, sign: true };
/** A machine's hour or mile meter. */
export const METER: NumberKind = { min: 0, max: 10_000_000 };
/** Days (withdrawal times, intervals): from 0, a decimal allowed (half a day of milk withdrawal). */
export const DAYS: NumberKind = { min: 0, max: 36_500 };
/** Whole days from 0. */
export const WHOLE_DAYS: NumberKind = { min: 0, max: 36_500, whole: true };
/** An area (acres, hectares). */
export const AREA: NumberKind = { min: 0, max: 10_000_000 };

/** The kind with its own range. */
export function withRange(kind: NumberKind, range: { min?: number; above?: number; max?: number }): NumberKind {
  return { ...kind, ...range };
}

const PLAIN = /^(?:\d+(?:\.\d*)?|\.\d+)$/;
const GROUPED = /^[1-9]\d{0,2}(?:,\d{3})+(?:\.\d*)?$/;
const DECIMAL_COMMA = /^\d+,\d+$/;

/** The body's digits as a plain decimal text, or null when the body is not one number. */
function plainBody(body: string, kind: NumberKind): string | null {
  if (PLAIN.test(body)) return body;
  if (!body.includes(',')) return null;
  if (GROUPED.test(body)) return kind.thousands === false ? null : body.replace(/,/g, '');
  if (!DECIMAL_COMMA.test(body)) return null;
  const [whole = '', fraction = ''] = body.split(',');
  // Three digits after a lone comma read as thousands when they can; where they can't (a
  // leading group of more than three digits) the text is ambiguous. A leading "0," is a decimal.
  if (fraction.length === 3 && whole !== '0') return null;
  return kind.decimalComma === false ? null : `${whole}.${fraction}`;
}

/**
 * Reads a typed number for a field of the given kind: null when blank, NaN when refused,
 * otherwise a finite number within the kind's range.
 */
export function typedNumber(text: unknown, kind: NumberKind): number | null {
  const t = String(text ?? '').trim();
  if (t === '') return null;
  const m = /^([+-]?)\s*(\$?)\s*(.*)$/.exec(t);
  if (!m) return Number.NaN;
  const [, sign = '', dollar = '', body = ''] = m;
  if ((sign && !kind.sign) || (dollar && !kind.currency)) return Number.NaN;
  const plain = plainBody(body, kind);
  if (plain === null) return Number.NaN;
  if (plain.replace(/\D/g, '').replace(/^0+(?=\d)/, '').length > MAX_TYPED_DIGITS) return Number.NaN;
  const magnitude = Number(plain);
  if (!Number.isFinite(magnitude)) return Number.NaN;
  const n = sign === '-' && magnitude !== 0 ? -magnitude : magnitude;
  if (kind.whole && !Number.isInteger(n)) return Number.NaN;
  if (n < kind.min || n > kind.max) return Number.NaN;
  if (kind.above !== undefined && !(n > kind.above)) return Number.NaN;
  return n;
}

/** The typed text is refused (neither blank nor a number of its kind). */
export function isRefused(value: number | null): boolean {
  return value !== null && Number.isNaN(value);
}

/** A number typed, or null when blank or refused. */
export function typedOrNull(text: unknown, kind: NumberKind): number | null {
  const n = typedNumber(text, kind);
  return n === null || Number.isNaN(n) ? null : n;
}

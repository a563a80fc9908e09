// Reading event data safely: every field may be missing or of any JSON type,
// and keys that come from other devices must never reach object prototypes.

const UNSAFE_KEYS: ReadonlySet<string> = new Set(['__proto__', 'constructor', 'prototype']);

export function isSafeKey(key: string): boolean {
  return !UNSAFE_KEYS.has(key);
}

export function isRecord(value: unknown): value is Record<string, unknown> {
  return typeof value === 'object' && value !== null && !Array.isArray(value);
}

/** The value as text: "" for null or undefined, numbers and flags written out, other values "". */
export function asText(value: unknown): string {
  if (typeof value === 'string') return value;
  if (typeof value === 'number' || typeof value === 'boolean') return String(value);
  return '';
}

/** The value as text cut to max UTF-16 code units. */
export function cutText(value: unknown, max: number): string {
  const text = asText(value);
  if (text.length <= max) return text;
  // Never half of a character written as two code units (an emoji): the host refuses lone halves.
  const last = text.charCodeAt(max - 1);
  return text.slice(0, last >= 0xd800 && last <= 0xdbff ? max - 1 : max);
}

/** Non-empty text, else null. */
export function textOrNull(value: unknown): string | null {
  const text = asText(value);
  return text === '' ? null : text;
}

/**
 * A deep copy of JSON-like data with the unsafe keys left out, so a stored
 * record never shares an object with the event it came from.
 */
export function copyData<T>(value: T): T {
  if (Array.isArray(value)) return value.map((item: unknown) => copyData(item)) as T;
  if (!isRecord(value)) return value;
  const out: Record<string, unknown> = {};
  for (const key of Object.keys(value)) {
    if (isSafeKey(key)) out[key] = copyData(value[key]);
  }
  return out as T;
}

/** Copies each safe field of source onto target (values deep-copied). */
export function mergeFields(target: Record<string, unknown>, source: Record<string, unknown>): void {
  for (const key of Object.keys(source)) {
    if (isSafeKey(key)) target[key] = copyData(source[key]);
  }
}

/** A record id: non-empty text, or a finite number written out; else null. */
export function idOf(value: unknown): string | null {
  if (typeof value === 'string') return value === '' ? null : value;
  return typeof value === 'number' && Number.isFinite(value) ? String(value) : null;
}

/** The value as a finite number (a number, or text that reads as one), else null. */
export function readNumber(value: unknown): number | null {
  if (typeof value === 'number') return Number.isFinite(value) ? value : null;
  if (typeof value !== 'string' || value.trim() === '') return null;
  const n = Number(value);
  return Number.isFinite(n) ? n : null;
}

/** The value as a number above 0, else null. */
export function positiveOrNull(value: unknown): number | null {
  const n = readNumber(value);
  return n !== null && n > 0 ? n : null;
}

/** The value as a number of at least 0, else null. */
export function nonNegativeOrNull(value: unknown): number | null {
  const n = readNumber(value);
  return n !== null && n >= 0 ? n : null;
}

/** The field is in the data: an empty value counts as given, a left-out one does not. */
export function isGiven(data: Record<string, unknown>, key: string): boolean {
  return Object.prototype.hasOwnProperty.call(data, key) && data[key] !== undefined;
}

/** null, undefined or "". */
export function isEmptyValue(value: unknown): boolean {
  return value === null || value === undefined || value === '';
}

/** A number, or text read as a number ("" reads 0); NaN for anything else. */
export function toNumber(value: unknown): number {
  if (typeof value === 'number') return Number.isFinite(value) ? value : Number.NaN;
  if (typeof value === 'string') return Number(value);
  return Number.NaN;
}

/** The text and number items of a list, as texts; an empty list when it is not one. */
export function textItems(value: unknown): string[] {
  if (!Array.isArray(value)) return [];
  const out: string[] = [];
  for (const item of value) if (typeof item === 'string' || typeof item === 'number') out.push(String(item));
  return out;
}

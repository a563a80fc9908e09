// What the production dialogs make of the typed values: counts, refusals and the figures they show.
import { AMOUNT, COUNT, SIGNED_COUNT, typedNumber, typedOrNull, withRange } from '../../shared/typed-number';

const PERCENT = withRange(AMOUNT, { max: 100 });

/** A whole number typed into a stepper; null for text that is not a number, 0 when empty. */
export function wholeTyped(typed: string): number | null {
  const n = typedNumber(typed, SIGNED_COUNT);
  return n === null ? 0 : Number.isNaN(n) ? null : n;
}

/** Eggs collected and thrown out, or the refusal. */
export function readEggCounts(eggs: string, broken: string): { count: number; broken: number } | string {
  const count = wholeTyped(eggs);
  if (count === null || count <= 0) return 'How many eggs?';
  const out = wholeTyped(broken);
  if (out === null || out < 0) return 'How many were thrown out?';
  if (out > count) return 'Thrown out can\'t be more than the eggs collected.';
  return { count, broken: out };
}

/** Eggs taken out at candling: at most the eggs in, never below 0. */
export function candleRemoved(typed: string, count: number): number {
  return Math.min(Math.max(0, wholeTyped(typed) ?? 0), Math.max(0, count));
}

export interface HatchFigures {
  hatched: number;
  assisted: number;
  dis: number;
  clear: number;
  unhatched: number;
}

/** The hatch's figures from the typed numbers and the eggs in. */
export function hatchFigures(typed: { hatched: string; assisted: string; dis: string; clear: string }, count: number): HatchFigures {
  const n = (text: string): number => Math.max(0, wholeTyped(text) ?? 0);
  const hatched = n(typed.hatched);
  return { hatched, assisted: n(typed.assisted), dis: n(typed.dis), clear: n(typed.clear), unhatched: Math.max(0, count - hatched) };
}

/** "10 hatched (83%)"; without eggs counted, no percentage. */
export function hatchToast(hatched: number, count: number): string {
  return count === 0 ? `${hatched} hatched` : `${hatched} hatched (${Math.round((hatched / count) * 100)}%)`;
}

export const DEFAULT_MITE_SAMPLE = 300;

/** Mites per 100 bees, one decimal. */
export function per100(mites: number, sampled: number): number {
  return Math.round((mites / sampled) * 1000) / 10;
}

/** A mite check's sample and count, or the refusal. */
export function readMiteCheck(bees: string, mites: string): { sampled: number; mites: number } | string {
  const beesText = bees.trim();
  const sampled = beesText === '' ? DEFAULT_MITE_SAMPLE : typedOrNull(beesText, COUNT);
  if (sampled === null || sampled <= 0) return 'How many bees were in the sample?';
  const count = typedOrNull(mites, COUNT);
  if (count === null) return 'How many mites?';
  return { sampled, mites: count };
}

/** Honey wetter than this may ferment. */
export const MOISTURE_LIMIT = 18.6;

export function moistureHigh(moisture: number | null): boolean {
  return moisture !== null && moisture > MOISTURE_LIMIT;
}

/** A number typed (a count or a percentage), or null. */
export function numberOrNull(typed: string): number | null {
  return typedOrNull(typed, PERCENT);
}

/** Eggs a day per bird as a whole percentage. */
export function layRate(eggs: number, days: number, birds: number): number {
  return Math.round((eggs / days / birds) * 100);
}

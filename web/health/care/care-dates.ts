// Calendar-date arithmetic for the reminders, remembered per text and per day number: the engine
// meets the same few thousand dates again on every redraw.
import { dayNumber, dayString, isDate, localDateOf } from '../../core/dates';

const valid = new Map<string, boolean>();
const numbers = new Map<string, number>();
const texts = new Map<number, string>();
const locals = new Map<string, string>();
const LIMIT = 200_000;

function remember<K, V>(map: Map<K, V>, key: K, value: V): V {
  if (map.size > LIMIT) map.clear();
  map.set(key, value);
  return value;
}

/** A calendar date "YYYY-MM-DD" that exists. */
export function isDay(value: unknown): value is string {
  if (typeof value !== 'string' || value.length !== 10) return false;
  return valid.get(value) ?? remember(valid, value, isDate(value));
}

export function dayOf(date: string): number {
  return numbers.get(date) ?? remember(numbers, date, dayNumber(date));
}

export function dayText(day: number): string {
  return texts.get(day) ?? remember(texts, day, dayString(day));
}

export function plusDays(date: string, n: number): string {
  return dayText(dayOf(date) + n);
}

/** The local calendar date of a time stamp. */
export function localDay(stamp: string): string {
  return locals.get(stamp) ?? remember(locals, stamp, localDateOf(stamp));
}

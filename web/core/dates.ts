// Calendar dates ("YYYY-MM-DD", the device's local calendar). All arithmetic
// runs on whole UTC day numbers, so summer-time changes never move a day.
import { MONTH_ABBR } from '../shared/calendar/names';
import { clockNow } from './clock';

export const DAY_MS = 86_400_000;


function pad2(n: number): string {
  return String(n).padStart(2, '0');
}

const MONTH_DAYS = [31, 28, 31, 30, 31, 30, 31, 31, 30, 31, 30, 31];

/** Days in a month (1-12) of a year. */
export function monthDays(year: number, month: number): number {
  return month === 2 && isLeapYear(year) ? 29 : (MONTH_DAYS[month - 1] ?? 0);
}

function isLeapYear(year: number): boolean {
  return (year % 4 === 0 && year % 100 !== 0) || year % 400 === 0;
}

function utcMidnight(year: number, month: number, day: number): number {
  const d = new Date(0);
  d.setUTCFullYear(year, month - 1, day);
  return d.getTime();
}

const DIGIT_0 = 48;
const DASH = 45;

/** The number written by `count` ASCII digits of `text` from `from`; -1 when any of them is not one. */
function digitsAt(text: string, from: number, count: number): number {
  let n = 0;
  for (let i = from; i < from + count; i++) {
    const digit = text.charCodeAt(i) - DIGIT_0;
    if (digit < 0 || digit > 9) return -1;
    n = n * 10 + digit;
  }
  return n;
}

/** A real calendar date written "YYYY-MM-DD" from position `from` of the text. */
function isDateAt(text: string, from: number): boolean {
  if (text.charCodeAt(from + 4) !== DASH || text.charCodeAt(from + 7) !== DASH) return false;
  const year = digitsAt(text, from, 4);
  const month = digitsAt(text, from + 5, 2);
  const day = digitsAt(text, from + 8, 2);
  return year >= 0 && month >= 1 && month <= 12 && day >= 1 && day <= monthDays(year, month);
}

/** A real calendar date written "YYYY-MM-DD" (read character by character: every record passes here). */
export function isDate(value: unknown): value is string {
  return typeof value === 'string' && value.length === 10 && isDateAt(value, 0);
}

// Day numbers and their texts are remembered: reminders and schedules meet the same few thousand
// dates again on every redraw.
const DAY_MEMO_LIMIT = 200_000;
const dayNumbers = new Map<string, number>();
const dayStrings = new Map<number, string>();

function remember<K, V>(map: Map<K, V>, key: K, value: V): V {
  if (map.size > DAY_MEMO_LIMIT) map.clear();
  map.set(key, value);
  return value;
}

export function dayNumber(d: string): number {
  const known = dayNumbers.get(d);
  if (known !== undefined) return known;
  const year = Number(d.slice(0, 4));
  const month = Number(d.slice(5, 7));
  const day = Number(d.slice(8, 10));
  return remember(dayNumbers, d, Math.round(utcMidnight(year, month, day) / DAY_MS));
}

export function dayString(dayNum: number): string {
  const known = dayStrings.get(dayNum);
  if (known !== undefined) return known;
  const d = new Date(dayNum * DAY_MS);
  return remember(dayStrings, dayNum, `${String(d.getUTCFullYear()).padStart(4, '0')}-${pad2(d.getUTCMonth() + 1)}-${pad2(d.getUTCDate())}`);
}

export function addDays(d: string, n: number): string {
  return dayString(dayNumber(d) + Math.round(n));
}

export function daysBetween(a: string, b: string): number {
  return dayNumber(b) - dayNumber(a);
}

/** Days from 1970-01-01 to a proleptic Gregorian date (month 1-12), by arithmetic alone. */
function daysFromCivil(year: number, month: number, day: number): number {
  const y = month <= 2 ? year - 1 : year;
  const era = Math.floor(y / 400);
  const yearOfEra = y - era * 400;
  const dayOfYear = Math.floor((153 * (month + (month > 2 ? -3 : 9)) + 2) / 5) + day - 1;
  const dayOfEra = yearOfEra * 365 + Math.floor(yearOfEra / 4) - Math.floor(yearOfEra / 100) + dayOfYear;
  return era * 146_097 + dayOfEra - 719_468;
}

const T_MARK = 84;
const COLON = 58;
const DOT = 46;
const Z_MARK = 90;

/**
 * The instant of a stored time stamp in ms since 1970 (NaN when it is not a time). The form every
 * device writes, "YYYY-MM-DDTHH:MM:SS.sssZ", is read by arithmetic; every other form goes to
 * `Date.parse`, which reads it the same way, many times slower.
 */
export function stampTime(stamp: string): number {
  if (
    stamp.length === 24 && stamp.charCodeAt(10) === T_MARK && stamp.charCodeAt(13) === COLON &&
    stamp.charCodeAt(16) === COLON && stamp.charCodeAt(19) === DOT && stamp.charCodeAt(23) === Z_MARK &&
    isDateAt(stamp, 0)
  ) {
    const hours = digitsAt(stamp, 11, 2);
    const minutes = digitsAt(stamp, 14, 2);
    const seconds = digitsAt(stamp, 17, 2);
    const ms = digitsAt(stamp, 20, 3);
    if (hours >= 0 && hours <= 23 && minutes >= 0 && minutes <= 59 && seconds >= 0 && seconds <= 59 && ms >= 0) {
      const days = daysFromCivil(digitsAt(stamp, 0, 4), digitsAt(stamp, 5, 2), digitsAt(stamp, 8, 2));
      return days * DAY_MS + ((hours * 60 + minutes) * 60 + seconds) * 1000 + ms;
    }
  }
  return Date.parse(stamp);
}

function localDateText(t: Date): string {
  return `${String(t.getFullYear()).padStart(4, '0')}-${pad2(t.getMonth() + 1)}-${pad2(t.getDate())}`;
}

/**
 * Local calendar date of an instant; a bare date is already one (JavaScript
 * would read it as UTC midnight), and text that is not a time gives its
 * first 10 characters.
 */
export function localDateOf(stamp: string): string {
  if (isDate(stamp)) return stamp;
  const t = new Date(stamp);
  return Number.isNaN(t.getTime()) ? String(stamp).slice(0, 10) : localDateText(t);
}

// Building a time formatter per call (what toLocaleTimeString does) costs far more than the
// formatting itself, and a page may show thousands of times; one formatter is kept, built again
// when the device's time zone changes (seen as a change in its winter or summer offset).
const WINTER = Date.UTC(2001, 0, 1);
const SUMMER = Date.UTC(2001, 6, 1);
let clockFormat: { zone: string; format: Intl.DateTimeFormat } | null = null;

function zoneMark(): string {
  return `${new Date(WINTER).getTimezoneOffset()}/${new Date(SUMMER).getTimezoneOffset()}`;
}

/** The local time of day of an instant as the device writes it ("7:05 AM"); "" for an invalid one. */
export function clockText(t: Date): string {
  if (Number.isNaN(t.getTime())) return '';
  const zone = zoneMark();
  if (clockFormat?.zone !== zone) {
    clockFormat = { zone, format: new Intl.DateTimeFormat([], { hour: 'numeric', minute: '2-digit' }) };
  }
  return clockFormat.format.format(t);
}

/** The local time of day of a stored stamp; "" when it is not a time. */
export function stampClock(stamp: string): string {
  return clockText(new Date(stamp));
}

/** Local calendar date of the given instant (ms since 1970), or of the app clock's now. */
export function localToday(instant?: number): string {
  return localDateText(new Date(instant ?? clockNow()));
}

export function yearOf(d: string): number {
  return Number(d.slice(0, 4));
}

export function shortDate(d: string, today: string = localToday()): string {
  const label = `${MONTH_ABBR[Number(d.slice(5, 7)) - 1] ?? ''} ${Number(d.slice(8, 10))}`;
  return d.slice(0, 4) === today.slice(0, 4) ? label : `${label}, ${d.slice(0, 4)}`;
}

export function relativeDay(d: string, today: string = localToday()): string {
  const k = daysBetween(today, d);
  if (k === 0) return 'today';
  if (k === 1) return 'tomorrow';
  if (k === -1) return 'yesterday';
  return k > 1 ? `in ${k} days` : `${-k} days ago`;
}

export function ageText(birth: string, today: string = localToday()): string {
  const t = daysBetween(birth, today);
  if (t < 0) return 'not born yet';
  if (t < 14) return `${t} d`;
  if (t < 120) return `${Math.floor(t / 7)} wk`;
  if (t < 730) return `${Math.floor(t / 30.44)} mo`;
  const years = Math.floor(t / 365.25);
  const months = Math.floor((t - years * 365.25) / 30.44);
  return months === 0 ? `${years} yr` : `${years} yr ${months} mo`;
}

/** "MM/DD/YYYY", or "" for an empty or invalid date. */
export function usDate(d: string | null | undefined): string {
  if (!d || !isDate(d)) return '';
  return `${d.slice(5, 7)}/${d.slice(8, 10)}/${d.slice(0, 4)}`;
}

/** A two-digit year in full: the 1900s when above next year's two digits, else the 2000s. */
export function fullYear(twoDigits: number, today: string): number {
  const c = yearOf(today) % 100;
  return twoDigits > c + 1 ? 1900 + twoDigits : 2000 + twoDigits;
}

const YEAR_FIRST_RE = /^(\d{4})-(\d{1,2})-(\d{1,2})$/;
const MONTH_FIRST_RE = /^(\d{1,2})[/.\- ](\d{1,2})[/.\- ](\d{4}|\d{2})$/;
const RUN_TOGETHER_RE = /^(\d{2})(\d{2})(\d{4}|\d{2})$/;

/** Reads a typed date (year first, month first with any separator, or run together); "" when unreadable. */
export function parseDate(typed: string): string {
  const s = String(typed ?? '').trim();
  if (!s) return '';
  let year: number;
  let month: number;
  let day: number;
  const yearFirst = YEAR_FIRST_RE.exec(s);
  const other = yearFirst ? null : (MONTH_FIRST_RE.exec(s) ?? RUN_TOGETHER_RE.exec(s));
  if (yearFirst) {
    year = Number(yearFirst[1]);
    month = Number(yearFirst[2]);
    day = Number(yearFirst[3]);
  } else if (other) {
    month = Number(other[1]);
    day = Number(other[2]);
    year = Number(other[3]);
  } else {
    return '';
  }
  if (year < 100) year = fullYear(year, localToday());
  const text = `${String(year).padStart(4, '0')}-${pad2(month)}-${pad2(day)}`;
  return isDate(text) ? text : '';
}

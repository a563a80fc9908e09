// What is on offer on a day: seasonal scenes inside their windows, the always-on scenes, and five
// everyday scenes by the rotation. A pure function of the local date.
import { clockNow } from '../../core/clock';
import { CELEBRATIONS, type CelebrationRow } from './celebrations';
import { CELEB_SEASONS, ROTATION, SCENE_SEASON, type SeasonKey, type SeasonWindow } from './seasons';

const pad = (n: number): string => String(n).padStart(2, '0');

/** The local calendar date of a moment, "YYYY-MM-DD". */
export function celebDay(moment: number = clockNow()): string {
  const d = new Date(moment);
  return `${d.getFullYear()}-${pad(d.getMonth() + 1)}-${pad(d.getDate())}`;
}

/** Whole days from 1970-01-01, counted at noon UTC of the date. */
export function celebDayNumber(date: string): number {
  return Math.floor(Date.parse(`${date}T12:00:00Z`) / 86_400_000);
}

const addDays = (date: string, n: number): string => new Date((celebDayNumber(date) + n) * 86_400_000 + 43_200_000).toISOString().slice(0, 10);

export function inWindow(date: string, [from, to]: SeasonWindow): boolean {
  if (from.length === 10) return from <= date && date <= to;
  const md = date.slice(-5);
  return from <= to ? from <= md && md <= to : md >= from || md <= to;
}

/** −1 before the rotation starts, else 0, 1, 2, … */
export function rotationStep(date: string): number {
  const d = celebDayNumber(date);
  let n = -1;
  const steps = ROTATION.steps;
  for (let i = 0; i < steps.length; i++) {
    const s = celebDayNumber(steps[i]!.from);
    const e = i + 1 < steps.length ? celebDayNumber(steps[i + 1]!.from) : Infinity;
    if (d < s) break;
    n += Math.floor((Math.min(d, e - 1) - s) / steps[i]!.days) + 1;
  }
  return n;
}

export function currentFive(date: string = celebDay()): string[] {
  const n = rotationStep(date);
  const { order, size } = ROTATION;
  if (n < 0) return order.slice(0, size);
  return Array.from({ length: size }, (_, i) => order[(n + 1 + i) % order.length]!);
}

/** The season key of a seasonal scene in season, null out of season, "" for a scene that is not seasonal. */
export function sceneSeason(key: string, date: string = celebDay()): SeasonKey | null | '' {
  const season = Object.hasOwn(SCENE_SEASON, key) ? SCENE_SEASON[key]! : null;
  if (!season) return '';
  return CELEB_SEASONS[season].win.some((w) => inWindow(date, w)) ? season : null;
}

/** The last day of the window holding the date, for a seasonal scene in season; else null. */
export function seasonEnds(key: string, date: string = celebDay()): string | null {
  const season = Object.hasOwn(SCENE_SEASON, key) ? SCENE_SEASON[key]! : null;
  if (!season) return null;
  const w = CELEB_SEASONS[season].win.find((win) => inWindow(date, win));
  if (!w) return null;
  const [from, to] = w;
  if (to.length === 10) return to;
  const year = Number(date.slice(0, 4));
  return `${from > to && date.slice(-5) >= from ? year + 1 : year}-${to}`;
}

export function isAvailable(key: string, date: string = celebDay()): boolean {
  if (Object.hasOwn(SCENE_SEASON, key)) return !!sceneSeason(key, date);
  if (ROTATION.order.includes(key)) return currentFive(date).includes(key);
  return true;
}

/** The everyday scene that the current rotation step brought in. */
export function isNewScene(key: string, date: string = celebDay()): boolean {
  const p = ROTATION.order.indexOf(key);
  const n = rotationStep(date);
  return p >= ROTATION.size && n >= 0 && n <= 36 && n === p - ROTATION.size;
}

/** The date of the next rotation step within 120 days, when it still brings a new scene; else null. */
export function nextRotation(date: string = celebDay()): string | null {
  const now = rotationStep(date);
  for (let i = 1; i <= 120; i++) {
    const next = addDays(date, i);
    const step = rotationStep(next);
    if (step !== now) return step + ROTATION.size < ROTATION.order.length ? next : null;
  }
  return null;
}

/** The rows on offer on the date among the scenes given (the drawn ones), seasonal rows in season first. */
export function offeredRows(date: string, drawn: (key: string) => boolean): CelebrationRow[] {
  const rows = CELEBRATIONS.filter((row) => drawn(row.key) && isAvailable(row.key, date));
  return [...rows.filter((row) => !!sceneSeason(row.key, date)), ...rows.filter((row) => !sceneSeason(row.key, date))];
}

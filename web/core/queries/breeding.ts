// A dam's breedings, births, offspring and litter intervals.
import { daysBetween, isDate } from '../dates';
import type { AppState } from '../state/app-state';
import { asText } from '../state/event-data';
import { perState } from '../state/per-state';
import type { Birth, Breeding } from '../state/types/breeding';
import type { Unit } from '../state/unit-types';
import { NOT_UNIT_KINDS } from './unit-kinds';
import { notRemoved } from './units';

/** The latest-dated entry (the first met keeps a tie), or null. */
function latestBy<T>(items: Iterable<T>, dateOf: (item: T) => string): T | null {
  let best: T | null = null;
  for (const item of items) if (best === null || dateOf(item) > dateOf(best)) best = item;
  return best;
}

function* filtered<T>(items: Iterable<T>, keep: (item: T) => boolean): Iterable<T> {
  for (const item of items) if (keep(item)) yield item;
}

const dateOf = (record: Breeding | Birth): string => asText(record.date);

/**
 * Each dam's open breeding with the latest date (the first met keeps a tie); built once per state and
 * kept over the day's saves, which never touch a breeding.
 */
const openBreedings = perState((state) => {
  const index = new Map<string, Breeding>();
  for (const b of state.breedings.values()) {
    if (b.outcome !== 'open') continue;
    const kept = index.get(b.dam);
    if (!kept || dateOf(b) > dateOf(kept)) index.set(b.dam, b);
  }
  return index;
}, { unchangedBy: NOT_UNIT_KINDS });

/** The dam's open breeding with the latest date, or null. */
export function openBreeding(state: AppState, uid: string): Breeding | null {
  return openBreedings(state).get(uid) ?? null;
}

export function lastBirth(state: AppState, uid: string): Birth | null {
  return latestBy(filtered(state.births.values(), (b) => b.dam === uid), dateOf);
}

export function offspringOf(state: AppState, uid: string): Unit[] {
  return [...state.units.values()].filter((u) => notRemoved(u) && (u.dam === uid || u.sire === uid));
}

export interface Litter {
  days: number;
  date: string;
}

/** The dam's births that name an existing breeding, as days from breeding to birth, by date. */
export function littersOf(state: AppState, uid: string): Litter[] {
  const litters: Litter[] = [];
  for (const birth of state.births.values()) {
    if (birth.dam !== uid || typeof birth.bid !== 'string') continue;
    const breeding = state.breedings.get(birth.bid);
    const from = breeding ? asText(breeding.date) : '';
    const date = asText(birth.date);
    if (!isDate(from) || !isDate(date)) continue;
    litters.push({ days: daysBetween(from, date), date });
  }
  return litters.sort((a, b) => (a.date < b.date ? -1 : a.date > b.date ? 1 : 0));
}

function mean(values: readonly number[]): number {
  return values.reduce((sum, v) => sum + v, 0) / values.length;
}

export function averageLitterInterval(state: AppState, unit: Unit): number | null {
  const litters = littersOf(state, unit.uid);
  return litters.length === 0 ? null : Math.round(mean(litters.map((l) => l.days)));
}

export function litterIntervalText(state: AppState, unit: Unit): string {
  const days = littersOf(state, unit.uid).map((l) => l.days);
  const last = days[days.length - 1];
  if (last === undefined) return '';
  let text = `last ${last} days`;
  if (days.length > 1) {
    const average = Math.round(mean(days) * 10) / 10;
    text += ` · average ${average} days (${days.length} times: ${days.join(', ')})`;
  }
  return text;
}

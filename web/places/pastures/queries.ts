// The pasture records read back: paddocks, their stays and grass checks, and a paddock's status on a date.
import { addDays, daysBetween } from '../../core/dates';
import { unitName } from '../../core/queries/units';
import type { AppState } from '../../core/state/app-state';
import { isSafeKey } from '../../core/state/event-data';
import type { GrassCheck, Graze, Paddock } from '../../core/state/types/pastures';
import { comparePlaces } from '../../core/queries/place-list';
import { paddockKey } from './measure';
import { checksByPaddock, grazesByPaddock } from './paddock-index';

/** The switched-on paddocks by place name. */
export function paddockList(state: AppState): Paddock[] {
  return [...state.paddocks.values()].filter((p) => p.on).sort((a, b) => comparePlaces(a.loc, b.loc));
}

export function paddockAt(state: AppState, place: string): Paddock | null {
  return state.paddocks.get(paddockKey(place)) ?? null;
}

/** The place's stays, oldest first. */
export function grazesAt(state: AppState, place: string): readonly Graze[] {
  return grazesByPaddock(state).get(paddockKey(place)) ?? [];
}

export function openGrazesAt(state: AppState, place: string, date: string): Graze[] {
  return grazesAt(state, place).filter((g) => g.out === null && g.date <= date);
}

export function grassChecksAt(state: AppState, place: string): readonly GrassCheck[] {
  return checksByPaddock(state).get(paddockKey(place)) ?? [];
}

export function lastGrassCheck(state: AppState, place: string): GrassCheck | null {
  return grassChecksAt(state, place).at(-1) ?? null;
}

export function plannedOutDate(graze: Pick<Graze, 'date' | 'days'>): string | null {
  return graze.days !== null && graze.days > 0 ? addDays(graze.date, graze.days) : null;
}

/** Days on the paddock by the date (or by the date out when earlier); the day in counts 0. */
export function daysOn(graze: Pick<Graze, 'date' | 'out'>, date: string): number {
  const end = graze.out !== null && graze.out < date ? graze.out : date;
  return Math.max(0, daysBetween(graze.date, end));
}

/** The latest date out of the stays begun by the date; null with none, or while one is on. */
export function lastOutDate(state: AppState, place: string, date: string): string | null {
  let last: string | null = null;
  let any = false;
  for (const g of grazesAt(state, place)) {
    if (g.date > date) break;
    any = true;
    if (g.out === null) return null;
    if (last === null || g.out > last) last = g.out;
  }
  return any ? last : null;
}

export function restedDays(state: AppState, place: string, date: string): number | null {
  const out = lastOutDate(state, place, date);
  return out === null ? null : Math.max(0, daysBetween(out, date));
}

export interface PaddockStatus {
  loc: string;
  p: Paddock | null;
  on: Graze[];
  daysOn: number | null;
  planned: number | null;
  due: string | null;
  rested: number | null;
  target: number | null;
  ready: boolean;
  check: GrassCheck | null;
  neverGrazed: boolean;
}

export function paddockStatus(state: AppState, place: string, date: string): PaddockStatus {
  const p = paddockAt(state, place);
  const on = openGrazesAt(state, place, date);
  const dues = on.map(plannedOutDate).filter((d): d is string => d !== null).sort();
  const rested = on.length === 0 ? restedDays(state, place, date) : null;
  const target = p && p.rest !== null && p.rest > 0 ? p.rest : null;
  const first = grazesAt(state, place)[0];
  return {
    loc: place,
    p,
    on,
    daysOn: on.length === 0 ? null : Math.max(...on.map((g) => daysOn(g, date))),
    planned: on[0]?.days ?? null,
    due: dues[0] ?? null,
    rested,
    target,
    ready: rested !== null && target !== null && rested >= target,
    check: lastGrassCheck(state, place),
    neverGrazed: first === undefined || first.date > date,
  };
}

/** Heads by species of the animals and groups; egg sets, colonies and unknown uids add nothing. */
export function headCountsBySpecies(state: AppState, uids: readonly string[]): Record<string, number> {
  const heads: Record<string, number> = {};
  for (const uid of uids) {
    const u = state.units.get(uid);
    // The stay records keep no species named like an object's own machinery; neither do the counts.
    if (!u || (u.kind !== 'animal' && u.kind !== 'group') || !isSafeKey(u.species)) continue;
    const n = u.kind === 'group' ? Math.max(0, Number(u.count) || 0) : 1;
    heads[u.species] = (Object.hasOwn(heads, u.species) ? heads[u.species]! : 0) + n;
  }
  return heads;
}

export function sumHeads(heads: Readonly<Record<string, number>>): number {
  return Object.values(heads).reduce((sum, n) => sum + n, 0);
}

export interface DueMoveOut {
  g: Graze;
  due: string;
  late: boolean;
}

export function plannedMoveOuts(state: AppState, date: string): DueMoveOut[] {
  const out: DueMoveOut[] = [];
  for (const g of state.grazes.values()) {
    const due = g.out === null ? plannedOutDate(g) : null;
    if (due !== null) out.push({ g, due, late: due < date });
  }
  return out.sort((a, b) => (a.due < b.due ? -1 : a.due > b.due ? 1 : a.g.loc.localeCompare(b.g.loc)));
}

/** The stay's name on its card: its label, else up to three of its animals' names. */
export function grazeLabel(state: AppState, graze: Pick<Graze, 'label' | 'uids'>): string {
  if (graze.label) return graze.label;
  const names = graze.uids.map((uid) => state.units.get(uid)).filter((u) => u !== undefined).map((u) => unitName(u));
  if (names.length === 0) return 'Animals';
  if (names.length <= 3) return names.join(' + ');
  return `${names.slice(0, 2).join(' + ')} + ${names.length - 2} more`;
}

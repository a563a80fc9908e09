// The farm's places: the path rules, the one list every place field picks from, and which animals
// stand at a place or inside it. A place has no id: it is its path, compared ignoring case.
import { isActive } from './units';
import { cleanPlacePath } from '../records/pastures/place-path';
import type { AppState } from '../state/app-state';
import { textItems } from '../state/event-data';
import { perState } from '../state/per-state';
import { NOT_UNIT_KINDS } from './unit-kinds';
import type { Unit } from '../state/unit-types';
import { speciesIcon } from '../../shared/icons';

/** Between the levels of a place path: "Barn › Aisle A › Stall 1". */
export const PATH_SEP = ' › ';

/** The path trimmed, every run of white space one blank, every "›" written " › ". */
export function normPath(text: unknown): string {
  return cleanPlacePath(text);
}

function placeKey(path: unknown): string {
  return normPath(path).toLowerCase();
}

export function samePlace(a: unknown, b: unknown): boolean {
  return placeKey(a) === placeKey(b);
}

/** The path is the place itself or lies inside it (Barn › Stall 1 is inside Barn; Barn 2 is not). */
export function isInside(path: unknown, place: unknown): boolean {
  const inner = placeKey(path);
  const outer = placeKey(place);
  return inner === outer || inner.startsWith(outer + PATH_SEP);
}

const byPlaceName = new Intl.Collator(undefined, { numeric: true });

/**
 * The farm's places: its own list (removed ones left out), then the places of active units, then
 * those of chores still kept; of two forms of one place the first met is shown. Sorted by name,
 * numbers as numbers (Stall 2 before Stall 10).
 */
export function placeList(state: AppState): string[] {
  return [...placesOf(state)];
}

/** The place list, worked out once per state. */
const placesOf = perState((state: AppState): readonly string[] => {
  const removed = new Set(textItems(state.farm.locOff).map(placeKey));
  const seen = new Set<string>();
  const out: string[] = [];
  const take = (raw: unknown): void => {
    const path = normPath(raw);
    const key = path.toLowerCase();
    if (path === '' || seen.has(key)) return;
    seen.add(key);
    out.push(path);
  };
  for (const path of textItems(state.farm.locations)) if (!removed.has(placeKey(path))) take(path);
  for (const unit of state.units.values()) if (isActive(unit)) take(unit.location);
  for (const chore of state.chores.values()) if (!chore.gone) take(chore.loc);
  return out.sort(byPlaceName.compare);
}, { unchangedBy: NOT_UNIT_KINDS });

/** The active units by the key of their place; built once per state. */
const activeByPlace = perState((state) => {
  const index = new Map<string, Unit[]>();
  for (const unit of state.units.values()) {
    if (!isActive(unit)) continue;
    const key = placeKey(unit.location);
    if (key === '') continue;
    const list = index.get(key);
    if (list) list.push(unit);
    else index.set(key, [unit]);
  }
  return index;
}, { unchangedBy: NOT_UNIT_KINDS });

/** The active units at the place, or with `deep` also those at the places inside it. */
export function animalsAt(state: AppState, place: unknown, deep = false): Unit[] {
  const index = activeByPlace(state);
  const key = placeKey(place);
  if (!deep) return [...(index.get(key) ?? [])];
  const out: Unit[] = [];
  for (const [at, units] of index) if (at === key || at.startsWith(key + PATH_SEP)) out.push(...units);
  return out;
}

/** Places nest at most this deep: Barn › Aisle A › Stall 1. */
export const MAX_DEPTH = 3;

/** The kinds a place may be given, stored in lower case. */
export const PLACE_TYPES = ['stall', 'pen', 'paddock', 'pasture', 'run', 'hutch', 'coop', 'barn', 'shed', 'field', 'area'] as const;

function levels(path: unknown): string[] {
  const p = normPath(path);
  return p === '' ? [] : p.split(PATH_SEP);
}

export function pathDepth(path: unknown): number {
  return levels(path).length;
}

/** All levels but the last; "" for a top-level place. */
export function parentPath(path: unknown): string {
  return levels(path).slice(0, -1).join(PATH_SEP);
}

/** The last level (the whole text when that is empty). */
export function leafName(path: unknown): string {
  const last = levels(path).at(-1);
  return last ? last : normPath(path);
}

export function isRemovedPlace(state: AppState, path: unknown): boolean {
  return textItems(state.farm.locOff).some((off) => samePlace(off, path));
}

/** The place's type ("" when it has none); only the farm's own keys count. */
export function placeType(state: AppState, path: unknown): string {
  const types = state.farm.locTypes;
  const key = normPath(path);
  if (!types || !Object.hasOwn(types, key)) return '';
  const type = types[key];
  return typeof type === 'string' ? type : '';
}

/** A place type as shown: first letter upper-case. */
export function typeWord(type: string): string {
  return type ? type.charAt(0).toUpperCase() + type.slice(1) : '';
}

/** The first level of every place, once each, numbers sorted as numbers. */
export function topPlaces(state: AppState): string[] {
  const seen = new Set<string>();
  const out: string[] = [];
  for (const path of placeList(state)) {
    const top = levels(path)[0] ?? '';
    const key = top.toLowerCase();
    if (top === '' || seen.has(key)) continue;
    seen.add(key);
    out.push(top);
  }
  return out.sort(byPlaceName.compare);
}

/** Heads of the units: a group or an egg set adds its count, anything else 1. */
export function headCount(units: readonly Unit[]): number {
  let n = 0;
  for (const u of units) n += u.kind === 'group' || u.kind === 'eggs' ? Math.max(0, Number(u.count) || 0) : 1;
  return n;
}

/** "🐑×10 🐐": the species' icons in order met, with their heads when more than one. */
export function speciesCounts(units: readonly Unit[]): string {
  const heads = new Map<string, number>();
  for (const u of units) heads.set(u.species, (heads.get(u.species) ?? 0) + (u.kind === 'group' ? Math.max(0, Number(u.count) || 0) : 1));
  return [...heads].map(([species, n]) => speciesIcon(species) + (n > 1 ? `×${n}` : '')).join(' ');
}

/** Numeric collation, shared by every place sort. */
export const comparePlaces = byPlaceName.compare;

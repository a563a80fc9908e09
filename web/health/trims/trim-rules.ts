// Which animals get trims, how often, and what the trim is called in their species' words.
import { speciesPack, type Milestone } from '../../animals';
import { isActive } from '../../core/queries';
import type { AppState } from '../../core/state/app-state';
import type { Unit } from '../../core/state/unit-types';
import { careIndex } from '../care/care-index';

export const TRIM_MILESTONES: ReadonlySet<string> = new Set([
  'gt_hoof', 'shp_hoof', 'cm_toenails', 'rb_nails', 'ctl_hoof', 'sw_hoof', 'dg_nails', 'ct_nails', 'gp_nails',
]);

export const TRIM_DAYS_MIN = 7;
export const TRIM_DAYS_MAX = 730;

/** Species whose groups get no trim reminders: nobody trims a litter's nails as one. */
export const NO_GROUP_TRIMS: ReadonlySet<string> = new Set(['rabbit', 'guinea_pig', 'dog', 'cat']);

const trimOf = new Map<string, Milestone | null>();

/** The species' trim milestone, or null. */
export function trimMilestone(species: string): Milestone | null {
  let found = trimOf.get(species);
  if (found === undefined) {
    found = speciesPack(species)?.milestones.find((m) => TRIM_MILESTONES.has(m.id)) ?? null;
    trimOf.set(species, found);
  }
  return found;
}

/** A stored interval: a number above 0, rounded; null when missing or not above 0. */
function daysOf(value: unknown): number | null {
  if (value === null || value === undefined || value === '') return null;
  const n = Math.round(Number(value));
  return Number.isFinite(n) && n > 0 ? n : null;
}

/** The unit's own interval as stored, null when none is set. */
export function ownTrimDays(unit: Unit): number | null {
  return daysOf(unit.trimDays);
}

/** The unit's own trim interval, else the farm's for its species; null when neither is above 0. */
export function trimDaysFor(state: AppState, unit: Unit): number | null {
  const own = unit.trimDays;
  if (own !== null && own !== undefined && own !== '') return daysOf(own);
  const farm = state.farm.trimDays;
  return farm && Object.hasOwn(farm, unit.species) ? daysOf(farm[unit.species]) : null;
}

export function hasTrimMilestone(unit: Pick<Unit, 'species'>): boolean {
  return trimMilestone(unit.species) !== null;
}

/** An active animal or group of a species with a trim milestone. */
export function getsTrims(unit: Unit): boolean {
  return isActive(unit) && hasTrimMilestone(unit) && unit.kind !== 'eggs' && unit.kind !== 'colony';
}

/** "Hoof trim", "Nail trim", "Toenail trim"; "Trim" for a species without one. */
export function trimWord(species: string): string {
  const title = trimMilestone(species)?.title ?? 'Trim';
  return title.replace(/ \/ trim$/i, '').replace('Hoof check', 'Hoof trim');
}

/** The latest date of the animal's trim records, or null. */
export function lastTrim(state: AppState, uid: string): string | null {
  return careIndex(state).latestDated(uid, 'trim');
}

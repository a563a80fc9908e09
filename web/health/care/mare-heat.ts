// Breeding mares and the day to watch for their next heat.
import { addDays } from '../../core/dates';
import { isActive } from '../../core/queries';
import type { AppState } from '../../core/state/app-state';
import type { Unit } from '../../core/state/unit-types';
import { careIndex } from './care-index';
import { MARE_CYCLE_DAYS } from './care-words';

/** An active mare kept for breeding: her purpose says so, or she is the dam of a breeding. */
export function isBreedingMare(state: AppState, unit: Unit): boolean {
  if (!isActive(unit) || unit.species !== 'equine' || unit.kind !== 'animal' || unit.sex !== 'F') return false;
  return /breed/i.test(String(unit.purpose ?? '')) || careIndex(state).isDamOfBreeding(unit.uid);
}

/** Her latest heat record + one cycle, for a breeding mare without an open breeding; else null. */
export function nextMareHeat(state: AppState, unit: Unit): string | null {
  if (!isBreedingMare(state, unit)) return null;
  const index = careIndex(state);
  if (index.openBreeding(unit.uid)) return null;
  const heat = index.latestDated(unit.uid, 'heat');
  return heat ? addDays(heat, MARE_CYCLE_DAYS) : null;
}

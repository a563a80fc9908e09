// What the check-off form offers: people, flocks, milk animals and quick amounts.
import { isActive } from '../../core/queries/units';
import type { AppState } from '../../core/state/app-state';
import type { Chore } from '../../core/state/types/chores';
import type { Person } from '../../core/state/types/people';
import type { Unit } from '../../core/state/unit-types';
import { devicePrefs } from '../../core/store/device-prefs';
import { MILK_SPECIES } from '../../animals';

export const EGG_QUICK: readonly number[] = [6, 12, 18, 24, 30];

export function activePeople(state: AppState): Person[] {
  return [...state.people.values()].filter((p) => p.active);
}

/** Other active people whose chores this device also shows. */
export function alsoKids(state: AppState, person: string | null): string[] {
  const also = devicePrefs().also;
  if (!Array.isArray(also)) return [];
  return also.filter((pid) => typeof pid === 'string' && pid !== person && state.people.get(pid)?.active === true);
}

function choreUnit(state: AppState, chore: Chore): Unit | undefined {
  return typeof chore.uid === 'string' && chore.uid ? state.units.get(chore.uid) : undefined;
}

/** The chore's own unit when it is poultry, else every active poultry unit that is not a set of eggs. */
export function eggFlocks(state: AppState, chore: Chore): Unit[] {
  const own = choreUnit(state, chore);
  if (own?.species === 'poultry') return [own];
  return [...state.units.values()].filter((u) => u.species === 'poultry' && u.kind !== 'eggs' && isActive(u));
}

/** The chore's unit when a milk species, else the farm's milk animals (the dairy ones when any say so). */
export function milkAnimals(state: AppState, chore: Chore): Unit[] {
  const own = choreUnit(state, chore);
  if (own && MILK_SPECIES.includes(own.species)) return [own];
  const all = [...state.units.values()].filter((u) =>
    MILK_SPECIES.includes(u.species) && u.kind !== 'eggs' && isActive(u) && (u.sex === 'F' || u.kind === 'group'));
  const purpose = (u: Unit) => /dairy|milk/i.test(String((u as unknown as { purpose?: unknown }).purpose ?? ''));
  return all.some(purpose) ? all.filter(purpose) : all;
}

export function milkQuick(unit: string): number[] {
  if (unit === 'gal') return [0.5, 1, 1.5, 2, 3];
  if (unit === 'qt' || unit === 'L') return [1, 2, 3, 4, 6];
  return [2, 4, 6, 8, 10];
}

/** Up to 6 distinct positive amounts: the day's ration first, then 1, 2, 5, 10, 25, 50. */
export function feedQuick(perDay: number | null): number[] {
  const seen = [perDay ?? 0, 1, 2, 5, 10, 25, 50].filter((n) => n > 0);
  return [...new Set(seen)].slice(0, 6);
}

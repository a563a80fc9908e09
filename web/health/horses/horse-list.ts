// The farm's horses and the pairs that share a turnout group although they must be kept apart.
import { isActive } from '../../core/queries/units';
import type { AppState } from '../../core/state/app-state';
import { perState } from '../../core/state/per-state';
import { NOT_UNIT_KINDS } from '../../core/queries/unit-kinds';
import type { Unit } from '../../core/state/unit-types';

export function isHorse(unit: Unit): boolean {
  return unit.species === 'equine' && unit.kind === 'animal';
}

/** A horse's name for lists: its name, else its tag, else "(No name)". */
export function horseName(unit: Unit): string {
  return unit.name || unit.tag || '(No name)';
}

/** The active horses, by name. */
export const activeHorses = perState((state: AppState): Unit[] =>
  [...state.units.values()].filter((u) => isHorse(u) && isActive(u))
    .sort((a, b) => horseName(a).localeCompare(horseName(b)) || a.uid.localeCompare(b.uid)), { unchangedBy: NOT_UNIT_KINDS });

/** A turnout group's key: compared ignoring case; "" for no group. */
export function groupKey(group: string | undefined): string {
  return (group ?? '').trim().toLowerCase();
}

export interface ApartPair {
  a: Unit;
  b: Unit;
  /** The group as the first of the two has it written. */
  group: string;
}

/** Active horses in the same turnout group where either lists the other as one to keep apart from. */
export const keepApartPairs = perState((state: AppState): ApartPair[] => {
  const horses = activeHorses(state);
  const pairs: ApartPair[] = [];
  for (let i = 0; i < horses.length; i++) {
    const a = horses[i]!;
    const key = groupKey(a.horse?.turnout);
    if (!key) continue;
    for (let j = i + 1; j < horses.length; j++) {
      const b = horses[j]!;
      if (groupKey(b.horse?.turnout) !== key) continue;
      if (a.horse?.apart?.includes(b.uid) || b.horse?.apart?.includes(a.uid)) pairs.push({ a, b, group: a.horse!.turnout! });
    }
  }
  return pairs;
}, { unchangedBy: NOT_UNIT_KINDS });

/** The horses this one shares its group with although one of the two lists the other. */
export function apartMates(state: AppState, unit: Unit): Unit[] {
  return keepApartPairs(state).flatMap((p) => (p.a.uid === unit.uid ? [p.b] : p.b.uid === unit.uid ? [p.a] : []));
}

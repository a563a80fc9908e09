// The choices of the send dialog: the live animals split into the person's own and everyone
// else's, and the active people youth first.
import { isLive } from '../../core/queries/chore-schedule/fields';
import { isActive, unitName } from '../../core/queries/units';
import type { AppState } from '../../core/state/app-state';
import type { Person } from '../../core/state/types/people';

export interface AnimalChoice {
  uid: string;
  name: string;
}

export interface AnimalGroups {
  mine: AnimalChoice[];
  others: AnimalChoice[];
}

const byName = (a: AnimalChoice, b: AnimalChoice): number => a.name.localeCompare(b.name, undefined, { numeric: true, sensitivity: 'base' });

/** Animals that are active and not eggs; the person's own first. */
export function animalGroups(state: AppState, person: string | null): AnimalGroups {
  const own = new Set<string>();
  if (person) {
    for (const chore of state.chores.values()) {
      if (isLive(chore) && chore.assign.includes(person) && typeof chore.uid === 'string') own.add(chore.uid);
    }
  }
  const mine: AnimalChoice[] = [];
  const others: AnimalChoice[] = [];
  for (const unit of state.units.values()) {
    if (!isActive(unit) || unit.kind === 'eggs') continue;
    const choice = { uid: unit.uid, name: unitName(unit) };
    if (person && (unit.owner === person || own.has(unit.uid))) mine.push(choice);
    else others.push(choice);
  }
  return { mine: mine.sort(byName), others: others.sort(byName) };
}

/** Active people, youth first and then parents, each by name. */
export function taggablePeople(state: AppState): Person[] {
  return [...state.people.values()].filter((p) => p.active)
    .sort((a, b) => (a.role === b.role ? a.name.localeCompare(b.name) : a.role === 'youth' ? -1 : 1));
}

/** The tags already used on farm pictures, sorted. */
export function usedTags(state: AppState): string[] {
  const tags = new Set<string>();
  for (const pic of state.pics.values()) for (const tag of pic.tags) tags.add(tag);
  return [...tags].sort();
}

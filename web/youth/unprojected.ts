// A member's own animals that are in none of the member's projects, grouped by species.
import { notRemoved } from '../core/queries/units';
import type { AppState } from '../core/state/app-state';
import { projectsOf } from '../core/queries/projects';

export interface UnprojectedGroup {
  name: string;
  species: string;
  uids: string[];
}

export function unprojectedAnimals(state: AppState, pid: string): UnprojectedGroup[] {
  const inProjects = new Set(projectsOf(state, pid, true).flatMap((p) => p.uids));
  const groups = new Map<string, UnprojectedGroup>();
  for (const unit of state.units.values()) {
    if (!notRemoved(unit) || unit.owner !== pid || inProjects.has(unit.uid)) continue;
    let group = groups.get(unit.species);
    if (!group) groups.set(unit.species, (group = { name: '', species: unit.species, uids: [] }));
    group.uids.push(unit.uid);
  }
  return [...groups.values()];
}

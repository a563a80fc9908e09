// The farm's live chores by group, active before paused, then by title.
import type { AppState } from '../../core/state/app-state';
import type { Chore } from '../../core/state/types/chores';
import { groupName } from '../library/library-model';

export function liveChores(state: AppState): Chore[] {
  return [...state.chores.values()].filter((c) => !c.gone);
}

export function choresByGroup(state: AppState): { group: string; chores: Chore[] }[] {
  const sorted = liveChores(state).sort((a, b) =>
    groupName(a.cat).localeCompare(groupName(b.cat)) ||
    Number(a.active === false) - Number(b.active === false) ||
    a.title.localeCompare(b.title));
  const groups: { group: string; chores: Chore[] }[] = [];
  for (const chore of sorted) {
    const group = groupName(chore.cat);
    const last = groups[groups.length - 1];
    if (last && last.group === group) last.chores.push(chore);
    else groups.push({ group, chores: [chore] });
  }
  return groups;
}

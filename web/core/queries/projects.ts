// A person's 4-H / FFA projects.
import type { AppState } from '../state/app-state';
import type { Project } from '../state/types/people';

const byName = new Intl.Collator(undefined, { numeric: true });

/** The person's projects, only the active ones unless all are asked for; active first, then by name. */
export function projectsOf(state: AppState, pid: string, all = false): Project[] {
  const list = [...state.projects.values()].filter((p) => p.pid === pid && (all || p.active));
  return list.sort((a, b) => Number(b.active) - Number(a.active) || byName.compare(a.name, b.name));
}

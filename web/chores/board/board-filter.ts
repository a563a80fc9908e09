// The board's filter: view and person kept on this device, group and frequency only while the page is loaded.
import type { AppState } from '../../core/state/app-state';
import { readKeyQuietly, writeKeyQuietly } from '../../core/store/local-storage';

export const BOARD_KEY = 'wbq-board';

export interface BoardFilter {
  /** "*" or a category id. */
  cat: string;
  /** "*", a kind, or "seasonal". */
  every: string;
  view: 'person' | 'grid';
  /** "*", a person id, or "-" for unassigned. */
  who: string;
}

let loaded: Pick<BoardFilter, 'cat' | 'every'> = { cat: '*', every: '*' };

function stored(): Pick<BoardFilter, 'view' | 'who'> {
  try {
    const raw = JSON.parse(readKeyQuietly(BOARD_KEY) ?? '{}') as Record<string, unknown>;
    return { view: raw.view === 'grid' ? 'grid' : 'person', who: typeof raw.who === 'string' && raw.who ? raw.who : '*' };
  } catch {
    return { view: 'person', who: '*' };
  }
}

/** Whether some live chore is in the group (the group filter offers only those). */
function groupInUse(state: AppState, cat: string): boolean {
  for (const chore of state.chores.values()) if (!chore.gone && (typeof chore.cat === 'string' ? chore.cat : '') === cat) return true;
  return false;
}

/**
 * The filter now; a stored person who is no longer active reads as everyone, and a group whose last
 * chore was removed as all groups (its choice is gone from the list, which could not then be reset).
 */
export function boardFilter(state: AppState): BoardFilter {
  const { view, who } = stored();
  const known = who === '*' || who === '-' || state.people.get(who)?.active === true;
  const cat = loaded.cat === '*' || groupInUse(state, loaded.cat) ? loaded.cat : '*';
  return { ...loaded, cat, view, who: known ? who : '*' };
}

export function setBoardFilter(patch: Partial<BoardFilter>, state: AppState): void {
  const next = { ...boardFilter(state), ...patch };
  loaded = { cat: next.cat, every: next.every };
  if (patch.view !== undefined || patch.who !== undefined) writeKeyQuietly(BOARD_KEY, JSON.stringify({ view: next.view, who: next.who }));
}

/** Back to the defaults of a fresh page load (the stored view and person stay). */
export function resetLoadedFilter(): void {
  loaded = { cat: '*', every: '*' };
}

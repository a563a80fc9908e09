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

/** The filter now; a stored person who is no longer active reads as everyone. */
export function boardFilter(state: AppState): BoardFilter {
  const { view, who } = stored();
  const known = who === '*' || who === '-' || state.people.get(who)?.active === true;
  return { ...loaded, view, who: known ? who : '*' };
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

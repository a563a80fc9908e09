// Taking animals off the stays they are on when they move into another paddock, and the planned
// move-outs that the farm task list shows.
import type { PlannedMoveOut } from '../../core/shell/service-registry';
import type { NewRecord } from '../../core/log/new-record';
import { grazeSet, grazeSplit } from '../../core/records/pastures/grazes';
import type { AppState } from '../../core/state/app-state';
import type { Graze } from '../../core/state/types/pastures';
import { leafName } from '../../core/queries/place-list';
import { grazeLabel, headCountsBySpecies, plannedOutDate, sumHeads } from './queries';

export interface MoveOutResult {
  evs: NewRecord[];
  closed: string[];
  notes: string[];
}

function own(heads: Readonly<Record<string, number>>, species: string): number {
  return Object.hasOwn(heads, species) ? heads[species]! : 0;
}

/**
 * The events that take the moving animals off their open stays: a stay left empty is closed on the
 * date, one that keeps heads or animals is split. `heads` limits the heads moving per species.
 */
export function moveOutEvents(
  state: AppState,
  uids: readonly string[],
  heads: Readonly<Record<string, number>>,
  date: string,
  destination: string,
  newId: () => string,
): MoveOutResult {
  const moving = new Set(uids);
  const touched = [...state.grazes.values()]
    .filter((g) => g.out === null && g.date <= date && g.uids.some((uid) => moving.has(uid)))
    .sort((a, b) => (a.date < b.date ? -1 : a.date > b.date ? 1 : a.gid < b.gid ? -1 : a.gid > b.gid ? 1 : 0));
  const limits = new Map(Object.entries(heads));
  const result: MoveOutResult = { evs: [], closed: [], notes: [] };
  for (const g of touched) {
    const movingUids = g.uids.filter((uid) => moving.has(uid));
    const movingBySpecies = headCountsBySpecies(state, movingUids);
    const movingHeads: Record<string, number> = {};
    const stayingHeads: Record<string, number> = {};
    for (const [species, had] of Object.entries(g.heads)) {
      let n = Math.min(own(movingBySpecies, species), had);
      const limit = limits.get(species);
      if (limit !== undefined) {
        n = Math.min(n, Math.max(0, limit));
        limits.set(species, limit - n);
      }
      if (n > 0) movingHeads[species] = n;
      if (had - n > 0) stayingHeads[species] = had - n;
    }
    const keep = g.uids.filter((uid) => {
      if (!moving.has(uid)) return true;
      const u = state.units.get(uid);
      return u?.kind === 'group' && own(stayingHeads, u.species) > 0;
    });
    if (sumHeads(stayingHeads) === 0 && keep.length === 0) {
      result.evs.push(grazeSet({ gid: g.gid, out: date }));
      result.closed.push(g.gid);
      continue;
    }
    if (sumHeads(movingHeads) === 0 && movingUids.every((uid) => keep.includes(uid))) continue;
    const to = leafName(destination);
    result.evs.push(
      grazeSplit({
        gid: g.gid,
        nid: newId(),
        uids: movingUids,
        keep,
        heads: movingHeads,
        out: date,
        label: g.label ? `${g.label} (part)` : '',
        note: `Split: moved to ${to}`,
      }),
    );
    result.notes.push(`Split: ${sumHeads(movingHeads)} moved to ${to}, ${sumHeads(stayingHeads)} still on ${leafName(g.loc)}`);
  }
  return result;
}

export type MoveOutTask = PlannedMoveOut;

/** Open stays begun by the date with a planned day out and no live move-out chore. */
export function moveOutTasks(state: AppState, date: string): MoveOutTask[] {
  const tasks: MoveOutTask[] = [];
  for (const g of state.grazes.values()) {
    const due = g.out === null && g.date <= date ? plannedOutDate(g) : null;
    if (due === null) continue;
    const chore = g.cid ? state.chores.get(g.cid) : undefined;
    if (chore && !chore.gone) continue;
    const next = g.next ? ` (to ${leafName(g.next)})` : '';
    tasks.push({ g, due, key: `pasture|${g.gid}|${due}`, title: `Move ${grazeLabel(state, g)} from ${leafName(g.loc)}${next}` });
  }
  return tasks;
}

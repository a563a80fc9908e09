// How many head of each species the farm had at the start and the end of a period, and how they came and went.
import { localDateOf } from '../../core/dates';
import type { AppState } from '../../core/state/app-state';
import { readNumber } from '../../core/state/event-data';
import { perState } from '../../core/state/per-state';
import type { Unit } from '../../core/state/unit-types';

export interface HeadCountRow {
  species: string;
  start: number;
  born: number;
  bought: number;
  out: number;
  died: number;
  end: number;
}

/** The sum of each group's recorded head-count changes, collected once per state. */
const countChanges = perState((state: AppState): Map<string, number> => {
  const sums = new Map<string, number>();
  for (const ev of state.log) {
    if (ev.kind !== 'group.count' || state.voided.has(ev.id)) continue;
    const uid = typeof ev.data.uid === 'string' ? ev.data.uid : '';
    // The log holds the lines as written: read the change only when it is a number.
    const delta = readNumber(ev.data.delta);
    if (uid && delta !== null) sums.set(uid, (sums.get(uid) ?? 0) + delta);
  }
  return sums;
});

/** Acquired from outside: an acquired date and no birth record on the farm. */
export function fromOutside(unit: Unit): boolean {
  return Boolean(unit.acquired) && !unit.birthId;
}

const isBoarded = (unit: Unit): boolean => Boolean(unit.horse?.board && (unit.horse.board.on || unit.horse.board.end));

/** The unit's stored head count as a number: 0 when another device wrote something else. */
function countOf(unit: Unit): number {
  const count: unknown = unit.count;
  return typeof count === 'number' && Number.isFinite(count) ? count : 0;
}

/** A group's head count when it started: its batch's, else its count before its recorded changes. */
function startingCount(state: AppState, unit: Unit): number {
  if (unit.batch) return unit.batch.started;
  return countOf(unit) - (countChanges(state).get(unit.uid) ?? 0);
}

/** The head a unit counts for: a group the larger of its count now and at its start. */
export function unitSize(state: AppState, unit: Unit): number {
  return unit.kind === 'group' ? Math.max(countOf(unit), startingCount(state, unit)) : 1;
}

export function headCounts(state: AppState, from: string, to: string): HeadCountRow[] {
  const rows = new Map<string, HeadCountRow>();
  for (const unit of state.units.values()) {
    if (unit.removedAt || unit.kind === 'eggs' || unit.kind === 'colony' || unit.status === 'reference' || isBoarded(unit)) continue;
    const size = unitSize(state, unit);
    const outside = fromOutside(unit);
    const came = (outside ? unit.acquired : null) || unit.birth || localDateOf(unit.created);
    const left = unit.status !== 'active' ? unit.statusDate : null;
    let row = rows.get(unit.species);
    if (!row) rows.set(unit.species, (row = { species: unit.species, start: 0, born: 0, bought: 0, out: 0, died: 0, end: 0 }));
    if (came < from && !(left && left < from)) row.start += size;
    if (came >= from && came <= to) {
      if (outside) row.bought += size;
      else row.born += size;
    }
    if (left && left >= from && left <= to) {
      if (unit.status === 'died') row.died += size;
      else row.out += size;
    }
    if (came <= to && !(left && left <= to)) row.end += unit.kind === 'group' ? countOf(unit) : 1;
  }
  return [...rows.values()]
    .filter((r) => r.start || r.born || r.bought || r.out || r.died || r.end)
    .sort((a, b) => (a.species < b.species ? -1 : a.species > b.species ? 1 : 0));
}

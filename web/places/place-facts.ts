// What a place's page and tile tell beside its animals: open problems, late chores, how long an
// animal has stood here and the moves in and out of the place.
import { choresForDay, type ChoreDue } from '../core/queries/chore-schedule';
import { daysBetween } from '../core/dates';
import type { AppState } from '../core/state/app-state';
import type { Problem } from '../core/state/types/problems';
import type { Unit } from '../core/state/unit-types';
import { isInside, samePlace } from '../core/queries/place-list';

/** Open problems reported at or inside the place, or about an animal that stands there. */
export function problemsAt(state: AppState, place: string): Problem[] {
  return [...state.problems.values()].filter((p) => {
    if (p.fixed) return false;
    if (p.where && isInside(p.where, place)) return true;
    const unit = p.uid ? state.units.get(p.uid) : undefined;
    return unit !== undefined && unit.location !== '' && isInside(unit.location, place);
  });
}

/** Today's chore entries not done and late, of chores at or inside the place. */
export function lateChoresAt(state: AppState, place: string, today: string): number {
  return lateAmong(choresForDay(state, today), place);
}

/** Of a day's chore entries, those not done and late at or inside the place. */
export function lateAmong(entries: readonly ChoreDue[], place: string): number {
  return entries.filter((d) => !d.done && d.late && isInside(d.chore.loc ?? '', place) && d.chore.loc).length;
}

/** Whole days since the unit came to its current place, or null when no move says so. */
export function daysHere(unit: Unit, today: string): number | null {
  const moves = unit.moves ?? [];
  for (let i = moves.length - 1; i >= 0; i--) {
    const move = moves[i]!;
    if (samePlace(move.to, unit.location)) return Math.max(0, Math.round(daysBetween(move.date, today)));
  }
  return null;
}

export interface PlaceMove {
  unit: Unit;
  date: string;
  dir: 'in' | 'out';
  other: string;
}

/** Every move of any unit into or out of the place, newest first. */
export function moveHistory(state: AppState, place: string): PlaceMove[] {
  const out: PlaceMove[] = [];
  for (const unit of state.units.values()) {
    for (const move of unit.moves ?? []) {
      if (samePlace(move.to, place)) out.push({ unit, date: move.date, dir: 'in', other: move.from });
      else if (samePlace(move.from, place)) out.push({ unit, date: move.date, dir: 'out', other: move.to });
    }
  }
  return out.sort((a, b) => (a.date < b.date ? 1 : a.date > b.date ? -1 : 0));
}

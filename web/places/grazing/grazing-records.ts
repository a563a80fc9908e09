// The records of the grazing dialogs, built from what was typed: moving in, moving out, correcting
// or removing a move, and ticking off a stay's move-out chore.
import { addDays } from '../../core/dates';
import type { NewRecord } from '../../core/log/new-record';
import { unitEdit } from '../../core/records/animals/unit-records';
import { choreSet } from '../../core/records/chores/chore-set';
import { grazeSet } from '../../core/records/pastures/grazes';
import type { AppState } from '../../core/state/app-state';
import type { Graze } from '../../core/state/types/pastures';
import { choreDoneEvent } from '../../core/queries/chore-counts';
import { choreDayKey } from '../../core/records/chores/day-key';
import { isActive } from '../../core/queries/units';
import { leafName, samePlace } from '../../core/queries/place-list';
import { moveOutEvents } from '../pastures/move-out';
import { AREA, typedNumber } from '../../shared/typed-number';

/** Whole days of 0 or more, null for blank or 0; undefined for anything else (refused). */
export function wholeDays(typed: string): number | null | undefined {
  const t = typed.trim();
  if (t === '') return null;
  if (!/^\d+$/.test(t)) return undefined;
  const n = Number(t);
  return n > 0 ? n : null;
}

export const DAYS_REFUSAL = 'Type a whole number of days, or leave it blank.';

/**
 * A paddock size as typed: null for blank, the number (a comma read as a decimal point) when above 0,
 * undefined for anything else (refused), digits grouped in thousands ("12,000") too.
 */
export function typedSize(typed: string): number | null | undefined {
  const n = typedNumber(typed, AREA);
  if (n === null) return null;
  return n > 0 ? n : undefined;
}

/** The chore a stay's move-out would tick off: its `chore.done` for the start day, or nothing. */
export function closeMoveOutChore(state: AppState, graze: Pick<Graze, 'cid'>, by: string | null): NewRecord[] {
  const chore = graze.cid ? state.chores.get(graze.cid) : undefined;
  if (!chore || chore.gone || chore.photo === 'required') return [];
  const key = choreDayKey(chore.cid, chore.start);
  if (key === null || state.choreDone.has(key)) return [];
  return [choreDoneEvent(chore, String(chore.start), by, null, 'Moved out (🌱 Pastures)')];
}

export interface MoveIn {
  loc: string;
  uids: string[];
  date: string;
  days: number | null;
  next: string;
  heads: Record<string, number>;
  label: string;
  note: string;
  chore: boolean;
  by: string | null;
}

/** The label texts use: the typed one, else the ticked animals' label. */
export function moveInChoreTitle(label: string, loc: string, next: string): string {
  return `Move ${label} from ${leafName(loc)}${next ? ` to ${leafName(next)}` : ''}`;
}

export function moveInEvents(state: AppState, m: MoveIn, textLabel: string, newId: () => string): { evs: NewRecord[]; notes: string[] } {
  const out = moveOutEvents(state, m.uids, m.heads, m.date, m.loc, newId);
  const evs: NewRecord[] = [...out.evs];
  for (const gid of out.closed) {
    const g = state.grazes.get(gid);
    if (g) evs.push(...closeMoveOutChore(state, g, m.by));
  }
  const cid = m.chore && m.days !== null ? newId() : null;
  evs.push(
    grazeSet({ gid: newId(), loc: m.loc, uids: m.uids, label: m.label, date: m.date, days: m.days, heads: m.heads, next: m.next, note: m.note, cid, by: m.by }),
  );
  for (const uid of m.uids) {
    const u = state.units.get(uid);
    if (u && !samePlace(u.location, m.loc)) evs.push(unitEdit({ uid, fields: { location: m.loc }, moveDate: m.date }));
  }
  if (cid !== null && m.days !== null) {
    evs.push(
      choreSet({
        cid,
        title: moveInChoreTitle(textLabel, m.loc, m.next),
        note: 'Planned move-out (🌱 Pastures) - the day you typed.',
        every: 'one',
        start: addDays(m.date, m.days),
        loc: m.loc,
        photo: 'off',
        assign: [],
        uid: m.uids.length === 1 ? m.uids[0]! : null,
        active: true,
      }),
    );
  }
  return { evs, notes: out.notes };
}

/** Moving out: the date out, the chore ticked off, and the animals' new place when one was given. */
export function moveOutRecord(state: AppState, graze: Graze, out: string, place: string, by: string | null): NewRecord[] {
  const evs: NewRecord[] = [grazeSet({ gid: graze.gid, out }), ...closeMoveOutChore(state, graze, by)];
  if (place) {
    for (const uid of graze.uids) {
      const u = state.units.get(uid);
      if (u && isActive(u) && (u.kind === 'animal' || u.kind === 'group') && !samePlace(u.location, place)) {
        evs.push(unitEdit({ uid, fields: { location: place }, moveDate: out }));
      }
    }
  }
  return evs;
}

/** The stay's move-out chore, when it still waits to be done and this device may change it. */
function openChore(state: AppState, graze: Graze, parent: boolean): string | null {
  const chore = graze.cid ? state.chores.get(graze.cid) : undefined;
  if (!parent || !chore || chore.gone) return null;
  const key = choreDayKey(chore.cid, chore.start);
  return key !== null && state.choreDone.has(key) ? null : chore.cid;
}

export interface GrazeFix {
  date: string;
  out: string | null;
  days: number | null;
  heads: Record<string, number>;
  label: string;
  note: string;
}

export function editGrazeEvents(state: AppState, graze: Graze, fix: GrazeFix, parent: boolean): NewRecord[] {
  const evs: NewRecord[] = [grazeSet({ gid: graze.gid, ...fix })];
  const cid = openChore(state, graze, parent);
  if (cid === null) return evs;
  if (fix.days === null) evs.push(choreSet({ cid, gone: true }));
  else if (fix.out === null) {
    const start = addDays(fix.date, fix.days);
    if (state.chores.get(cid)?.start !== start) evs.push(choreSet({ cid, start }));
  }
  return evs;
}

export function removeGrazeEvents(state: AppState, graze: Graze, parent: boolean): NewRecord[] {
  const evs: NewRecord[] = [grazeSet({ gid: graze.gid, removed: true })];
  const cid = openChore(state, graze, parent);
  if (cid !== null) evs.push(choreSet({ cid, gone: true }));
  return evs;
}

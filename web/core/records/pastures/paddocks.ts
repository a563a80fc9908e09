import { recordMaker } from '../../log/new-record';
import type { EventData, LogEvent } from '../../log/event';
import type { AppState } from '../../state/app-state';
import { cutText, isGiven, isEmptyValue, toNumber } from '../../state/event-data';
import type { Paddock } from '../../state/types/pastures';
import { cleanPlacePath, pathRenamer } from './place-path';

function positiveOrNull(value: unknown): number | null {
  const n = toNumber(value);
  return !isEmptyValue(value) && n > 0 ? n : null;
}

function setPaddock(state: AppState, data: EventData, ev: LogEvent): void {
  const loc = cleanPlacePath(data.loc);
  if (!loc) return;
  const key = loc.toLowerCase();
  const stored = state.paddocks.get(key);
  const rest = isGiven(data, 'rest') ? positiveOrNull(data.rest) : (stored?.rest ?? null);
  const paddock: Paddock = {
    loc,
    on: isGiven(data, 'on') ? Boolean(data.on) : (stored?.on ?? true),
    m2: isGiven(data, 'm2') ? positiveOrNull(data.m2) : (stored?.m2 ?? null),
    unit: data.unit === 'sqft' || data.unit === 'ac' ? data.unit : (stored?.unit ?? 'ac'),
    rest: rest === null ? null : Math.round(rest),
    notes: isGiven(data, 'notes') ? cutText(data.notes, 1000) : (stored?.notes ?? ''),
    at: stored?.at ?? ev.at,
    dev: stored?.dev ?? ev.dev,
  };
  state.paddocks.set(key, paddock);
}

function renamePlace(state: AppState, data: EventData): void {
  const from = cleanPlacePath(data.from);
  const to = cleanPlacePath(data.to);
  if (!from || !to) return;
  const rename = pathRenamer(from, to);

  const moved: Paddock[] = [];
  for (const [key, paddock] of state.paddocks) {
    const loc = rename(paddock.loc);
    if (loc === null) continue;
    state.paddocks.delete(key);
    moved.push({ ...paddock, loc });
  }
  for (const paddock of moved) state.paddocks.set(paddock.loc.toLowerCase(), paddock);

  for (const graze of state.grazes.values()) {
    graze.loc = rename(graze.loc) ?? graze.loc;
    if (graze.next) graze.next = rename(graze.next) ?? graze.next;
  }
  for (const check of state.grassChecks.values()) check.loc = rename(check.loc) ?? check.loc;
  // A problem reported at the place keeps its mark on the place under its new name.
  for (const problem of state.problems.values()) problem.where = rename(cleanPlacePath(problem.where)) ?? problem.where;
}

export const paddockKinds = {
  'paddock.set': setPaddock,
  'paddock.rename': renamePlace,
};

export interface PaddockSetData {
  loc: string;
  on: boolean;
  m2: number | null;
  unit: 'ac' | 'sqft';
  rest: number | null;
  notes: string;
}
export const paddockSet = recordMaker<PaddockSetData>('paddock.set');
/** Moves paddocks, stays and grass checks at or inside `from` to `to`. */
export const paddockRename = recordMaker<{ from: string; to: string }>('paddock.rename');

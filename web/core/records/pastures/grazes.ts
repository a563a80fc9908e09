import { recordMaker } from '../../log/new-record';
import { isRestricted, ownWithin24h } from '../../authority/device-authority';
import type { EventData, LogEvent } from '../../log/event';
import type { AppState } from '../../state/app-state';
import { asText, cutText, isGiven, isRecord, isSafeKey, textItems, textOrNull, toNumber } from '../../state/event-data';
import type { Graze } from '../../state/types/pastures';
import { cleanPlacePath } from './place-path';

function plannedDays(value: unknown): number | null {
  const n = toNumber(value);
  return n > 0 ? Math.round(n) : null;
}

/** Species -> head count, keeping only counts above 0, rounded. */
function headCounts(value: unknown): Record<string, number> {
  const heads: Record<string, number> = {};
  if (!isRecord(value)) return heads;
  for (const [species, count] of Object.entries(value)) {
    const n = toNumber(count);
    if (isSafeKey(species) && n > 0 && Math.round(n) > 0) heads[species] = Math.round(n);
  }
  return heads;
}

function newGraze(gid: string, data: EventData, ev: LogEvent): Graze | null {
  const loc = cleanPlacePath(data.loc);
  const date = asText(data.date);
  if (!loc || !date) return null;
  return {
    gid,
    loc,
    uids: textItems(data.uids),
    label: cutText(data.label, 120),
    date,
    days: plannedDays(data.days),
    out: textOrNull(data.out),
    heads: headCounts(data.heads),
    next: cleanPlacePath(data.next),
    note: cutText(data.note, 1000),
    cid: textOrNull(data.cid),
    by: textOrNull(data.by),
    at: ev.at,
    dev: ev.dev,
  };
}

function changeGraze(graze: Graze, data: EventData): void {
  const loc = cleanPlacePath(data.loc);
  if (loc) graze.loc = loc;
  if (Array.isArray(data.uids)) graze.uids = textItems(data.uids);
  if (isGiven(data, 'label')) graze.label = cutText(data.label, 120);
  const date = asText(data.date);
  if (date) graze.date = date;
  if (isGiven(data, 'days')) graze.days = plannedDays(data.days);
  if (isGiven(data, 'out')) graze.out = textOrNull(data.out);
  if (isGiven(data, 'heads')) graze.heads = headCounts(data.heads);
  if (isGiven(data, 'next')) graze.next = cleanPlacePath(data.next);
  if (isGiven(data, 'note')) graze.note = cutText(data.note, 1000);
  if (isGiven(data, 'cid')) graze.cid = textOrNull(data.cid);
}

function setGraze(state: AppState, data: EventData, ev: LogEvent): void {
  const gid = asText(data.gid);
  if (!gid) return;
  const stored = state.grazes.get(gid);
  const mayChangeStored = stored !== undefined && (!isRestricted(state, ev) || ownWithin24h(stored.dev, stored.at, ev));
  if (data.removed) {
    if (mayChangeStored) state.grazes.delete(gid);
    return;
  }
  if (!stored) {
    const graze = newGraze(gid, data, ev);
    if (graze) state.grazes.set(gid, graze);
    return;
  }
  if (!mayChangeStored) {
    // Anyone may close a spell or tie it to its moving chore once.
    if (stored.out === null && isGiven(data, 'out')) stored.out = textOrNull(data.out);
    if (stored.cid === null && isGiven(data, 'cid')) stored.cid = textOrNull(data.cid);
    return;
  }
  changeGraze(stored, data);
}

function splitGraze(state: AppState, data: EventData, ev: LogEvent): void {
  const spell = state.grazes.get(asText(data.gid));
  const nid = asText(data.nid);
  const out = asText(data.out);
  if (!spell || spell.out !== null || !nid || state.grazes.has(nid) || !out || out < spell.date) return;

  const remaining: Record<string, number> = { ...spell.heads };
  const taken: Record<string, number> = {};
  if (isRecord(data.heads)) {
    for (const [species, count] of Object.entries(data.heads)) {
      const has = Object.prototype.hasOwnProperty.call(spell.heads, species) ? spell.heads[species]! : 0;
      const n = Math.min(Math.max(Math.round(toNumber(count)) || 0, 0), has);
      if (n <= 0) continue;
      taken[species] = n;
      const left = has - n;
      if (left > 0) remaining[species] = left;
      else delete remaining[species];
    }
  }
  const takenUids = textItems(data.uids);
  const kept = Array.isArray(data.keep)
    ? textItems(data.keep).filter((uid) => spell.uids.includes(uid))
    : spell.uids.filter((uid) => !takenUids.includes(uid));
  const hasTakenHeads = Object.keys(taken).length > 0;

  if (Object.keys(remaining).length === 0 && kept.length === 0) {
    spell.out = out;
    return;
  }
  if (!hasTakenHeads && takenUids.length === 0) return;

  state.grazes.set(nid, {
    gid: nid,
    loc: spell.loc,
    uids: takenUids,
    label: cutText(data.label, 120),
    date: spell.date,
    days: spell.days,
    out,
    heads: taken,
    next: '',
    note: cutText(data.note, 1000),
    cid: null,
    by: textOrNull(data.by),
    at: ev.at,
    dev: ev.dev,
    split: spell.gid,
  });
  spell.uids = kept;
  spell.heads = remaining;
}

export const grazeKinds = {
  'graze.set': setGraze,
  'graze.split': splitGraze,
};

/** A new stay, its move out, its correction or its removal. */
export interface GrazeSetData {
  gid: string;
  loc?: string;
  uids?: string[];
  label?: string;
  date?: string;
  days?: number | null;
  out?: string | null;
  heads?: Record<string, number>;
  next?: string;
  note?: string;
  cid?: string | null;
  by?: string | null;
  removed?: true;
}
export const grazeSet = recordMaker<GrazeSetData>('graze.set');

/** Part of a stay leaves it: a new, finished stay takes the moving animals and heads. */
export interface GrazeSplitData {
  gid: string;
  nid: string;
  uids: string[];
  keep: string[];
  heads: Record<string, number>;
  out: string;
  label: string;
  note: string;
}
export const grazeSplit = recordMaker<GrazeSplitData>('graze.split');

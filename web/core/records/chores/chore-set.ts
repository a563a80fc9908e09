import { recordMaker } from '../../log/new-record';
import { localDateOf } from '../../dates';
import type { EventData, LogEvent } from '../../log/event';
import type { AppState } from '../../state/app-state';
import { asText, copyData, isGiven, isRecord, textItems, toNumber } from '../../state/event-data';
import type { Chore, ChoreEvery, PhotoAsk } from '../../state/types/chores';
import { cleanSteps } from './clean-steps';
import { keepNamedPlace } from '../named-places';

const COPIED_FIELDS = [
  'title', 'note', 'every', 'n', 'wk', 'weekdays', 'monthDay', 'time', 'slot', 'assign', 'photo', 'count', 'uid',
  'start', 'active', 'seasons', 'range', 'cat', 'lib', 'gone', 'loc', 'cheer', 'fid', 'steps', 'timerOff', 'feedPhoto',
] as const;

const EVERY: ReadonlySet<unknown> = new Set<ChoreEvery>(['daily', 'days', 'weekly', 'monthly', 'once', 'one', 'occ']);
const PHOTO_ASK: ReadonlySet<unknown> = new Set<PhotoAsk>(['off', 'optional', 'required']);
const SEASONS: ReadonlySet<string> = new Set(['spring', 'summer', 'fall', 'winter']);
const MONTH_DAY_RE = /^\d\d-\d\d$/;

function newChore(cid: string, data: EventData, ev: LogEvent): Chore {
  return {
    cid, title: '', note: '', every: 'daily', n: 1, wk: 1, weekdays: [], monthDay: 1, time: null, slot: '', assign: [],
    seasons: [], range: null, cat: '', lib: '', gone: false, photo: 'off', count: '', uid: null,
    start: asText(data.start) || localDateOf(ev.at), active: true, created: ev.at,
  };
}

/** 0 and non-numbers read as 1. */
function numberOrOne(value: unknown): number {
  const n = toNumber(value);
  return Number.isNaN(n) || n === 0 ? 1 : n;
}

function assignList(value: unknown): string[] {
  if (Array.isArray(value)) return textItems(value).filter((pid) => pid !== '');
  const single = asText(value);
  return single ? [single] : [];
}

function range(value: unknown): Chore['range'] {
  if (!isRecord(value)) return null;
  const { from, to } = value;
  return typeof from === 'string' && typeof to === 'string' && MONTH_DAY_RE.test(from) && MONTH_DAY_RE.test(to) ? { from, to } : null;
}

function normalise(chore: Chore): void {
  if (chore.steps !== undefined) chore.steps = cleanSteps(chore.steps);
  if (chore.feedPhoto !== undefined && !PHOTO_ASK.has(chore.feedPhoto)) delete chore.feedPhoto;
  if (!EVERY.has(chore.every)) chore.every = 'daily';
  if (chore.slot !== 'am' && chore.slot !== 'mid' && chore.slot !== 'pm') chore.slot = '';
  chore.wk = Math.min(8, Math.max(1, Math.round(numberOrOne(chore.wk))));
  chore.assign = assignList(chore.assign);
  chore.seasons = Array.isArray(chore.seasons) ? chore.seasons.filter((s) => SEASONS.has(s)) : [];
  chore.range = range(chore.range);
  chore.n = Math.max(1, numberOrOne(chore.n));
  chore.monthDay = Math.min(31, Math.max(1, numberOrOne(chore.monthDay)));
}

function setChore(state: AppState, data: EventData, ev: LogEvent): void {
  const cid = asText(data.cid);
  if (!cid) return;
  const stored = state.chores.get(cid);
  const chore: Chore = stored ? { ...stored } : newChore(cid, data, ev);
  const fields = chore as unknown as Record<string, unknown>;
  for (const field of COPIED_FIELDS) if (isGiven(data, field)) fields[field] = copyData(data[field]);
  normalise(chore);
  state.chores.set(cid, chore);
  if (isGiven(data, 'loc') && !chore.gone) keepNamedPlace(state, ev, chore.loc);
}

export const choreSetKinds = {
  'chore.set': setChore,
};

/** A chore made or changed: only the fields given change. */
export const choreSet = recordMaker<{ cid: string } & Partial<Omit<Chore, 'cid'>>>('chore.set');

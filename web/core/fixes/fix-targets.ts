// Which entry a fix is about: the event, its treatment series, its animal and its label.
import { isDate, localDateOf, shortDate } from '../dates';
import type { LogEvent } from '../log/event';
import { unitName } from '../queries/units';
import type { AppState } from '../state/app-state';
import { asText, idOf } from '../state/event-data';
import { appState } from '../store/records';
import { fixWord } from './fix-words';
import { logIndex } from './log-index';

export function findEvent(id: string, state: AppState = appState): LogEvent | null {
  return logIndex(state.log).byId.get(id) ?? null;
}

/** For a treatment, the other live events of its series (the same `tid`). */
export function seriesIds(ev: LogEvent, state: AppState = appState): string[] {
  if (ev.kind !== 'treat') return [];
  const tid = idOf(ev.data.tid);
  if (tid === null) return [];
  const series = logIndex(state.log).byTid.get(tid) ?? [];
  return series.filter((other) => other.id !== ev.id && !state.voided.has(other.id)).map((other) => other.id);
}

/** The uid of the animal the entry is about, or null. */
export function fixTargetUnit(ev: LogEvent, state: AppState = appState): string | null {
  const data = ev.data;
  const uid = idOf(data.uid);
  if (uid !== null) return uid;
  if (Array.isArray(data.uids) && data.uids.length === 1) {
    const only = idOf(data.uids[0]);
    if (only !== null) return only;
  }
  const dam = idOf(data.dam);
  if (dam !== null) return dam;
  const bid = idOf(data.bid);
  const breedingDam = bid === null ? null : idOf(state.breedings.get(bid)?.dam);
  if (breedingDam !== null) return breedingDam;
  for (const part of asText(data.key).split('|')) if (part && state.units.has(part)) return part;
  return null;
}

/** The display name of the animal, as the fix texts use it. */
export function animalWord(uid: string | null, state: AppState = appState): string | null {
  if (uid === null) return null;
  return unitName(state.units.get(uid));
}

/** The entry's calendar date: its data's date, else the day it was logged. */
export function entryDate(ev: LogEvent): string {
  const date = asText(ev.data.date);
  return isDate(date) ? date : localDateOf(ev.at).slice(0, 10);
}

export function fixLabel(ev: LogEvent, state: AppState = appState): string {
  const uid = fixTargetUnit(ev, state);
  const unit = uid === null ? undefined : state.units.get(uid);
  const who = unit ? ` (${unit.name || unit.tag || unitName(unit)})` : '';
  return `${fixWord(ev.kind)} ${shortDate(entryDate(ev))}${who}`;
}

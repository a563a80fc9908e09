// Breedings: made once, corrected, checked and missed.
import { isRestricted, ownWithin24h } from '../../authority/device-authority';
import { localDateOf } from '../../dates';
import type { EventData, LogEvent } from '../../log/event';
import type { AppState } from '../../state/app-state';
import { asText, idOf, textOrNull } from '../../state/event-data';
import type { Breeding } from '../../state/types/breeding';
import { recordMaker } from '../../log/new-record';
import type { KindTable } from '../kind-table';

function breedingOf(state: AppState, data: EventData): Breeding | undefined {
  const bid = idOf(data.bid);
  return bid === null ? undefined : state.breedings.get(bid);
}

function addBreeding(state: AppState, data: EventData, ev: LogEvent): void {
  const bid = idOf(data.bid);
  if (bid === null || state.breedings.has(bid)) return;
  state.breedings.set(bid, {
    bid,
    dam: asText(data.dam),
    sire: textOrNull(data.sire),
    date: asText(data.date),
    method: asText(data.method) || 'natural',
    note: asText(data.note),
    checks: [],
    outcome: 'open',
    outcomeDate: null,
    birthId: null,
    recorded: localDateOf(ev.at),
    madeAt: ev.at,
    madeBy: ev.dev,
  });
}

function editBreeding(state: AppState, data: EventData, ev: LogEvent): void {
  const breeding = breedingOf(state, data);
  if (!breeding) return;
  if (isRestricted(state, ev) && !ownWithin24h(breeding.madeBy, breeding.madeAt, ev)) return;
  if ('sire' in data) breeding.sire = textOrNull(data.sire);
  if ('date' in data) breeding.date = asText(data.date);
  if ('method' in data) breeding.method = asText(data.method);
  if ('note' in data) breeding.note = asText(data.note);
}

function checkBreeding(state: AppState, data: EventData): void {
  breedingOf(state, data)?.checks.push({
    date: asText(data.date),
    method: textOrNull(data.method) ?? 'palpation',
    result: textOrNull(data.result),
  });
}

function missBreeding(state: AppState, data: EventData): void {
  const breeding = breedingOf(state, data);
  if (breeding?.outcome !== 'open') return;
  breeding.outcome = 'missed';
  breeding.outcomeDate = textOrNull(data.date);
}

/** A breeding of a dam, by a sire (null when unknown), on a date, with how it was done. */
export const breed = recordMaker<{ bid: string; dam: string; sire: string | null; date: string; method: string; note: string }>('breed');

/** A breeding corrected: its date, sire, method and note. */
export const breedEdit = recordMaker<{ bid: string; date: string; sire: string | null; method: string; note: string }>('breed.edit');

/** An open breeding marked missed (not pregnant) on a date. */
export const breedMiss = recordMaker<{ bid: string; date: string }>('breed.miss');

export const breedingRecordKinds: KindTable = {
  breed: addBreeding,
  'breed.edit': editBreeding,
  'breed.check': checkBreeding,
  'breed.miss': missBreeding,
};

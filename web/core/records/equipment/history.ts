// Meter readings, repairs and fuel fill-ups: lists kept in date order.
import { recordMaker } from '../../log/new-record';
import { isRestricted, ownWithin24h } from '../../authority/device-authority';
import { localDateOf } from '../../dates';
import type { EventData, LogEvent } from '../../log/event';
import type { AppState } from '../../state/app-state';
import { asText, cutText, isEmptyValue, isGiven, textOrNull, toNumber } from '../../state/event-data';
import type { FillUp, MeterReading, Repair } from '../../state/types/equipment';
import { appendInOrder, reorderInOrder } from '../sorted-when-settled';
import { entryById, noteEntry, removeEntry } from './entry-index';
import { compareText, type Order } from './sorted-insert';

const byDateThenAt: Order<{ date: string; at: string }> = (a, b) => compareText(a.date, b.date) || compareText(a.at, b.at);

const repairId = (r: Repair): string => r.rid;
const fillUpId = (f: FillUp): string => f.fid;

/** A number of at least 0; null for an empty, negative or non-number value. */
function amountOrNull(value: unknown): number | null {
  const n = toNumber(value);
  return isEmptyValue(value) || !(n >= 0) ? null : n;
}

function readMeter(state: AppState, data: EventData, ev: LogEvent): void {
  const machine = state.equip.get(asText(data.eid));
  const value = toNumber(data.value);
  const date = asText(data.date);
  if (!machine || !(value >= 0) || !date) return;
  // On one date the later entry stands, so a typo is corrected by logging the right number.
  appendInOrder(state, machine.readings, { date, value, by: textOrNull(data.by), id: ev.id, at: ev.at }, byDateThenAt);
}

function setRepair(state: AppState, data: EventData, ev: LogEvent): void {
  const machine = state.equip.get(asText(data.eid));
  const rid = asText(data.rid);
  if (!machine || !rid) return;
  const restricted = isRestricted(state, ev);
  const stored = entryById(machine.repairs, rid, repairId);
  if (data.removed) {
    if (stored && !restricted) removeEntry(machine.repairs, rid, repairId);
    return;
  }
  if (stored && restricted && !ownWithin24h(stored.dev, stored.at, ev)) return;
  const text = (key: 'what' | 'shop', max: number): string =>
    isGiven(data, key) && data[key] !== null ? cutText(data[key], max) : (stored?.[key] ?? '');
  const link = (key: 'photo' | 'pr' | 'mid' | 'by'): string | null =>
    isGiven(data, key) ? textOrNull(data[key]) : (stored?.[key] ?? null);
  const repair: Repair = {
    rid,
    date: asText(data.date) || stored?.date || localDateOf(ev.at),
    what: text('what', 1000),
    shop: text('shop', 120),
    meter: isGiven(data, 'meter') ? amountOrNull(data.meter) : (stored?.meter ?? null),
    cost: isGiven(data, 'cost') ? amountOrNull(data.cost) : (stored?.cost ?? null),
    photo: link('photo'),
    pr: link('pr'),
    mid: link('mid'),
    by: link('by'),
    at: stored?.at ?? ev.at,
    dev: stored?.dev ?? ev.dev,
  };
  if (stored) {
    Object.assign(stored, repair);
    reorderInOrder(state, machine.repairs, stored, byDateThenAt);
  } else {
    noteEntry(machine.repairs, repair, repairId);
    appendInOrder(state, machine.repairs, repair, byDateThenAt);
  }
}

function fillUp(state: AppState, data: EventData, ev: LogEvent): void {
  const machine = state.equip.get(asText(data.eid));
  const fid = asText(data.fid);
  if (!machine || !fid) return;
  if (data.removed) {
    if (!isRestricted(state, ev)) removeEntry(machine.fuel, fid, fillUpId);
    return;
  }
  const amount = toNumber(data.amount);
  const date = asText(data.date);
  if (!(amount > 0) || !date || entryById(machine.fuel, fid, fillUpId)) return;
  const entry: FillUp = {
    fid,
    date,
    amount,
    cost: amountOrNull(data.cost),
    meter: amountOrNull(data.meter),
    by: textOrNull(data.by),
    at: ev.at,
    mid: textOrNull(data.mid),
  };
  noteEntry(machine.fuel, entry, fillUpId);
  appendInOrder(state, machine.fuel, entry, byDateThenAt);
}

export const historyKinds = {
  'equip.meter': readMeter,
  'equip.repair': setRepair,
  'equip.fuel': fillUp,
};

export const equipMeter = recordMaker<{ eid: string; value: number; date: string; by: string | null }>('equip.meter');
export const equipRepair = recordMaker<{ eid: string; rid: string } & EventData>('equip.repair');
export const equipFuel = recordMaker<{ eid: string; fid: string } & EventData>('equip.fuel');

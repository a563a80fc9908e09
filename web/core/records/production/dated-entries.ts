// Dated production entries: eggs, milk, hive inspections, mite checks and
// typed dated records (candling takes eggs out of the set).
import type { EventData, LogEvent } from '../../log/event';
import type { AppState } from '../../state/app-state';
import { asText, copyData, isEmptyValue, isRecord, readNumber, textOrNull } from '../../state/event-data';
import type { DaySlot } from '../../state/types/production';
import type { DataRecord } from '../../state/types/open-record';
import { unitOf } from '../animals/unit-records';
import type { KindTable } from '../kind-table';
import { recordMaker } from '../../log/new-record';

/** A mite sample that is missing, 0, negative or unreadable counts as this many bees. */
const DEFAULT_MITE_SAMPLE = 300;

function slotOf(value: unknown): DaySlot {
  return value === 'am' || value === 'pm' ? value : '';
}

function detailsOf(value: unknown): DataRecord {
  return isRecord(value) ? copyData(value) : {};
}

function addEggs(state: AppState, data: EventData, ev: LogEvent): void {
  state.eggs.push({
    uid: asText(data.uid),
    date: asText(data.date),
    count: readNumber(data.count) ?? 0,
    broken: readNumber(data.broken) ?? 0,
    id: ev.id,
    slot: slotOf(data.slot),
    by: textOrNull(data.by),
    cid: textOrNull(data.cid),
  });
}

function addMilk(state: AppState, data: EventData, ev: LogEvent): void {
  if (data.lb === undefined) return;
  const lb = isEmptyValue(data.lb) ? 0 : readNumber(data.lb);
  const date = textOrNull(data.date);
  if (lb === null || lb < 0 || date === null) return;
  state.milk.push({
    uid: asText(data.uid),
    date,
    lb,
    amount: readNumber(data.amount) ?? 0,
    unit: textOrNull(data.unit) ?? 'lb',
    id: ev.id,
    slot: slotOf(data.slot),
    by: textOrNull(data.by),
    cid: textOrNull(data.cid),
  });
}

function addInspection(state: AppState, data: EventData, ev: LogEvent): void {
  state.inspections.push({ uid: asText(data.uid), date: asText(data.date), d: detailsOf(data.d), id: ev.id });
}

function addMiteCheck(state: AppState, data: EventData, ev: LogEvent): void {
  const given = readNumber(data.sampled);
  const sampled = given !== null && given > 0 ? given : DEFAULT_MITE_SAMPLE;
  const counted = Math.max(0, readNumber(data.mites) ?? 0);
  // A count too large to give a finite share per 100 bees is not a count: 0, as for one that is not a number.
  const mites = Number.isFinite((counted / sampled) * 1000) ? counted : 0;
  state.mites.push({
    uid: asText(data.uid),
    date: asText(data.date),
    method: textOrNull(data.method) ?? 'alcohol',
    sampled,
    mites,
    per100: Math.round((mites / sampled) * 1000) / 10,
    id: ev.id,
  });
}

function addDated(state: AppState, data: EventData, ev: LogEvent): void {
  const d = detailsOf(data.d);
  const type = asText(data.type);
  state.dated.push({ uid: asText(data.uid), date: asText(data.date), type, d, id: ev.id });
  const removed = type === 'candle' ? readNumber(d.removed) : null;
  const unit = removed ? unitOf(state, data) : undefined;
  if (unit && removed) unit.count = Math.max(0, (readNumber(unit.count) ?? 0) - removed);
}

export const datedEntryKinds: KindTable = {
  eggs: addEggs,
  milk: addMilk,
  inspect: addInspection,
  mite: addMiteCheck,
  dated: addDated,
};

/** A dated record of one animal: a trim, a heat, a farrier visit, a hive event. */
export const dated = recordMaker<{ uid: string; date: string; type: string; d: Record<string, unknown> }>('dated');

/** Eggs counted of a flock or bird (an empty uid: not tied to one); `broken` is counted inside `count`. */
export const eggsEntry = recordMaker<{
  uid: string; date: string; count: number; broken: number; slot?: DaySlot; by?: string | null; cid?: string | null;
}>('eggs');

/** Milk of one animal (an empty uid: the herd's), in pounds beside the amount and unit as typed. */
export const milkEntry = recordMaker<{
  uid: string; date: string; lb: number; amount: number; unit: string; slot: DaySlot; by: string | null; cid: string | null;
}>('milk');

/** A hive inspection; `d` holds the answers as given. */
export const inspectEntry = recordMaker<{ uid: string; date: string; d: Record<string, unknown> }>('inspect');

/** A mite count of a hive's sample. */
export const miteEntry = recordMaker<{ uid: string; date: string; method: string; sampled: number; mites: number }>('mite');

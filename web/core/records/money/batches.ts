// Meat batches of groups: started once, changed, and processed in parts.
import { localDateOf } from '../../dates';
import type { EventData, LogEvent } from '../../log/event';
import type { AppState } from '../../state/app-state';
import { asText, idOf, nonNegativeOrNull, positiveOrNull, readNumber, textOrNull } from '../../state/event-data';
import { newBatch, updateBatch } from '../../state/unit';
import { unitOf } from '../animals/unit-records';
import type { KindTable } from '../kind-table';
import { recordMaker } from '../../log/new-record';

function startBatch(state: AppState, data: EventData, ev: LogEvent): void {
  const unit = unitOf(state, data);
  if (!unit || unit.kind !== 'group' || unit.batch) return;
  const birth = textOrNull(unit.birth);
  unit.batch = newBatch(data, {
    arrived: textOrNull(data.arrived) ?? birth ?? textOrNull(unit.acquired) ?? localDateOf(ev.at),
    hatched: birth,
    started: nonNegativeOrNull(data.started) ?? unit.count,
  });
  if (!unit.purpose) unit.purpose = 'meat';
}

function changeBatch(state: AppState, data: EventData): void {
  const batch = unitOf(state, data)?.batch;
  if (batch) updateBatch(batch, data);
}

function processBatch(state: AppState, data: EventData, ev: LogEvent): void {
  const unit = unitOf(state, data);
  const batch = unit?.batch;
  if (!unit || !batch) return;
  const birds = Math.max(0, Math.round(readNumber(data.birds) ?? 0));
  const date = asText(data.date);
  batch.procs.push({
    id: idOf(data.id) ?? ev.id,
    date,
    where: data.where === 'processor' ? 'processor' : 'farm',
    who: asText(data.who),
    birds,
    liveKg: positiveOrNull(data.liveKg),
    dressedKg: positiveOrNull(data.dressedKg),
    hours: positiveOrNull(data.hours),
    note: asText(data.note),
  });
  unit.count = Math.max(0, (readNumber(unit.count) ?? 0) - birds);
  if (unit.count === 0 && unit.status === 'active') {
    unit.status = 'butchered';
    unit.statusDate = textOrNull(date);
    unit.statusReason = 'processed';
  }
}

export const batchKinds: KindTable = {
  'batch.start': startBatch,
  'batch.set': changeBatch,
  'batch.proc': processBatch,
};

/** A group becomes a meat batch. */
export const batchStart = recordMaker<{ uid: string; arrived: string; started: number; procDue: string | null; feedMode: string; feeds: string[] }>('batch.start');

/** Changed fields of a batch. */
export const batchSet = recordMaker<{ uid: string } & EventData>('batch.set');

/** A processing day of some or all of a batch. */
export const batchProc = recordMaker<{
  uid: string; id: string; date: string; where: 'farm' | 'processor'; who: string; birds: number;
  liveKg: number | null; dressedKg: number | null; hours: number | null; note: string;
}>('batch.proc');

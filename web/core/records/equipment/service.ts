// Service jobs, services done, spare parts and their stock.
import { recordMaker } from '../../log/new-record';
import type { EventData } from '../../log/event';
import type { AppState } from '../../state/app-state';
import { asText, cutText, isEmptyValue, isGiven, isRecord, textOrNull, toNumber } from '../../state/event-data';
import type { Part, ServiceJob } from '../../state/types/equipment';

function positiveOrNull(value: unknown, round: boolean): number | null {
  const n = toNumber(value);
  if (!(n > 0)) return null;
  return round ? Math.round(n) : n;
}

function atLeastZero(value: unknown): number {
  const n = toNumber(value);
  return n > 0 ? n : 0;
}

function setJob(state: AppState, data: EventData): void {
  const machine = state.equip.get(asText(data.eid));
  const jid = asText(data.jid);
  if (!machine || !jid) return;
  const job: ServiceJob = {
    jid,
    title: cutText(data.title, 80) || 'Service',
    days: positiveOrNull(data.days, true),
    every: positiveOrNull(data.every, false),
  };
  if (data.gone) job.gone = true;
  const index = machine.jobs.findIndex((j) => j.jid === jid);
  if (index >= 0) machine.jobs[index] = job;
  else machine.jobs.push(job);
}

function changeStock(part: Part, delta: number): void {
  part.qty = Math.max(0, part.qty + delta);
}

function recordService(state: AppState, data: EventData, ev: { at: string }): void {
  const machine = state.equip.get(asText(data.eid));
  const jid = asText(data.jid);
  const date = asText(data.date);
  if (!machine || !jid || !date) return;
  const meter = toNumber(data.meter);
  machine.done.push({
    jid,
    date,
    meter: isGiven(data, 'meter') && data.meter !== null && meter >= 0 ? meter : null,
    by: textOrNull(data.by),
    note: cutText(data.note, 500),
    at: ev.at,
  });
  if (!Array.isArray(data.uses)) return;
  for (const use of data.uses) {
    if (!isRecord(use)) continue;
    const part = machine.parts.find((p) => p.pid === asText(use.pid));
    if (part) changeStock(part, -atLeastZero(use.n));
  }
}

function setPart(state: AppState, data: EventData): void {
  const machine = state.equip.get(asText(data.eid));
  const pid = asText(data.pid);
  if (!machine || !pid) return;
  const index = machine.parts.findIndex((p) => p.pid === pid);
  const stored = machine.parts[index];
  const part: Part = {
    pid,
    name: isGiven(data, 'name') && data.name !== null ? cutText(data.name, 80) : (stored?.name ?? 'Part'),
    partNo: isGiven(data, 'partNo') && data.partNo !== null ? cutText(data.partNo, 80) : (stored?.partNo ?? ''),
    qty: isGiven(data, 'qty') ? atLeastZero(data.qty) : (stored?.qty ?? 0),
    min: isGiven(data, 'min') ? (isEmptyValue(data.min) ? null : atLeastZero(data.min)) : (stored?.min ?? null),
    jid: isGiven(data, 'jid') ? textOrNull(data.jid) : (stored?.jid ?? null),
  };
  if (data.gone) part.gone = true;
  if (stored) machine.parts[index] = part;
  else machine.parts.push(part);
}

function stockPart(state: AppState, data: EventData): void {
  const part = state.equip.get(asText(data.eid))?.parts.find((p) => p.pid === asText(data.pid));
  if (!part) return;
  const delta = toNumber(data.delta);
  changeStock(part, Number.isNaN(delta) ? 0 : delta);
}

export const serviceKinds = {
  'equip.job': setJob,
  'equip.done': recordService,
  'equip.part': setPart,
  'equip.stock': stockPart,
};

export const equipJob = recordMaker<{ eid: string; jid: string } & EventData>('equip.job');
export const equipDone = recordMaker<{ eid: string; jid: string } & EventData>('equip.done');
export const equipPart = recordMaker<{ eid: string; pid: string } & EventData>('equip.part');
export const equipStock = recordMaker<{ eid: string; pid: string; delta: 1 | -1 }>('equip.stock');

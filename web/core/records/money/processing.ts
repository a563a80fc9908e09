// Processing-day checklists, the farm's processors and the animals booked with them.
import { isRestricted } from '../../authority/device-authority';
import { localDateOf } from '../../dates';
import type { EventData, LogEvent } from '../../log/event';
import type { AppState } from '../../state/app-state';
import {
  asText, cutText, idOf, isEmptyValue, isRecord, isSafeKey, nonNegativeOrNull, readNumber, textOrNull,
} from '../../state/event-data';
import type { ProcessingDay, Processor, ProcessorQuote, ProcessorRating } from '../../state/types/money';
import { unitOf } from '../animals/unit-records';
import type { KindTable } from '../kind-table';
import { recordMaker } from '../../log/new-record';

const DAY_LISTS: ReadonlySet<string> = new Set(['poultry', 'rabbit', 'processor']);
const MAX_TICKS = 300;
const MAX_QUOTES = 50;
const MAX_RATINGS = 200;

function helperCount(value: unknown): number | null {
  if (isEmptyValue(value)) return null;
  const n = readNumber(value);
  return n === null ? null : Math.max(0, Math.round(n));
}

function setProcessingDay(state: AppState, data: EventData, ev: LogEvent): void {
  const id = idOf(data.id);
  const uid = idOf(data.uid);
  if (id === null || uid === null) return;
  if (data.removed) {
    if (!isRestricted(state, ev)) state.procDays.delete(id);
    return;
  }
  const stored = state.procDays.get(id);
  const day: ProcessingDay = {
    id,
    uid,
    date: textOrNull(data.date) ?? stored?.date ?? localDateOf(ev.at),
    list: typeof data.list === 'string' && DAY_LISTS.has(data.list) ? (data.list as ProcessingDay['list']) : (stored?.list ?? 'poultry'),
    ticks: Array.isArray(data.ticks) ? [...new Set(data.ticks.map(asText))].slice(0, MAX_TICKS) : (stored?.ticks ?? []),
    start: 'start' in data ? textOrNull(data.start) : (stored?.start ?? null),
    end: 'end' in data ? textOrNull(data.end) : (stored?.end ?? null),
    adults: 'adults' in data ? helperCount(data.adults) : (stored?.adults ?? null),
    youth: 'youth' in data ? helperCount(data.youth) : (stored?.youth ?? null),
    note: 'note' in data ? cutText(data.note, 500) : (stored?.note ?? ''),
    done: 'done' in data ? Boolean(data.done) : (stored?.done ?? false),
  };
  state.procDays.set(id, day);
}

function instructions(value: Record<string, unknown>): Record<string, string> {
  const out: Record<string, string> = {};
  for (const [species, text] of Object.entries(value)) {
    const cut = cutText(text, 500);
    if (isSafeKey(species) && cut.trim() !== '') out[species] = cut;
  }
  return out;
}

function quotes(list: readonly unknown[]): ProcessorQuote[] {
  return list.filter(isRecord).slice(0, MAX_QUOTES).map((q) => ({
    id: asText(q.id), date: asText(q.date), text: cutText(q.text, 300), amount: nonNegativeOrNull(q.amount),
  }));
}

function score(value: unknown): number {
  const n = Math.round(readNumber(value) ?? 0);
  return n === 0 ? 1 : Math.min(10, Math.max(1, n));
}

function ratings(list: readonly unknown[]): ProcessorRating[] {
  return list.filter(isRecord).slice(0, MAX_RATINGS).map((r) => ({
    id: asText(r.id), date: asText(r.date), what: cutText(r.what, 80), score: score(r.score), note: cutText(r.note, 300),
  }));
}

function setProcessor(state: AppState, data: EventData): void {
  const id = idOf(data.id);
  if (id === null) return;
  if (data.removed) {
    state.processors.delete(id);
    for (const unit of state.units.values()) if (unit.toProc?.pid === id) unit.toProc = null;
    return;
  }
  const stored = state.processors.get(id);
  const name = cutText(asText('name' in data ? data.name : stored?.name).trim(), 80);
  if (name === '') return;
  const processor: Processor = {
    id,
    name,
    phone: cutText('phone' in data ? data.phone : stored?.phone, 40),
    where: cutText('where' in data ? data.where : stored?.where, 160),
    note: cutText('note' in data ? data.note : stored?.note, 500),
    instr: isRecord(data.instr) ? instructions(data.instr) : (stored?.instr ?? {}),
    quotes: Array.isArray(data.quotes) ? quotes(data.quotes) : (stored?.quotes ?? []),
    ratings: Array.isArray(data.ratings) ? ratings(data.ratings) : (stored?.ratings ?? []),
  };
  state.processors.set(id, processor);
}

function bookProcessor(state: AppState, data: EventData): void {
  const unit = unitOf(state, data);
  if (!unit) return;
  const pid = idOf(data.pid);
  unit.toProc = pid === null ? null : { pid, dropoff: textOrNull(cutText(data.dropoff, 16)) };
}

export const processingKinds: KindTable = {
  'procday.set': setProcessingDay,
  'processor.set': setProcessor,
  'unit.toproc': bookProcessor,
};

/** The whole processing-day checklist record. */
export const procDaySet = recordMaker<ProcessingDay>('procday.set');

/** The whole processor record, or its removal. */
export const processorSet = recordMaker<Processor | { id: string; removed: true }>('processor.set');

/** The processor an animal goes to and its drop-off, or none. */
export const unitToProc = recordMaker<{ uid: string; pid: string | null; dropoff: string | null }>('unit.toproc');

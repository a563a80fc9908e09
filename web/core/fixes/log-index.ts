// Lookups into the record log by event id, by treatment id and by health entry id, built once
// per log and extended as events are appended, never a scan per call.
import type { LogEvent } from '../log/event';
import { IdMap } from '../log/id-map';
import { idOf } from '../state/event-data';

interface LogIndex {
  length: number;
  byId: IdMap<LogEvent>;
  /** The treatment events of each treatment id, in log order. */
  byTid: Map<string, LogEvent[]>;
  /** The health events of each health entry id, in log order. */
  byHid: Map<string, LogEvent[]>;
}

const indexes = new WeakMap<readonly LogEvent[], LogIndex>();

function add(index: LogIndex, ev: LogEvent): void {
  index.byId.set(ev.id, ev);
  addEntryEvent(index, ev);
}

function fileUnder(map: Map<string, LogEvent[]>, id: string | null, ev: LogEvent): void {
  if (id === null) return;
  const list = map.get(id);
  if (list) list.push(ev);
  else map.set(id, [ev]);
}

/** Files a treatment under its treatment id and a health entry under its own id. */
function addEntryEvent(index: LogIndex, ev: LogEvent): void {
  if (ev.kind === 'treat') fileUnder(index.byTid, idOf(ev.data.tid), ev);
  else if (ev.kind === 'health') fileUnder(index.byHid, idOf(ev.data.hid), ev);
}

/** The index of the log; an append only adds its new events. */
export function logIndex(log: readonly LogEvent[]): LogIndex {
  let index = indexes.get(log);
  if (!index || index.length > log.length) {
    index = { length: 0, byId: new IdMap(log.length), byTid: new Map(), byHid: new Map() };
    indexes.set(log, index);
  }
  for (let i = index.length; i < log.length; i++) add(index, log[i]!);
  index.length = log.length;
  return index;
}

/**
 * Starts the index of a log from the map of its ids that loading it built anyway (each id to its
 * event), so a first page that looks an entry up does not index the whole history again. The map
 * is then shared: whoever extends it adds the same id and event. A log with a repeated id is left
 * to index itself on first use.
 */
export function seedLogIndex(log: readonly LogEvent[], byId: IdMap<LogEvent>): void {
  if (byId.size !== log.length) return;
  const kept = indexes.get(log);
  if (kept && kept.byId === byId && kept.length === log.length) return;
  const index: LogIndex = { length: log.length, byId, byTid: new Map(), byHid: new Map() };
  for (let i = 0; i < log.length; i++) addEntryEvent(index, log[i]!);
  indexes.set(log, index);
}

/**
 * The log's events by id, brought up to its end, when the log is indexed already (a load starts its
 * index from the ids it checked) and no id in it is repeated; null otherwise. Never indexes a log
 * that has no index yet.
 */
export function uniqueIdsOf(log: readonly LogEvent[]): IdMap<LogEvent> | null {
  if (!indexes.has(log)) return null;
  const { byId } = logIndex(log);
  return byId.size === log.length ? byId : null;
}

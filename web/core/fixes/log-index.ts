// Lookups into the record log by event id and by treatment id, built once
// per log and extended as events are appended, never a scan per call.
import type { LogEvent } from '../log/event';
import { idOf } from '../state/event-data';

interface LogIndex {
  length: number;
  byId: Map<string, LogEvent>;
  byTid: Map<string, LogEvent[]>;
}

const indexes = new WeakMap<readonly LogEvent[], LogIndex>();

function add(index: LogIndex, ev: LogEvent): void {
  index.byId.set(ev.id, ev);
  if (ev.kind !== 'treat') return;
  const tid = idOf(ev.data.tid);
  if (tid === null) return;
  const list = index.byTid.get(tid);
  if (list) list.push(ev);
  else index.byTid.set(tid, [ev]);
}

/** The index of the log; an append only adds its new events. */
export function logIndex(log: readonly LogEvent[]): LogIndex {
  let index = indexes.get(log);
  if (!index || index.length > log.length) {
    index = { length: 0, byId: new Map(), byTid: new Map() };
    indexes.set(log, index);
  }
  for (let i = index.length; i < log.length; i++) add(index, log[i]!);
  index.length = log.length;
  return index;
}

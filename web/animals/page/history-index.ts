// Which events of the record log belong in each animal's History: one pass over the log per state.
import type { LogEvent } from '../../core/log/event';
import type { AppState } from '../../core/state/app-state';
import { idOf, isRecord } from '../../core/state/event-data';
import { perState } from '../../core/state/per-state';

const NAMING_FIELDS = ['uid', 'dam', 'sire'] as const;

/** The animals an event is about, as the History card takes them. */
function animalsOf(state: AppState, ev: LogEvent, breedDams: ReadonlyMap<string, string>): Set<string> {
  const d = ev.data;
  const out = new Set<string>();
  const take = (value: unknown): void => {
    const uid = idOf(value);
    if (uid !== null) out.add(uid);
  };
  for (const field of NAMING_FIELDS) take(d[field]);
  if (ev.kind === 'breed.miss' || ev.kind === 'breed.check') {
    const bid = idOf(d.bid);
    take(bid === null ? null : (breedDams.get(bid) ?? state.breedings.get(bid)?.dam));
  }
  if (Array.isArray(d.uids)) for (const uid of d.uids) take(uid);
  if ((ev.kind === 'hatch' || ev.kind === 'birth') && isRecord(d.group)) take(d.group.uid);
  if (ev.kind === 'birth' && Array.isArray(d.kids)) for (const kid of d.kids) if (isRecord(kid)) take(kid.uid);
  if (ev.kind.startsWith('task') && typeof d.key === 'string') {
    const parts = d.key.split('|');
    for (let i = 1; i < parts.length; i++) take(parts[i]);
  }
  return out;
}

/** Each animal's live events in log order. */
export const historyEvents = perState((state) => {
  const breedDams = new Map<string, string>();
  for (const b of state.breedings.values()) breedDams.set(b.bid, b.dam);
  const index = new Map<string, LogEvent[]>();
  for (const ev of state.log) {
    if (state.voided.has(ev.id)) continue;
    for (const uid of animalsOf(state, ev, breedDams)) {
      const list = index.get(uid);
      if (list) list.push(ev);
      else index.set(uid, [ev]);
    }
  }
  return index;
});

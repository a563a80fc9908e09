// The event that made an entry, found through an index of the record log kept per state.
import type { AppState } from '../../core/state/app-state';
import { asText } from '../../core/state/event-data';
import { perState } from '../../core/state/per-state';

type FieldIndex = Map<string, string[]>;

/** Per state: for each kind and data field asked for, the event ids by the field's value, in log order. */
const indexes = perState(() => new Map<string, FieldIndex>());

function fieldIndex(state: AppState, kind: string, field: string): FieldIndex {
  const all = indexes(state);
  const key = `${kind}\u0000${field}`;
  let index = all.get(key);
  if (!index) {
    index = new Map();
    for (const ev of state.log) {
      if (ev.kind !== kind) continue;
      const value = asText(ev.data[field]);
      const list = index.get(value);
      if (list) list.push(ev.id);
      else index.set(value, [ev.id]);
    }
    all.set(key, index);
  }
  return index;
}

/** The id of the newest event of the kind whose data field equals the value and which is not voided, else "". */
export function liveEventId(state: AppState, kind: string, field: string, value: string): string {
  const ids = fieldIndex(state, kind, field).get(value) ?? [];
  for (let i = ids.length - 1; i >= 0; i--) if (!state.voided.has(ids[i]!)) return ids[i]!;
  return '';
}

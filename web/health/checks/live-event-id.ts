// The event that made an entry, found through an index of the record log kept per state.
import type { LogEvent } from '../../core/log/event';
import type { AppState } from '../../core/state/app-state';
import { asText } from '../../core/state/event-data';
import { perStateByKey } from '../../core/state/per-state';

type FieldIndex = Map<string, string[]>;

/** The kind and the data field an index key names. */
const keyParts = (key: string): [kind: string, field: string] => key.split('\u0000') as [string, string];

function fileEvent(index: FieldIndex, ev: LogEvent, field: string): void {
  const value = asText(ev.data[field]);
  const list = index.get(value);
  if (list) list.push(ev.id);
  else index.set(value, [ev.id]);
}

/**
 * Per state: for each kind and data field asked for ("<kind>\u0000<field>"), the event ids by the
 * field's value, in log order. Appended events join the indexes kept (a void builds a new state).
 */
const indexes = perStateByKey((state: AppState, key: string): FieldIndex => {
  const [kind, field] = keyParts(key);
  const index: FieldIndex = new Map();
  for (const ev of state.log) if (ev.kind === kind) fileEvent(index, ev, field);
  return index;
}, {
  extend: (kept, _state, added) => {
    for (const [key, index] of kept) {
      const [kind, field] = keyParts(key);
      for (const ev of added) if (ev.kind === kind) fileEvent(index, ev, field);
    }
    return true;
  },
});

const fieldIndex = (state: AppState, kind: string, field: string): FieldIndex => indexes(state, `${kind}\u0000${field}`);

/** The id of the newest event of the kind whose data field equals the value and which is not voided, else "". */
export function liveEventId(state: AppState, kind: string, field: string, value: string): string {
  const ids = fieldIndex(state, kind, field).get(value) ?? [];
  for (let i = ids.length - 1; i >= 0; i--) if (!state.voided.has(ids[i]!)) return ids[i]!;
  return '';
}

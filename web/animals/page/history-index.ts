// Which events of the record log belong in each animal's History: one pass over the log per state.
import type { LogEvent } from '../../core/log/event';
import type { AppState } from '../../core/state/app-state';
import { isRecord } from '../../core/state/event-data';
import { perState } from '../../core/state/per-state';

type Index = Map<string, LogEvent[]>;

/**
 * The kinds that give an animal a History line (breedings and births folded per breeding or
 * birth); the log's other events (milk, chore check-offs, feedings: most of it) are never filed.
 */
export const HISTORY_KINDS: ReadonlySet<string> = new Set([
  'unit.add', 'unit.edit', 'unit.status', 'unit.photo', 'breed', 'birth', 'breed.miss', 'weight', 'note', 'health',
  'treat', 'eggs', 'inspect', 'mite', 'dated', 'hatch', 'task.done', 'call.out', 'batch.proc', 'group.count',
]);

/** Files the event under the animal once (an event may name one animal in two fields). */
function file(index: Index, uid: unknown, ev: LogEvent): void {
  if (typeof uid !== 'string' || uid === '') return;
  const list = index.get(uid);
  if (!list) index.set(uid, [ev]);
  else if (list[list.length - 1] !== ev) list.push(ev);
}

/**
 * Files the event under every animal it is about, as the History card takes them, unless it was
 * voided (asked of the few events of History kinds only: a big farm's log holds hundreds of
 * thousands of ids).
 */
function fileEvent(index: Index, ev: LogEvent, breedDams: ReadonlyMap<string, string>, voided: ReadonlySet<string>): void {
  if (!HISTORY_KINDS.has(ev.kind) || voided.has(ev.id)) return;
  const d = ev.data;
  file(index, d.uid, ev);
  file(index, d.dam, ev);
  file(index, d.sire, ev);
  const kind = ev.kind;
  if ((kind === 'breed.miss' || kind === 'breed.check') && typeof d.bid === 'string') file(index, breedDams.get(d.bid), ev);
  if (Array.isArray(d.uids)) for (const uid of d.uids) file(index, uid, ev);
  if ((kind === 'hatch' || kind === 'birth') && isRecord(d.group)) file(index, d.group.uid, ev);
  if (kind === 'birth' && Array.isArray(d.kids)) for (const kid of d.kids) if (isRecord(kid)) file(index, kid.uid, ev);
  if (kind.startsWith('task') && typeof d.key === 'string') {
    const parts = d.key.split('|');
    for (let i = 1; i < parts.length; i++) file(index, parts[i], ev);
  }
}

const NO_DAMS: ReadonlyMap<string, string> = new Map();

/** Each animal's live events in log order; an append files only its own events. */
export const historyEvents = perState(
  (state: AppState) => {
    const breedDams = new Map<string, string>();
    for (const b of state.breedings.values()) breedDams.set(b.bid, b.dam);
    const index: Index = new Map();
    for (const ev of state.log) fileEvent(index, ev, breedDams, state.voided);
    return index;
  },
  {
    // A breeding's events may move earlier checks to another dam: those are filed afresh. A void
    // rebuilds the whole state, so appended events are live.
    extend: (index, state, added) => {
      if (added.some((ev) => ev.kind.startsWith('breed'))) return false;
      for (const ev of added) fileEvent(index, ev, NO_DAMS, state.voided);
      return true;
    },
  },
);

import { seedLogIndex } from '../fixes/log-index';
import { settleRecords } from '../records/settle';
import { emptyState, type AppState } from '../state/app-state';
import { applyEvent } from './apply-event';
import type { LogEvent } from './event';
import type { IdMap } from './id-map';
import { idSignature, positionsWithIds } from './id-signatures';
import { sortEvents } from './sort-events';
import { CASCADE_KINDS, voidedEventIds } from './void-decisions';

/** The only kinds that shape the device list and people, which the void decisions judge by. */
const AUTHORITY_KINDS: ReadonlySet<string> = new Set(['device.set', 'person.set']);

/** Marks of the sorted log's positions that the replay passes over. */
const REPEATED = 1;
const VOIDED = 2;

/** Applies the sorted events in order, passing over every position with a mark. */
function replay(state: AppState, sorted: readonly LogEvent[], marks: Uint8Array): void {
  // Indexed loops over the log: a for-of makes an iterator result per event until the engine
  // has optimised the loop, and a replay at start-up runs mostly before that.
  for (let i = 0; i < sorted.length; i++) if (marks[i] === 0) applyEvent(state, sorted[i]!);
}

/** Applies the events at these positions of the sorted list, each stored line once. */
function replayAt(state: AppState, sorted: readonly LogEvent[], positions: readonly number[], marks: Uint8Array): void {
  for (let k = 0; k < positions.length; k++) {
    const i = positions[k]!;
    if ((marks[i]! & REPEATED) === 0) applyEvent(state, sorted[i]!);
  }
}

/**
 * A new farm state: the replay of the events in order, with voids decided. `byId`: the events by
 * their ids, each its own, when the caller has them (a load checks every id): the log's index starts
 * from them, so the replay's lookups by id need not index the history again.
 */
export function rebuildState(events: readonly LogEvent[], byId?: IdMap<LogEvent>): AppState {
  const sorted = sortEvents(events);
  if (byId) seedLogIndex(sorted, byId);
  // One pass gathers what the void decisions read, marks a line stored twice (same id and time,
  // so next to each other) to be applied once, and notes each id's signature, so that neither the
  // decisions nor the replay has to hash the id of every event.
  const marks = new Uint8Array(sorted.length);
  const signatures = new Uint16Array(sorted.length);
  const voids: LogEvent[] = [];
  const authority: number[] = [];
  const cascading: LogEvent[] = [];
  let previous: LogEvent | undefined;
  for (let i = 0; i < sorted.length; i++) {
    const ev = sorted[i]!;
    const id = ev.id;
    if (previous !== undefined && previous.id === id && previous.at === ev.at) marks[i] = REPEATED;
    previous = ev;
    signatures[i] = idSignature(id);
    if (ev.kind === 'rec.void') voids.push(ev);
    else if (AUTHORITY_KINDS.has(ev.kind)) authority.push(i);
    else if (CASCADE_KINDS.has(ev.kind)) cascading.push(ev);
  }
  let voided = new Set<string>();
  if (voids.length > 0) {
    const scratch = emptyState();
    scratch.log = sorted;
    replayAt(scratch, sorted, authority, marks);
    voided = voidedEventIds(sorted, signatures, voids, cascading, scratch);
    const gone = positionsWithIds(sorted, signatures, voided);
    for (let k = 0; k < gone.length; k++) marks[gone[k]!]! |= VOIDED;
  }
  const state = emptyState();
  state.log = sorted;
  state.voided = voided;
  replay(state, sorted, marks);
  settleRecords(state);
  return state;
}

/**
 * Adds events made or received after the state was built: a batch with a
 * rec.void rebuilds the whole state, any other is applied in place, in order.
 */
export function applyNewEvents(state: AppState, events: readonly LogEvent[]): AppState {
  if (events.some((ev) => ev.kind === 'rec.void')) return rebuildState([...state.log, ...events]);
  for (const ev of events) {
    state.log.push(ev);
    applyEvent(state, ev);
  }
  settleRecords(state);
  return state;
}

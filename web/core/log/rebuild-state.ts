import { settleRecords } from '../records/settle';
import { emptyState, type AppState } from '../state/app-state';
import { applyEvent } from './apply-event';
import type { LogEvent } from './event';
import { sortEvents } from './sort-events';
import { CASCADE_KINDS, voidedEventIds } from './void-decisions';

/** The only kinds that shape the device list and people, which the void decisions judge by. */
const AUTHORITY_KINDS: ReadonlySet<string> = new Set(['device.set', 'person.set']);

/**
 * Applies the sorted events in order, skipping the ids in `skip`. A line
 * stored twice (same id and time, so next to each other) is applied once.
 */
function replay(state: AppState, sorted: readonly LogEvent[], skip: ReadonlySet<string>): void {
  let previous: LogEvent | undefined;
  // Indexed loops over the log: a for-of makes an iterator result per event until the engine
  // has optimised the loop, and a replay at start-up runs mostly before that.
  for (let i = 0; i < sorted.length; i++) {
    const ev = sorted[i]!;
    // The id first: the skip test reads it anyway, and the time is read only for a repeated id.
    const repeated = previous !== undefined && previous.id === ev.id && previous.at === ev.at;
    previous = ev;
    if (repeated || (skip.size > 0 && skip.has(ev.id))) continue;
    applyEvent(state, ev);
  }
}

/** Applies the events at these positions of the sorted list, each stored line once. */
function replayAt(state: AppState, sorted: readonly LogEvent[], positions: readonly number[]): void {
  for (let k = 0; k < positions.length; k++) {
    const i = positions[k]!;
    const ev = sorted[i]!;
    const previous = sorted[i - 1];
    if (previous === undefined || previous.id !== ev.id || previous.at !== ev.at) applyEvent(state, ev);
  }
}

/** A new farm state: the replay of the events in order, with voids decided. */
export function rebuildState(events: readonly LogEvent[]): AppState {
  const sorted = sortEvents(events);
  // One pass by kind gathers what the void decisions read, so they need no passes of their own.
  const voids: LogEvent[] = [];
  const authority: number[] = [];
  const cascading: LogEvent[] = [];
  for (let i = 0; i < sorted.length; i++) {
    const ev = sorted[i]!;
    if (ev.kind === 'rec.void') voids.push(ev);
    else if (AUTHORITY_KINDS.has(ev.kind)) authority.push(i);
    else if (CASCADE_KINDS.has(ev.kind)) cascading.push(ev);
  }
  let voided = new Set<string>();
  if (voids.length > 0) {
    const scratch = emptyState();
    scratch.log = sorted;
    replayAt(scratch, sorted, authority);
    voided = voidedEventIds(sorted, voids, cascading, scratch);
  }
  const state = emptyState();
  state.log = sorted;
  state.voided = voided;
  replay(state, sorted, voided);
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

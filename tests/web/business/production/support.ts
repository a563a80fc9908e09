import type { LogEvent } from '../../../../web/core/log/event';
import type { NewRecord } from '../../../../web/core/log/new-record';
import type { AppState } from '../../../../web/core/state/app-state';
import { ev, stateOf } from '../../core/support/events';

let minute = 0;

/** An event stamped at noon UTC of the date, a minute after the one before. */
export function on(date: string, kind: string, data: Record<string, unknown>, dev = 'pc'): LogEvent {
  minute += 1;
  return ev(kind, data, dev, `${date}T12:${String(minute % 60).padStart(2, '0')}:00.000Z`);
}

/** Records made by the pages' event makers, stored on the date. */
export function made(date: string, ...records: NewRecord[]): LogEvent[] {
  return records.map((r) => on(date, r.kind, r.data as Record<string, unknown>));
}

export function farm(...events: LogEvent[]): AppState {
  return stateOf(on('2025-01-01', 'farm.set', { name: 'Hillside' }), ...events);
}

export { stateOf };

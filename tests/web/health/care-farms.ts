// Small farms for the care reminder tests, written as the pages write them and rebuilt by the replay.
import type { LogEvent } from '../../../web/core/log/event';
import type { AppState } from '../../../web/core/state/app-state';
import { ev, stateOf } from '../core/support/events';

const DEV = 'pc1';

/** Noon UTC of a date: its local date is that date in every zone the tests run in. */
export const noon = (date: string): string => `${date}T12:00:00.000Z`;

export function add(uid: string, fields: Record<string, unknown>, on = '2025-01-01'): LogEvent {
  return ev('unit.add', { uid, kind: 'animal', status: 'active', ...fields }, DEV, noon(on));
}

export function rec(kind: string, data: Record<string, unknown>, on = '2025-06-01'): LogEvent {
  return ev(kind, data, DEV, noon(on));
}

export const done = (key: string, date: string): LogEvent => rec('task.done', { key, date }, date);
export const trim = (uid: string, date: string): LogEvent => rec('dated', { uid, date, type: 'trim', d: {} }, date);

export function farm(...events: LogEvent[]): AppState {
  return stateOf(...events);
}

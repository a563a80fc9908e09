// Farm states with chores, built by the real replay.
import type { LogEvent } from '../../../web/core/log/event';
import type { AppState } from '../../../web/core/state/app-state';
import type { Chore } from '../../../web/core/state/types/chores';
import { ev, stateOf } from '../core/support/events';

export const SET_AT = '2024-01-01T12:00:00.000Z';

export function choreSet(cid: string, fields: Record<string, unknown> = {}): LogEvent {
  return ev('chore.set', { cid, title: cid, start: '2024-01-01', ...fields }, 'pc', SET_AT);
}

/** A completion of a due day, checked off at a local wall time ("YYYY-MM-DDTHH:MM") of the running zone. */
export function doneAt(cid: string, date: string, localWall: string, by: string | null = null): LogEvent {
  const at = new Date(localWall).toISOString();
  return ev('chore.done', { cid, date, at, by, photo: null, note: '' }, 'pc', at);
}

export function done(cid: string, date: string, by: string | null = null): LogEvent {
  return doneAt(cid, date, `${date}T08:00`, by);
}

export function skip(cid: string, date: string): LogEvent {
  return ev('chore.skip', { cid, date, by: null }, 'pc', SET_AT);
}

export function farm(fields: Record<string, unknown>): LogEvent {
  return ev('farm.set', fields, 'pc', SET_AT);
}

export function person(pid: string, role: 'youth' | 'parent' = 'youth'): LogEvent {
  return ev('person.set', { pid, name: pid, role, active: true }, 'pc', SET_AT);
}

export function doneBy(date: string, fields: Record<string, unknown>): LogEvent {
  return ev('chore.doneby', { date, ...fields }, 'pc', SET_AT);
}

export function farmWith(...events: LogEvent[]): AppState {
  return stateOf(...events);
}

/** The one chore of a state. */
export function only(state: AppState): Chore {
  return [...state.chores.values()][0]!;
}

/** A state with one chore of these fields. */
export function oneChore(fields: Record<string, unknown>): { state: AppState; chore: Chore } {
  const state = stateOf(choreSet('c', fields));
  return { state, chore: only(state) };
}

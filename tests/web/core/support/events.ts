import type { LogEvent } from '../../../../web/core/log/event';
import { rebuildState } from '../../../../web/core/log/rebuild-state';
import type { AppState } from '../../../../web/core/state/app-state';

export const BEFORE = '2026-10-29T23:59:59.999Z';
export const AFTER = '2026-10-30T00:00:00.000Z';

let n = 0;

/** An event with a fresh id, ordered by the id after `at`. */
export function ev(kind: string, data: Record<string, unknown>, dev: string, at: string, id?: string): LogEvent {
  n += 1;
  return { id: id ?? `e${String(n).padStart(6, '0')}`, at, dev, kind, data };
}

/** Minutes after a base time, as an `at`. */
export function atMin(base: string, minutes: number): string {
  return new Date(Date.parse(base) + minutes * 60_000).toISOString();
}

export function stateOf(...events: LogEvent[]): AppState {
  return rebuildState(events);
}

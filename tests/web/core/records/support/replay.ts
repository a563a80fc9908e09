import type { LogEvent } from '../../../../../web/core/log/event';
import { AFTER, atMin, ev } from '../../support/events';

export { AFTER, BEFORE, atMin, ev, stateOf } from '../../support/events';

/** A farm with a parent PC `pc` and two helper phones `h1` and `h2`, listed before `at`. */
export function farmDevices(at = '2026-01-01T00:00:00.000Z'): LogEvent[] {
  return [
    ev('device.set', { dev: 'pc', kind: 'pc' }, 'pc', at),
    ev('device.set', { dev: 'h1', kind: 'phone' }, 'h1', atMin(at, 1)),
    ev('device.set', { dev: 'h2', kind: 'phone' }, 'h2', atMin(at, 2)),
  ];
}

/** Minutes after the cut-off, when helper phones are restricted. */
export const after = (minutes: number): string => atMin(AFTER, minutes);

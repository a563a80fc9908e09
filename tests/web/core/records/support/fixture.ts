import type { LogEvent } from '../../../../../web/core/log/event';
import { AFTER, BEFORE, atMin, ev } from '../../support/events';

export { AFTER, BEFORE, atMin, ev };
export { stateOf } from '../../support/events';

export const T = '2026-05-01T10:00:00.000Z';

/** A farm PC (a parent device), a helper phone, and a helper phone allowed to record treatments. */
export const DEVICES: readonly LogEvent[] = [
  ev('device.set', { dev: 'pc', kind: 'pc' }, 'pc', '2026-01-01T00:00:00.000Z'),
  ev('device.set', { dev: 'h', kind: 'phone' }, 'h', '2026-01-01T00:00:01.000Z'),
  ev('device.set', { dev: 'ht', kind: 'phone' }, 'ht', '2026-01-01T00:00:02.000Z'),
  ev('device.set', { dev: 'ht', treat: true }, 'pc', '2026-01-01T00:00:03.000Z'),
];

/** Events made one minute apart from `start`, by one device. */
export function series(dev: string, start: string, ...items: [kind: string, data: Record<string, unknown>][]): LogEvent[] {
  return items.map(([kind, data], i) => ev(kind, data, dev, atMin(start, i)));
}

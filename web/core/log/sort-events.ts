import { sortNearlySorted } from '../../shared/sorted/nearly-sorted';
import type { LogEvent } from './event';

// A log is mostly in order, so most pairs are told apart by the first test.
function compareEvents(a: LogEvent, b: LogEvent): number {
  const x = a.at;
  const y = b.at;
  if (x < y) return -1;
  if (x > y) return 1;
  const i = a.id;
  const j = b.id;
  return i < j ? -1 : i > j ? 1 : 0;
}

/**
 * The events in replay order (by `at`, then `id`, as plain text); stable; the input is left as it is.
 * On a log of 400,000 events with a tenth of them late, sorting only the late ones and merging them
 * back in takes half the time of WebKit's own sort; Chromium's sort, which finds the runs in order
 * itself, is about a third quicker than this.
 */
export function sortEvents(events: readonly LogEvent[]): LogEvent[] {
  return sortNearlySorted(events, compareEvents);
}

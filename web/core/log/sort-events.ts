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
 * The engines' sort finds the runs already in order and merges only around the events that came
 * late, which a log mostly in order makes cheap; a merge of our own measured slower.
 */
export function sortEvents(events: readonly LogEvent[]): LogEvent[] {
  return events.slice().sort(compareEvents);
}

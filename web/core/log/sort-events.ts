import type { LogEvent } from './event';

function compareEvents(a: LogEvent, b: LogEvent): number {
  if (a.at !== b.at) return a.at < b.at ? -1 : 1;
  if (a.id !== b.id) return a.id < b.id ? -1 : 1;
  return 0;
}

/**
 * The events in replay order (by `at`, then `id`, as plain text); stable; the input is left as it is.
 * The engines' sort finds the runs already in order and merges only around the events that came
 * late, which a log mostly in order makes cheap; a merge of our own measured slower.
 */
export function sortEvents(events: readonly LogEvent[]): LogEvent[] {
  return events.slice().sort(compareEvents);
}

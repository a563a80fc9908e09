import type { LogEvent } from './event';

function compareEvents(a: LogEvent, b: LogEvent): number {
  if (a.at !== b.at) return a.at < b.at ? -1 : 1;
  if (a.id !== b.id) return a.id < b.id ? -1 : 1;
  return 0;
}

/**
 * The events in replay order (by `at`, then `id`, as plain text); stable; the input is left as it is.
 * A log is mostly in order already (only events merged from other devices arrive late), so the
 * events that keep the order are taken as they stand, only the others are sorted, and the two runs
 * are merged; equal events keep their input order.
 */
export function sortEvents(events: readonly LogEvent[]): LogEvent[] {
  /** Input positions of the events that keep the order, and of the late ones. */
  const inOrder: number[] = [];
  const late: number[] = [];
  let last: LogEvent | undefined;
  for (let i = 0; i < events.length; i++) {
    const ev = events[i]!;
    if (last === undefined || compareEvents(last, ev) <= 0) {
      inOrder.push(i);
      last = ev;
    } else {
      late.push(i);
    }
  }
  if (late.length === 0) return events.slice();
  late.sort((i, j) => compareEvents(events[i]!, events[j]!) || i - j);
  const out: LogEvent[] = [];
  let a = 0;
  let b = 0;
  while (a < inOrder.length && b < late.length) {
    const i = inOrder[a]!;
    const j = late[b]!;
    if ((compareEvents(events[i]!, events[j]!) || i - j) < 0) {
      out.push(events[i]!);
      a++;
    } else {
      out.push(events[j]!);
      b++;
    }
  }
  while (a < inOrder.length) out.push(events[inOrder[a++]!]!);
  while (b < late.length) out.push(events[late[b++]!]!);
  return out;
}

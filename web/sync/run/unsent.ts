// This device's events the relay hasn't had, kept up as the log grows: a run or a change looks only
// at the events added since it last looked, so a run with nothing new doesn't grow with the history.
import type { LogEvent } from '../../core/log/event';

/** An event is ours to push when this device or a farm sitter's report made it. */
export function oursToPush(ev: Pick<LogEvent, 'dev'>, device: string): boolean {
  return ev.dev === device || ev.dev.startsWith('sitter-');
}

interface Scan {
  log: readonly LogEvent[];
  upTo: number;
  sent: ReadonlySet<string>;
  device: string;
  pending: LogEvent[];
}

let scan: Scan | null = null;

/**
 * Our events in the log that aren't in `sent`, in log order. The same log (appended to in place)
 * is read on from where it was left; a rebuilt log, another set or another device reads it whole.
 */
export function unsentEvents(log: readonly LogEvent[], sent: ReadonlySet<string>, device: string): LogEvent[] {
  if (!scan || scan.log !== log || scan.sent !== sent || scan.device !== device || scan.upTo > log.length) {
    scan = { log, upTo: 0, sent, device, pending: [] };
  }
  for (let i = scan.upTo; i < log.length; i++) {
    const ev = log[i]!;
    if (oursToPush(ev, device) && !sent.has(ev.id)) scan.pending.push(ev);
  }
  scan.upTo = log.length;
  if (scan.pending.some((ev) => sent.has(ev.id))) scan.pending = scan.pending.filter((ev) => !sent.has(ev.id));
  return scan.pending.slice();
}

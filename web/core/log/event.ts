import { isRecord } from '../state/event-data';

export type EventData = Record<string, unknown>;

/** One change to the farm: one line of the record log. */
export interface LogEvent {
  id: string;
  at: string;
  dev: string;
  kind: string;
  data: EventData;
}

/**
 * The value as an event, or null when it is not one (not an object, or no
 * text id, kind and at). A device that is not text reads as "", data that
 * is not a record as an empty record.
 */
export function asLogEvent(value: unknown): LogEvent | null {
  if (!isRecord(value)) return null;
  if (typeof value.id !== 'string' || typeof value.kind !== 'string' || typeof value.at !== 'string') return null;
  if (typeof value.dev !== 'string') value.dev = '';
  if (!isRecord(value.data)) value.data = {};
  return value as unknown as LogEvent;
}

/** One event as a line of the record log, fields in their fixed order. */
export function eventLine(ev: LogEvent): string {
  return JSON.stringify({ id: ev.id, at: ev.at, dev: ev.dev, kind: ev.kind, data: ev.data });
}

export interface ParsedLog {
  events: LogEvent[];
  /** Lines that are not JSON, or JSON that is not an event. */
  unreadable: number;
}

/**
 * Reads the record log's text line by line; blank lines are passed over. A run of NUL bytes (left
 * where a write was cut off by a power failure; never part of a well-formed line) ends a line, so
 * only the line it damaged is lost, never the line written after it.
 */
export function parseLogText(logText: string): ParsedLog {
  const text = logText.includes('\0') ? logText.replace(/\0+/g, '\n') : logText;
  const events: LogEvent[] = [];
  let unreadable = 0;
  let start = 0;
  while (start < text.length) {
    let end = text.indexOf('\n', start);
    if (end < 0) end = text.length;
    const line = text.slice(start, end).trim();
    start = end + 1;
    if (!line) continue;
    let ev: LogEvent | null = null;
    try {
      ev = asLogEvent(JSON.parse(line));
    } catch {
      ev = null;
    }
    if (ev) events.push(ev);
    else unreadable++;
  }
  return { events, unreadable };
}

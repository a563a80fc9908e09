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

/** The event on one line; null when it is not one; undefined for a blank line. */
function readLine(line: string): LogEvent | null | undefined {
  try {
    return asLogEvent(JSON.parse(line));
  } catch {
    // JSON allows only its own white space around a value; other white space is trimmed too.
    const trimmed = line.trim();
    if (trimmed === '') return undefined;
    if (trimmed.length === line.length) return null;
    try {
      return asLogEvent(JSON.parse(trimmed));
    } catch {
      return null;
    }
  }
}

/**
 * Reads the record log's text line by line; blank lines are passed over. A run of NUL bytes (left
 * where a write was cut off by a power failure; never part of a well-formed line) ends a line, so
 * only the line it damaged is lost, never the line written after it. A line is counted as damaged
 * once, however many NUL runs cut it into pieces.
 */
export function parseLogText(text: string): ParsedLog {
  const events: LogEvent[] = [];
  let unreadable = 0;
  let start = 0;
  const zeroed = text.includes('\0');
  while (start < text.length) {
    let end = text.indexOf('\n', start);
    if (end < 0) end = text.length;
    if (end > start) {
      const line = text.slice(start, end);
      const pieces = zeroed && line.includes('\0') ? line.split(/\0+/) : [line];
      let damaged = false;
      for (const piece of pieces) {
        const ev = piece === '' ? undefined : readLine(piece);
        if (ev) events.push(ev);
        else if (ev === null) damaged = true;
      }
      if (damaged) unreadable++;
    }
    start = end + 1;
  }
  return { events, unreadable };
}

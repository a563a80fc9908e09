import type { EventData, LogEvent } from '../log/event';
import { asText, textOrNull } from '../state/event-data';
import type { NoteEntry } from '../state/types/notes';
import { mayChange } from './device-authority';

const MAX_NOTE = 2000;

function noteText(value: unknown): string {
  return asText(value).trim().slice(0, MAX_NOTE);
}

/**
 * Adds, changes or removes an entry of a record's note thread. A change
 * needs `allowed`, or the entry's own device within 24 hours of the entry.
 */
export function applyNoteLog(record: { log?: NoteEntry[] }, data: EventData, ev: LogEvent, allowed: boolean, firstNote: unknown): void {
  const log = (record.log ??= []);
  if (data.edit) {
    const index = log.findIndex((entry) => entry.id === data.edit);
    const entry = log[index];
    if (!entry || !mayChange(entry, ev.dev, allowed, ev.at)) return;
    if (data.removed) {
      log.splice(index, 1);
      return;
    }
    const text = noteText(data.note);
    if (text) log[index] = { ...entry, text, edited: ev.at };
    return;
  }
  const text = noteText(data.note) || noteText(data.text);
  if (!text || text === asText(firstNote).trim() || text === log[log.length - 1]?.text) return;
  log.push({ id: ev.id, at: ev.at, by: textOrNull(data.by), dev: ev.dev, text });
}

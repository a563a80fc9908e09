// Care reminders ticked off or snoozed, and the farm's alert lead times.
import { recordMaker } from '../../log/new-record';
import { isRestricted, ownWithin24h } from '../../authority/device-authority';
import type { EventData, LogEvent } from '../../log/event';
import type { AppState } from '../../state/app-state';
import { asText, textOrNull } from '../../state/event-data';

const MAX_LEAD_TIMES = 3;

function markDone(state: AppState, data: EventData, ev: LogEvent): void {
  const key = asText(data.key);
  if (!key) return;
  state.done.set(key, { key, date: asText(data.date), due: textOrNull(data.due), note: asText(data.note), by: ev.dev, at: ev.at });
  state.snooze.delete(key);
}

function undoDone(state: AppState, data: EventData, ev: LogEvent): void {
  const key = asText(data.key);
  const done = state.done.get(key);
  if (!done || (isRestricted(state, ev) && !ownWithin24h(done.by, done.at, ev))) return;
  state.done.delete(key);
}

function snooze(state: AppState, data: EventData): void {
  const key = asText(data.key);
  if (key) state.snooze.set(key, asText(data.until));
}

function setAlertLeadTimes(state: AppState, data: EventData): void {
  const key = asText(data.key);
  if (!key) return;
  if (Array.isArray(data.offsets)) state.alertSet.set(key, data.offsets.slice(0, MAX_LEAD_TIMES).map(asText));
  else state.alertSet.delete(key);
}

export const taskKinds = {
  'task.done': markDone,
  'task.undo': undoDone,
  'task.snooze': snooze,
  'alert.set': setAlertLeadTimes,
};

/** A reminder marked done on `date`; `due` is the day it was due, null when it had none. */
export const taskDone = recordMaker<{ key: string; date: string; due: string | null }>('task.done');
export const taskUndo = recordMaker<{ key: string }>('task.undo');
/** A reminder kept out of the lists until `until`. */
export const taskSnooze = recordMaker<{ key: string; until: string }>('task.snooze');
/** A key's own alert lead codes (at most 3), or null to go back to the farm's defaults. */
export const alertSet = recordMaker<{ key: string; offsets: string[] | null }>('alert.set');

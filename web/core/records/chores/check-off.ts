// A chore's completion on a day: check-off, its note, and taking it back.
import { isRestricted } from '../../authority/device-authority';
import { applyNoteLog } from '../../authority/note-log';
import type { EventData, LogEvent } from '../../log/event';
import type { AppState } from '../../state/app-state';
import { asText, cutText, textOrNull } from '../../state/event-data';
import type { ChoreBack, ChoreDone } from '../../state/types/chores';
import { notePicture } from '../pictures/picture-refs';
import { removeDayEntries } from './day-entries';
import { choreDayKey } from './day-key';
import { recordMaker } from '../../log/new-record';

/** A chore's check-off on its due day; `at` is the moment it was done. */
export type ChoreDoneData = Omit<ChoreDone, 'dev'>;

export const choreDone = recordMaker<ChoreDoneData>('chore.done');

function checkOff(state: AppState, data: EventData, ev: LogEvent): void {
  const key = choreDayKey(data.cid, data.date);
  if (key === null || state.choreDone.has(key)) return;
  const done: ChoreDone = {
    cid: asText(data.cid),
    date: asText(data.date),
    at: asText(data.at) || ev.at,
    by: textOrNull(data.by),
    photo: textOrNull(data.photo),
    note: asText(data.note),
    dev: ev.dev,
  };
  state.choreDone.set(key, done);
  notePicture(state, done.photo, 'choreDone', key);
  const back = state.backOpen.get(key);
  if (back) {
    back.redoneAt = done.at;
    state.backOpen.delete(key);
  }
}

function noteCheckOff(state: AppState, data: EventData, ev: LogEvent): void {
  const key = choreDayKey(data.cid, data.date);
  const done = key === null ? undefined : state.choreDone.get(key);
  if (!done) return;
  if (!done.note && !done.log?.length && !data.edit) {
    done.note = cutText(data.note, 500);
    return;
  }
  applyNoteLog(done, data, ev, !isRestricted(state, ev), done.note);
}

function sendBack(state: AppState, data: EventData, ev: LogEvent, done: ChoreDone, key: string): void {
  const back: ChoreBack = {
    id: ev.id,
    cid: done.cid,
    date: done.date,
    at: ev.at,
    by: textOrNull(data.by),
    to: done.by ?? textOrNull(data.to),
    reason: cutText(data.reason, 300),
    photo: done.photo,
    doneAt: done.at,
    redoneAt: null,
    note: done.note,
  };
  state.choreBacks.push(back);
  state.backOpen.set(key, back);
  notePicture(state, back.photo, 'choreBack', String(state.choreBacks.length - 1));
}

/**
 * Takes back a day's completion, with the eggs, milk and feed counted with
 * it. A helper device may take back only its own completion; on a day with
 * no completion it removes only the entries it wrote itself.
 */
function takeBack(state: AppState, data: EventData, ev: LogEvent): void {
  const key = choreDayKey(data.cid, data.date);
  if (key === null) return;
  const done = state.choreDone.get(key);
  const restricted = isRestricted(state, ev);
  if (restricted && (data.back || (done && done.dev !== ev.dev))) return;
  if (data.back && done) sendBack(state, data, ev, done, key);
  state.choreDone.delete(key);
  // A helper taking back a day with no completion takes only the entries its own device wrote.
  const writtenBy = restricted && !done ? ev.dev : null;
  removeDayEntries(state.eggs, key, writtenBy);
  removeDayEntries(state.milk, key, writtenBy);
  removeDayEntries(state.feedLogs, key, writtenBy);
  removeDayEntries(state.feedBags, key, writtenBy);
}

export const checkOffKinds = {
  'chore.done': checkOff,
  'chore.note': noteCheckOff,
  'chore.undo': takeBack,
};

/** A note on a day's completion: the first fills its note, later ones (or `edit` changes) go in its log. */
export const choreNote = recordMaker<{ cid: string; date: string; note: string; by?: string | null; edit?: string; removed?: true }>('chore.note');
/** Takes a day's completion back (with its eggs, milk and feed); `back` sends it back with a reason. */
export const choreUndo = recordMaker<{ cid: string; date: string; back?: true; by?: string | null; to?: string | null; reason?: string }>('chore.undo');

// A parent's marks on a chore's day (excuse, cheer) and the done-by times of a date.
import type { EventData, LogEvent } from '../../log/event';
import type { AppState } from '../../state/app-state';
import { asText, cutText, isRecord, textItems, textOrNull } from '../../state/event-data';
import type { DoneBy } from '../../state/types/chores';
import { choreDayKey } from './day-key';
import { recordMaker } from '../../log/new-record';

const TIME_RE = /^\d\d:\d\d$/;
const SLOTS = ['am', 'mid', 'pm', 'any'] as const;

function isTime(value: unknown): value is string {
  return typeof value === 'string' && TIME_RE.test(value);
}

function excuse(state: AppState, data: EventData, ev: LogEvent): void {
  const key = choreDayKey(data.cid, data.date);
  if (key === null) return;
  if (data.undo) state.choreSkip.delete(key);
  else state.choreSkip.set(key, { by: textOrNull(data.by), at: ev.at });
}

function setDoneBy(state: AppState, data: EventData, ev: LogEvent): void {
  const date = asText(data.date);
  if (!date) return;
  if (data.undo || !isTime(data.time)) {
    state.doneBy.delete(date);
    return;
  }
  const record: DoneBy = {
    date,
    time: data.time,
    pids: textItems(data.pids),
    by: textOrNull(data.by),
    note: cutText(data.note, 300),
    at: ev.at,
  };
  const given = isRecord(data.slots) ? data.slots : {};
  const slots: NonNullable<DoneBy['slots']> = {};
  for (const slot of SLOTS) {
    const time = given[slot];
    if (isTime(time)) slots[slot] = time;
  }
  if (Object.keys(slots).length > 0) record.slots = slots;
  state.doneBy.set(date, record);
}

function cheer(state: AppState, data: EventData, ev: LogEvent): void {
  const key = choreDayKey(data.cid, data.date);
  if (key === null) return;
  if (data.undo) {
    state.cheers.delete(key);
    return;
  }
  state.cheers.set(key, {
    cid: asText(data.cid),
    date: asText(data.date),
    to: textOrNull(data.to),
    by: textOrNull(data.by),
    msg: cutText(data.msg, 200) || '👍',
    at: ev.at,
  });
}

export const dayMarkKinds = {
  'chore.skip': excuse,
  'chore.doneby': setDoneBy,
  'chore.cheer': cheer,
};

/** Excuses a chore's day, or takes the excuse back with `undo`. */
export const choreSkip = recordMaker<{ cid: string; date: string; by: string | null } | { cid: string; date: string; undo: true }>('chore.skip');

/** Moves today's chores to other times (`label` is the record's words for the other devices), or takes that off. */
export const choreDoneBy = recordMaker<{
  date: string; time: string; slots: Partial<Record<'am' | 'mid' | 'pm' | 'any', string>>; pids: string[]; by: string | null; note: string;
  label: string;
} | { date: string; undo: true }>('chore.doneby');

/** A parent's cheer on a check-off, or its taking back. */
export const choreCheer = recordMaker<{ cid: string; date: string; to: string | null; by: string | null; msg: string } | { cid: string; date: string; undo: true }>('chore.cheer');

// Ticked steps of a chore's day and the step timers.
import { isRestricted } from '../../authority/device-authority';
import type { EventData, LogEvent } from '../../log/event';
import type { AppState } from '../../state/app-state';
import { asText, cutText, textOrNull, toNumber } from '../../state/event-data';
import type { ChoreTimer } from '../../state/types/chores';
import { notePicture } from '../pictures/picture-refs';
import { choreDayKey } from './day-key';
import { recordMaker } from '../../log/new-record';

/** Timer ends before this are not times of this program. */
const EARLIEST_END_MS = 1_600_000_000_000;
/** A timer may end at most the longest step timer plus a day after it is started. */
const LATEST_END_AFTER_MS = (721 * 60 + 24 * 3600) * 1000;

function tickStep(state: AppState, data: EventData, ev: LogEvent): void {
  const key = choreDayKey(data.cid, data.date);
  const sid = asText(data.sid);
  if (key === null || !sid) return;
  const ticks = state.choreSteps.get(key);
  if (data.done === false) {
    const tick = ticks?.get(sid);
    if (!ticks || !tick || (tick.dev !== ev.dev && isRestricted(state, ev))) return;
    ticks.delete(sid);
    if (ticks.size === 0) state.choreSteps.delete(key);
    return;
  }
  if (ticks?.has(sid)) return;
  const tick = { by: textOrNull(data.by), at: asText(data.at) || ev.at, dev: ev.dev, photo: textOrNull(data.photo) };
  if (ticks) ticks.set(sid, tick);
  else state.choreSteps.set(key, new Map<string, typeof tick>().set(sid, tick));
  notePicture(state, tick.photo, 'choreSteps', key);
}

function runTimer(state: AppState, data: EventData, ev: LogEvent): void {
  const day = choreDayKey(data.cid, data.date);
  const sid = asText(data.sid);
  if (day === null || !sid) return;
  const key = `${day}|${sid}`;
  const stored = state.choreTimers.get(key);
  if (data.stop === 'done' || data.stop === 'cancel') {
    if (stored && !stored.stop) stored.stop = { why: data.stop, by: textOrNull(data.by), at: ev.at, dev: ev.dev };
    return;
  }
  const end = toNumber(data.end);
  if (!(end > EARLIEST_END_MS && end <= Date.parse(ev.at) + LATEST_END_AFTER_MS)) return;
  const running = stored && !stored.stop ? stored : undefined;
  const timer: ChoreTimer = {
    cid: asText(data.cid),
    date: asText(data.date),
    sid,
    end,
    msg: cutText(data.msg, 140),
    by: running ? running.by : textOrNull(data.by),
    dev: running ? running.dev : ev.dev,
    at: running ? running.at : ev.at,
    next: textOrNull(data.next) ?? stored?.next ?? null,
  };
  state.choreTimers.set(key, timer);
}

export const stepTimerKinds = {
  'chore.step': tickStep,
  'chore.timer': runTimer,
};

/** Ticks a step of a chore's day, or unticks it with `done: false`. */
export const choreStep = recordMaker<
  { cid: string; date: string; sid: string; by: string | null; photo?: string } | { cid: string; date: string; sid: string; done: false }
>('chore.step');
/** Starts or extends a step timer (`end` in ms on the app clock), or stops it. */
export const choreTimer = recordMaker<
  | { cid: string; date: string; sid: string; end: number; msg: string; by: string | null; next: string | null }
  | { cid: string; date: string; sid: string; stop: 'done' | 'cancel'; by: string | null }
>('chore.timer');

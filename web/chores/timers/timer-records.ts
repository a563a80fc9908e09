// The records of step ticks and their timers. A tick and the timer it starts (an untick and the
// cancel of its timer) are one user action: they are built together and go in one append.
import type { NewRecord } from '../../core/log/new-record';
import { choreStep, choreTimer } from '../../core/records/chores/steps-timers';
import type { Chore, ChoreStep, ChoreTimer } from '../../core/state/types/chores';
import { nextStep, timerMessage } from '../steps/steps';

export const EXTEND_MINUTES = 5;

/** The start of the step's timer, ending `mins` minutes from now; null for a step without a timer. */
export function timerStartRecord(chore: Chore, step: ChoreStep, date: string, by: string | null, now: number): NewRecord | null {
  if (!step.timer) return null;
  return choreTimer({
    cid: chore.cid, date, sid: step.id, end: now + step.timer.mins * 60_000, msg: timerMessage(chore, step), by,
    next: nextStep(chore, step.id)?.id ?? null,
  });
}

/** The tick of a step, and the start of its timer when it has one. */
export function tickRecords(chore: Chore, step: ChoreStep, date: string, by: string | null, photo: string | null, now: number): NewRecord[] {
  const tick = choreStep({ cid: chore.cid, date, sid: step.id, by, ...(photo ? { photo } : {}) });
  const start = timerStartRecord(chore, step, date, by, now);
  return start ? [tick, start] : [tick];
}

/** The untick of a step, and the cancel of its timer while that runs. */
export function untickRecords(cid: string, date: string, sid: string, timerRunning: boolean, by: string | null): NewRecord[] {
  const untick = choreStep({ cid, date, sid, done: false });
  return timerRunning ? [untick, choreTimer({ cid, date, sid, stop: 'cancel', by })] : [untick];
}

/** The timer's new end: `minutes` more from its end, or from now when it has passed. */
export function extendRecord(timer: ChoreTimer, now: number, minutes = EXTEND_MINUTES): NewRecord {
  return choreTimer({
    cid: timer.cid, date: timer.date, sid: timer.sid, end: Math.max(now, timer.end) + minutes * 60_000, msg: timer.msg,
    by: timer.by, next: timer.next,
  });
}

export function stopRecord(timer: ChoreTimer, why: 'done' | 'cancel', by: string | null): NewRecord {
  return choreTimer({ cid: timer.cid, date: timer.date, sid: timer.sid, stop: why, by });
}

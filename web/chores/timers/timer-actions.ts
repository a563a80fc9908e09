// What the timer buttons do: start, five more minutes, stop, done.
import { clockNow } from '../../core/clock';
import type { NewRecord } from '../../core/log/new-record';
import { currentPerson } from '../../core/kit/notes';
import { toast } from '../../core/kit/toast';
import type { Chore, ChoreStep, ChoreTimer } from '../../core/state/types/chores';
import { appendEvents } from '../../core/store/records';
import { EXTEND_MINUTES, extendRecord, stopRecord, timerStartRecord } from './timer-records';
import { timerRingWarning } from '../phone-alarms/timer-start-check';

/** "⏱ 10 min timer started", or "1 h" for whole hours; with a note for count-down only chores. */
export function timerStartedText(chore: Chore, mins: number): string {
  const length = mins % 60 === 0 ? `${mins / 60} h` : `${mins} min`;
  return `⏱ ${length} timer started${chore.timerOff ? ' (No alarm for this chore)' : ''}`;
}

/**
 * Starts the step's timer, in one append with `together` (the tick that starts it).
 * Without a timer only `together` is written.
 */
export async function startStepTimer(chore: Chore, step: ChoreStep, date: string, by: string | null, together: NewRecord[] = []): Promise<void> {
  const start = timerStartRecord(chore, step, date, by, clockNow());
  const records = start ? [...together, start] : together;
  if (records.length > 0) await appendEvents(...records);
  if (start && step.timer) toast(timerStartedText(chore, step.timer.mins) + await timerRingWarning(chore));
}

export async function extendTimer(timer: ChoreTimer, minutes = EXTEND_MINUTES): Promise<void> {
  await appendEvents(extendRecord(timer, clockNow(), minutes));
  toast(`⏱ +${minutes} min`);
}

export async function stopTimer(timer: ChoreTimer): Promise<void> {
  await appendEvents(stopRecord(timer, 'cancel', currentPerson()));
  toast('⏱ Timer stopped');
}

export async function timerDone(timer: ChoreTimer): Promise<void> {
  await appendEvents(stopRecord(timer, 'done', currentPerson() ?? timer.by));
  toast('✓ Done - Alarm off');
}

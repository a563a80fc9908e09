// The step timers that still count: not stopped, ended less than a day ago, chore and tick still there.
import { firstIndex } from '../../shared/sorted/first-index';
import type { AppState } from '../../core/state/app-state';
import { perState } from '../../core/state/per-state';
import type { ChoreTimer } from '../../core/state/types/chores';

/** A timer stays in the lists for a day after its end, unless stopped. */
export const TIMER_SHOWN_MS = 24 * 3600 * 1000;

export interface RunningTimer extends ChoreTimer {
  key: string;
  /** The chore's title. */
  title: string;
  /** The step's text. */
  step: string;
  /** Its end is reached. */
  due: boolean;
  /** Ms to its end, at least 0. */
  left: number;
  /** It rings when due (the chore's timers are not count-down only). */
  ring: boolean;
}

interface TimerIndex {
  keys: string[];
  ends: number[];
}

/**
 * Every timer key in ascending end, so a tick finds the recent ones without visiting old ones. Only a
 * timer record adds a timer or moves its end; its stop is read from the state as it is asked.
 */
const timersByEnd = perState((state: AppState): TimerIndex => {
  const sorted = [...state.choreTimers].sort((a, b) => a[1].end - b[1].end);
  return { keys: sorted.map(([k]) => k), ends: sorted.map(([, t]) => t.end) };
}, { changedBy: ['chore.timer'] });

function firstEndAbove(ends: readonly number[], limit: number): number {
  return firstIndex(ends, (end) => end <= limit);
}

export function runningTimers(state: AppState, now: number): RunningTimer[] {
  const { keys, ends } = timersByEnd(state);
  const out: RunningTimer[] = [];
  for (let i = firstEndAbove(ends, now - TIMER_SHOWN_MS); i < keys.length; i++) {
    const key = keys[i]!;
    const timer = state.choreTimers.get(key);
    if (!timer || timer.stop) continue;
    const chore = state.chores.get(timer.cid);
    if (!chore || chore.gone) continue;
    if (!state.choreSteps.get(`${timer.cid}|${timer.date}`)?.has(timer.sid)) continue;
    const step = chore.steps?.find((s) => s.id === timer.sid);
    out.push({
      ...timer,
      key,
      title: chore.title,
      step: step?.text ?? '',
      due: now >= timer.end,
      left: Math.max(0, timer.end - now),
      ring: !chore.timerOff,
    });
  }
  return out;
}

/** The running timers of one chore's day. */
export function dayTimers(state: AppState, cid: string, date: string, now: number): RunningTimer[] {
  return runningTimers(state, now).filter((t) => t.cid === cid && t.date === date);
}

// The start-up service of step timers: the bar on every change and the one-second tick.
import { onChange } from '../../core/store/records';
import type { AppState } from '../../core/state/app-state';
import { timerBar } from './timer-bar';
import { tickTimers } from './tick';
import { startAlarmHandOver } from '../phone-alarms/hand-over';

const TICK_MS = 1000;
let started = false;

export function startChoreTimers(state: () => AppState): void {
  if (started) return;
  started = true;
  timerBar(state);
  onChange(() => timerBar(state));
  setInterval(() => tickTimers(state), TICK_MS);
  startAlarmHandOver();
}

// The list of timer alarms handed to the phone shell: every timer that rings here, at the phone's own clock.
import type { AppState } from '../../core/state/app-state';
import { ringsHere, type TimerPlace } from '../timers/rings-here';
import { runningTimers } from '../timers/running';

/** Timers ended this long ago are still named, so the shell can cancel their alarms. */
export const KNOWN_TIMER_MS = 36 * 3_600_000;
const DEFAULT_REPEAT_MINUTES = 5;

export interface PhoneAlarm {
  key: string;
  at: number;
  title: string;
  body: string;
  next: string;
}

export interface PhoneAlarmList {
  rep: number;
  sound: string;
  list: PhoneAlarm[];
  known: string[];
}

/**
 * `appNow` is the app clock, `deviceNow` the phone's own: an alarm set on the phone's clock rings at
 * the timer's end less the difference.
 */
export function alarmListOf(state: AppState, place: TimerPlace & { prefs: { timerRepeat?: number; timerSound?: string } },
  appNow: number, deviceNow: number): PhoneAlarmList {
  const skew = appNow - deviceNow;
  const list: PhoneAlarm[] = [];
  for (const timer of runningTimers(state, appNow)) {
    if (!ringsHere(timer, place)) continue;
    const starter = timer.by ? state.people.get(timer.by)?.name : undefined;
    list.push({
      key: timer.key, at: Math.round(timer.end - skew), title: `⏰ ${timer.msg}`,
      body: [timer.title, starter ? `started by ${starter}` : ''].filter(Boolean).join(' · '), next: timer.next ?? '',
    });
  }
  const known: string[] = [];
  for (const [key, timer] of state.choreTimers) if (timer.end > appNow - KNOWN_TIMER_MS) known.push(key);
  const repeat = place.prefs.timerRepeat;
  return {
    rep: typeof repeat === 'number' && Number.isFinite(repeat) && repeat >= 0 ? repeat : DEFAULT_REPEAT_MINUTES,
    sound: place.prefs.timerSound || 'alarm', list, known,
  };
}

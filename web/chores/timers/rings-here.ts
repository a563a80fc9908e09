// Where timers show and where a due one rings.
import { isParentMode } from '../../core/authority/parent-mode';
import { isDesktop } from '../../core/bridge';
import { devicePrefs, type DevicePrefs } from '../../core/store/device-prefs';
import { deviceId } from '../../core/store/records';
import type { RunningTimer } from './running';

export interface TimerPlace {
  prefs: Pick<DevicePrefs, 'timerAlarm' | 'timerOnPC'>;
  /** The desktop host (not a phone, not a plain browser). */
  desktop: boolean;
  deviceId: string;
  parentMode: boolean;
}

export function thisPlace(): TimerPlace {
  return { prefs: devicePrefs(), desktop: isDesktop, deviceId: deviceId(), parentMode: isParentMode() };
}

/** Timers show on phones and in browsers, and on the desktop unless switched off there. */
export function timersShowHere(place: TimerPlace = thisPlace()): boolean {
  return !(place.desktop && place.prefs.timerOnPC === 'off');
}

/** A due timer rings on the device that started it and on parent devices, unless alarms are off here. */
export function ringsHere(timer: Pick<RunningTimer, 'ring' | 'dev'>, place: TimerPlace = thisPlace()): boolean {
  return place.prefs.timerAlarm !== 'off' && timer.ring && timersShowHere(place) && (timer.dev === place.deviceId || place.parentMode);
}

// What this device offers: parent-only buttons and forms test parent mode.
import type { AppState } from '../state/app-state';
import { devicePrefs } from '../store/device-prefs';
import { appState, deviceId } from '../store/records';
import { isParentDevice } from './device-authority';

/** This device is a parent device and kids mode is off on it. */
export function isParentMode(state: AppState = appState): boolean {
  return isParentDevice(state, deviceId()) && !devicePrefs().youth;
}

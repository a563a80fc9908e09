import { isParentDevice } from '../authority/device-authority';
import { devicePrefs } from './device-prefs';
import { appState, deviceId } from './records';

/** This device is a parent device and kids mode is off. */
export function isParentMode(): boolean {
  return isParentDevice(appState, deviceId()) && !devicePrefs().youth;
}

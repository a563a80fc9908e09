// Which device keeps which pictures in full: keepers (the PC and parent phones) every picture;
// other devices the farm map and the pictures of their own person's records.
import { isParentDevice } from '../../core/authority/device-authority';
import { isWebCopy } from '../../core/bridge';
import type { AppState } from '../../core/state/app-state';
import { devicePrefs } from '../../core/store/device-prefs';
import { appState, deviceId } from '../../core/store/records';

const PICTURE_IDS_IN_TEXT = /"(p[A-Za-z0-9-]{8,})"/g;
const PERSON_FIELDS = ['by', 'pid', 'owner', 'who'] as const;

/** This device keeps every picture in full: not in kids mode, not the browser copy, a parent device. */
export function isKeeper(state: AppState = appState): boolean {
  return !devicePrefs().youth && !isWebCopy && isParentDevice(state, deviceId());
}

/** The person this device is for: its own setting, else its entry in the device list. */
function devicePerson(state: AppState): string | null {
  const own = devicePrefs().person;
  if (own) return own;
  return state.devices.get(deviceId())?.pid ?? null;
}

function mentions(data: Record<string, unknown>, pid: string): boolean {
  for (const field of PERSON_FIELDS) if (data[field] === pid) return true;
  return Array.isArray(data.pids) && data.pids.includes(pid);
}

/** The pictures a device that isn't a keeper holds in full: the farm map and its person's records' pictures. */
export function keptHere(state: AppState = appState): Set<string> {
  const kept = new Set<string>();
  const map = state.farm.mapPhoto;
  if (typeof map === 'string' && map) kept.add(map);
  const pid = devicePerson(state);
  if (!pid) return kept;
  for (const ev of state.log) {
    if (!mentions(ev.data, pid)) continue;
    for (const m of JSON.stringify(ev.data).matchAll(PICTURE_IDS_IN_TEXT)) kept.add(m[1]!);
  }
  return kept;
}

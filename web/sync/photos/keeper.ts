// Which device keeps which pictures in full: keepers (the PC and parent phones) every picture;
// other devices the farm map and the pictures of their own person's animals, check-offs and money entries.
import { isParentDevice } from '../../core/authority/device-authority';
import { isWebCopy } from '../../core/bridge';
import type { AppState } from '../../core/state/app-state';
import type { Unit } from '../../core/state/unit-types';
import { devicePrefs } from '../../core/store/device-prefs';
import { appState, deviceId } from '../../core/store/records';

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

function addUnitPictures(kept: Set<string>, unit: Unit): void {
  for (const id of [unit.photo, unit.idPhoto, unit.idPhoto2]) if (id) kept.add(id);
  for (const g of unit.gallery) if (g.id) kept.add(g.id);
  for (const h of unit.health) for (const id of h.photos) if (id) kept.add(id);
}

/**
 * The pictures a device that isn't a keeper holds in full: the farm map, and for the device's person every
 * picture of the animals the person owns or names in record-book activities or money entries, the photos of
 * the person's chore check-offs and of the person's money entries.
 */
export function keptHere(state: AppState = appState): Set<string> {
  const kept = new Set<string>();
  const map = state.farm.mapPhoto;
  if (typeof map === 'string' && map) kept.add(map);
  const pid = devicePerson(state);
  if (!pid) return kept;
  const animals = new Set<string>();
  for (const unit of state.units.values()) if (unit.owner === pid) animals.add(unit.uid);
  for (const a of state.activities.values()) if (a.pid === pid && a.uid) animals.add(a.uid);
  for (const m of state.money.values()) {
    if (m.pid !== pid) continue;
    if (m.uid) animals.add(m.uid);
    if (m.photo) kept.add(m.photo);
  }
  for (const uid of animals) {
    const unit = state.units.get(uid);
    if (unit) addUnitPictures(kept, unit);
  }
  for (const done of state.choreDone.values()) if (done.by === pid && done.photo) kept.add(done.photo);
  return kept;
}

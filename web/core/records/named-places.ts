// A place typed on an animal, a chore, a problem report or a machine becomes one of the farm's own
// places, so it stays on the list (and keeps its outline on the map) after whatever named it moves
// away, until a parent removes it.
import { isRestricted } from '../authority/device-authority';
import type { LogEvent } from '../log/event';
import type { AppState } from '../state/app-state';
import { textItems } from '../state/event-data';
import { cleanPlacePath } from './pastures/place-path';

/** The lower-cased keys of a `locations` list, built once per list. */
const keysOf = new WeakMap<string[], Set<string>>();

function placeKeys(list: string[]): Set<string> {
  let keys = keysOf.get(list);
  if (!keys) {
    keys = new Set(textItems(list).map((p) => cleanPlacePath(p).toLowerCase()));
    keysOf.set(list, keys);
  }
  return keys;
}

/**
 * Adds the place to the farm's `locations` when no form of it is there yet (removed places stay
 * removed). A device that may not set up places adds none: its events only name places already kept.
 */
export function keepNamedPlace(state: AppState, ev: LogEvent, raw: unknown): void {
  const path = cleanPlacePath(raw);
  if (path === '' || isRestricted(state, ev)) return;
  const farm = state.farm;
  if (!Array.isArray(farm.locations)) farm.locations = [];
  const keys = placeKeys(farm.locations);
  const key = path.toLowerCase();
  if (keys.has(key)) return;
  farm.locations.push(path);
  keys.add(key);
}

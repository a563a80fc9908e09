// The records of moving units to a place: a unit.edit per unit that changes place, after a farm.set
// that adds a new place to the farm's list.
import type { NewRecord } from '../core/log/new-record';
import { unitEdit } from '../core/records/animals/unit-records';
import { farmSet } from '../core/records/farm-settings';
import type { AppState } from '../core/state/app-state';
import { textItems } from '../core/state/event-data';
import type { Unit } from '../core/state/unit-types';
import { placeList, samePlace } from '../core/queries/place-list';

export function moveEvents(state: AppState, units: readonly Unit[], target: string, date: string): NewRecord[] {
  const evs: NewRecord[] = units
    .filter((u) => !samePlace(u.location, target))
    .map((u) => unitEdit({ uid: u.uid, fields: { location: target }, moveDate: date }));
  const own = textItems(state.farm.locations);
  if (evs.length > 0 && !own.some((p) => samePlace(p, target))) evs.unshift(farmSet({ locations: [...own, target] }));
  return evs;
}

/** A device that may not add places moves only to one already on the list. */
export function isKnownPlace(state: AppState, target: string): boolean {
  return placeList(state).some((p) => samePlace(p, target));
}

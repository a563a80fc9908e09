// The records of the Locations card's actions: adding places, a set inside a place, renaming,
// removing and bringing back. Each returns the events of one action, or the words of a refusal.
import type { NewRecord } from '../core/log/new-record';
import { unitEdit } from '../core/records/animals/unit-records';
import { choreSet } from '../core/records/chores/chore-set';
import { farmSet } from '../core/records/farm-settings';
import { paddockRename } from '../core/records/pastures/paddocks';
import { isActive } from '../core/queries/units';
import type { AppState } from '../core/state/app-state';
import type { MapArea } from '../core/state/farm-settings';
import { textItems } from '../core/state/event-data';
import { pathRenamer } from '../core/records/pastures/place-path';
import { animalsAt, isInside, isRemovedPlace, leafName, MAX_DEPTH, normPath, parentPath, PATH_SEP, pathDepth, placeList, samePlace } from '../core/queries/place-list';

export interface Refusal {
  title: string;
  text: string;
  /** A toast rather than a notice. */
  toast?: boolean;
}

export interface PlaceEdit {
  evs: NewRecord[];
  toast: string;
}

const without = (list: readonly string[], paths: readonly string[]): string[] =>
  list.filter((p) => !paths.some((q) => samePlace(p, q)));

function isListed(state: AppState, path: string): boolean {
  return textItems(state.farm.locations).some((p) => samePlace(p, path)) && !isRemovedPlace(state, path);
}

/** "+ Add": a new top-level place, or a removed one typed again. */
export function addPlace(state: AppState, typed: string): PlaceEdit | Refusal | null {
  const name = normPath(typed);
  if (name === '') return null;
  if (name.includes('›')) return { title: 'Use + Inside', text: 'To put a place inside another, press + Inside on that place.' };
  if (isListed(state, name)) return { title: '', text: `${name} is already there`, toast: true };
  const locations = [...without(textItems(state.farm.locations), [name]), name];
  return { evs: [farmSet({ locations, locOff: without(textItems(state.farm.locOff), [name]) })], toast: `📍 ${name} added` };
}

export interface InsideForm {
  type: string;
  set: boolean;
  name: string;
  from: string;
  to: string;
}

const WHOLE = /^\d+$/;

/** The names a "+ Inside" form makes, or the refusal of what was typed. */
export function insideNames(form: InsideForm, place: string): string[] | Refusal {
  const name = normPath(form.name);
  if (!form.set) {
    if (name === '' || name.includes('›')) return { title: 'Name', text: 'Type a name, like Stall 1.' };
    return [name];
  }
  const from = form.from.trim();
  const to = form.to.trim();
  const a = Number(from);
  const b = Number(to);
  // A name holding "›" would nest the set deeper than the place allows.
  const tooDeep = name.includes('›') && pathDepth(place) + pathDepth(name) > MAX_DEPTH;
  if (name === '' || tooDeep || !WHOLE.test(from) || !WHOLE.test(to) || b < a || b - a > 99) {
    return { title: 'The set', text: 'Type a name and numbers like 1 to 12 (up to 100).' };
  }
  const names: string[] = [];
  for (let n = a; n <= b; n++) names.push(`${name} ${n}`);
  return names;
}

/** "+ Inside": the new places under the place, typed as the chosen kind. */
export function addInside(state: AppState, place: string, form: InsideForm): PlaceEdit | Refusal {
  const names = insideNames(form, place);
  if (!Array.isArray(names)) return names;
  const parent = normPath(place);
  const paths = names.map((n) => normPath(`${parent}${PATH_SEP}${n}`)).filter((p) => !isListed(state, p));
  if (paths.length === 0) return { title: 'Already there', text: 'Those are already on the list.' };
  const own = textItems(state.farm.locations);
  const locations = without(own, paths);
  if (!own.some((p) => samePlace(p, parent))) locations.push(parent);
  locations.push(...paths);
  const locTypes = Object.fromEntries([...Object.entries(state.farm.locTypes ?? {}), ...paths.map((p) => [p, form.type])]);
  const leaf = leafName(parent);
  const toast = paths.length === 1 ? `📍 ${leafName(paths[0])} added inside ${leaf}` : `📍 ${paths.length} added inside ${leaf}`;
  return { evs: [farmSet({ locations, locTypes, locOff: without(textItems(state.farm.locOff), paths) })], toast };
}

/** Places of the list inside the place (the place itself left out). */
export function innerPlaces(state: AppState, place: string): string[] {
  return placeList(state).filter((p) => isInside(p, place) && !samePlace(p, place));
}

/** Renaming: every record at or inside the place moves to the new name, in one batch. */
export function renamePlace(state: AppState, place: string, typed: string): PlaceEdit | null {
  const name = normPath(typed);
  if (name === '' || name.includes('›')) return null;
  const old = normPath(place);
  const parent = parentPath(old);
  const next = parent ? `${parent}${PATH_SEP}${name}` : name;
  if (samePlace(next, old)) return null;
  const rename = pathRenamer(old, next);
  const map = (p: string): string => rename(normPath(p)) ?? p;
  const farm = state.farm;
  const locTypes = Object.fromEntries(Object.entries(farm.locTypes ?? {}).map(([key, type]) => [map(key), type]));
  const evs: NewRecord[] = [farmSet({ locations: textItems(farm.locations).map(map), locTypes, locOff: textItems(farm.locOff).map(map) })];
  for (const unit of state.units.values()) {
    if (isActive(unit) && unit.location && isInside(unit.location, old)) evs.push(unitEdit({ uid: unit.uid, fields: { location: map(unit.location) } }));
  }
  for (const chore of state.chores.values()) {
    const loc = typeof chore.loc === 'string' ? chore.loc : '';
    if (loc && isInside(loc, old)) evs.push(choreSet({ cid: chore.cid, loc: map(loc) }));
  }
  const areas = Array.isArray(farm.mapAreas) ? farm.mapAreas : [];
  const areaAt = (a: MapArea): string | null => (typeof a.loc === 'string' && isInside(a.loc, old) ? a.loc : null);
  if (areas.some((a) => areaAt(a) !== null)) {
    const mapAreas: MapArea[] = areas.map((a) => {
      const loc = areaAt(a);
      return loc === null ? a : { ...a, loc: map(loc) };
    });
    evs.push(farmSet({ mapAreas }));
  }
  const pasture = (loc: string): boolean => isInside(loc, old);
  if (
    [...state.paddocks.values()].some((p) => pasture(p.loc)) ||
    [...state.grazes.values()].some((g) => pasture(g.loc)) ||
    [...state.grassChecks.values()].some((c) => pasture(c.loc)) ||
    [...state.problems.values()].some((p) => pasture(p.where))
  ) {
    evs.push(paddockRename({ from: old, to: next }));
  }
  return { evs, toast: `Renamed to ${name}` };
}

/** The question asked before removing a place. */
export function removeQuestion(state: AppState, place: string): string {
  const inner = innerPlaces(state, place).length;
  const here = animalsAt(state, place, true).length;
  const parent = parentPath(place);
  let text = '';
  if (inner > 0) text += inner === 1 ? 'The 1 place inside it comes off too. ' : `The ${inner} places inside it come off too. `;
  if (here > 0) {
    if (parent) text += here === 1 ? `1 animal / group moves to ${parent}. ` : `${here} animals / groups move to ${parent}. `;
    else text += here === 1 ? `1 entry keeps "${normPath(place)}" until moved. ` : `${here} entries keep "${normPath(place)}" until moved. `;
  }
  return text + "It's kept for its history - Settings › Locations › Removed places brings it back.";
}

/** Removing: the place and the places inside go to the removed list; an inner place's animals go to its parent. */
export function removePlace(state: AppState, place: string, today: string): PlaceEdit {
  const gone = [normPath(place), ...innerPlaces(state, place)];
  const evs: NewRecord[] = [farmSet({ locOff: [...without(textItems(state.farm.locOff), gone), ...gone] })];
  const parent = parentPath(place);
  if (parent) {
    for (const unit of animalsAt(state, place, true)) evs.push(unitEdit({ uid: unit.uid, fields: { location: parent }, moveDate: today }));
  }
  return { evs, toast: `${leafName(place)} removed` };
}

export function bringBack(state: AppState, place: string): PlaceEdit {
  const path = normPath(place);
  return {
    evs: [farmSet({ locOff: without(textItems(state.farm.locOff), [path]), locations: [...without(textItems(state.farm.locations), [path]), path] })],
    toast: `${path} is back`,
  };
}

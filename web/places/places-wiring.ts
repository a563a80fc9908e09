// The places pages, the Locations card and the grazing dialogs joined to the running pages: the
// current farm state, this device's rights, today and the record road.
import { clockNow } from '../core/clock';
import { isParentMode } from '../core/authority/parent-mode';
import { localToday } from '../core/dates';
import { $ } from '../core/kit/dom';
import { currentPerson } from '../core/kit/notes';
import { rerender } from '../core/kit/render-hook';
import type { ShellCard } from '../core/shell/card-registry';
import type { PageShell } from '../core/shell/page-registry';
import { appState, deviceId, newId } from '../core/store/records';
import type { GrazingContext } from './grazing/grazing-context';
import { locationsCard, wireLocationsCard } from './locations-card';
import { LOCATIONS_ROOT, locationsMarkup, wireLocationsPage, type LocationsView } from './locations-page';
import type { MoveContext } from './move-forms';
import { moveForm, moveHereForm } from './move-forms';
import { farmMapEditor } from './map/map-editor';
import { PLACE_ROOT, placeMarkup, wirePlacePage } from './place-page';

export const grazing: GrazingContext = {
  state: () => appState,
  parent: () => mayEditPlaces(),
  today: () => localToday(),
  person: () => currentPerson(),
  deviceId: () => deviceId(),
  newId: () => newId(),
  now: () => clockNow(),
};

/** This device may add, nest, rename and remove places: a parent device not in kids mode. */
export function mayEditPlaces(): boolean {
  return isParentMode();
}

export const moves: MoveContext = { state: () => appState, mayEdit: mayEditPlaces };

/** Shown last since the pages started; the list at first. */
let lastView: LocationsView = 'list';

export function drawLocations(shell: PageShell, mode?: 'map'): void {
  const view: LocationsView = mode === 'map' ? 'map' : lastView;
  lastView = view;
  shell(locationsMarkup(appState, view, mayEditPlaces(), localToday()), view === 'map' ? 'map' : 'animals');
  const root = document.getElementById(LOCATIONS_ROOT);
  if (!root) return;
  $('[data-view="list"]', root)?.addEventListener('click', () => {
    lastView = 'list';
    if (location.hash === '#/locations') drawLocations(shell);
  });
  wireLocationsPage(root, (place) => moveHereForm(moves, place, rerender));
  if (view === 'map') farmMapEditor({ state: () => appState, mayEdit: mayEditPlaces(), rerender });
}

export function drawPlace(shell: PageShell, place: string): void {
  shell(placeMarkup(appState, place, localToday()), 'animals');
  const root = document.getElementById(PLACE_ROOT);
  if (!root) return;
  wirePlacePage(root, {
    move: (uids) => moveForm(moves, uids, '', rerender),
    moveHere: () => moveHereForm(moves, place, rerender),
  });
}

export const locationsSettingsCard: ShellCard = {
  key: 'locations',
  order: 3,
  html: (state) => locationsCard(state, isParentMode(state)),
  wire: (root, redraw) =>
    wireLocationsCard(root, () => appState, () => localToday(), () => redraw('farm')),
};

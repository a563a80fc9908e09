// The Locations page (#/locations, #/map): a tile per top-level place with who is there, open
// problems, late chores and today's chores, and the tile of units with no place.
import { choresForDay, type ChoreDue } from '../core/queries/chore-schedule';
import { speciesIcon } from '../shared/icons';
import { $$ } from '../core/kit/dom';
import { esc } from '../core/kit/escape';
import { isActive, unitName } from '../core/queries/units';
import type { AppState } from '../core/state/app-state';
import type { Unit } from '../core/state/unit-types';
import { placeHref } from './locations-card';
import { farmMapView } from './map/map-view';
import { daysHere, lateAmong, problemsAt } from './place-facts';
import { animalsAt, comparePlaces, headCount, isInside, normPath, PATH_SEP, speciesCounts, topPlaces } from '../core/queries/place-list';

export const LOCATIONS_ROOT = 'locPg';

export type LocationsView = 'list' | 'map';

function daysText(unit: Unit, today: string): string {
  const days = daysHere(unit, today);
  if (days === null) return '';
  if (days === 0) return 'Moved in today';
  return days === 1 ? '1 day here' : `${days} days here`;
}

function unitRow(unit: Unit, place: string, today: string): string {
  const rest = normPath(unit.location).slice(normPath(place).length + PATH_SEP.length);
  return (
    `<li class="locUnit"><span>${speciesIcon(unit.species)} <a href="#/animal/${esc(encodeURIComponent(unit.uid))}">${esc(unitName(unit))}</a>` +
    (unit.kind === 'group' ? ` <span class="muted">${esc(`${unit.count} head`)}</span>` : '') +
    (rest ? ` <span class="muted">📍 ${esc(rest)}</span>` : '') +
    `</span><span class="muted">${esc(daysText(unit, today))}</span></li>`
  );
}

function tile(state: AppState, place: string, today: string, entries: readonly ChoreDue[]): string {
  const units = animalsAt(state, place, true).sort(
    (a, b) => comparePlaces(a.location, b.location) || (a.species < b.species ? -1 : a.species > b.species ? 1 : comparePlaces(unitName(a), unitName(b))),
  );
  const heads = headCount(units);
  const problems = problemsAt(state, place).length;
  const late = lateAmong(entries, place);
  const todays = entries.filter((d) => d.date === today && d.chore.loc && isInside(d.chore.loc, place));
  return (
    `<section class="card atile locTile"><h2><a href="${esc(placeHref(place))}">📍 ${esc(place)}</a> ` +
    `<small>${heads > 0 ? esc(`${heads} head · ${speciesCounts(units)}`) : 'Empty'}</small>` +
    (problems > 0 ? ` <span class="badge" title="${problems} open problem${problems === 1 ? '' : 's'}">⚠ ${problems}</span>` : '') +
    (late > 0 ? ` <span class="badge" title="Late chores here">⏰ ${late}</span>` : '') +
    `</h2>` +
    (units.length > 0 ? `<ul class="tl">${units.map((u) => unitRow(u, place, today)).join('')}</ul>` : '') +
    (todays.length > 0 ? `<p class="muted">Today: ${todays.map((d) => `${d.done ? '✓' : '○'} ${esc(d.chore.title)}`).join(' · ')}</p>` : '') +
    `<div class="bar"><button class="mini" type="button" data-here="${esc(place)}">+ Move animals here</button>` +
    `<a href="${esc(placeHref(place))}">Open ›</a></div></section>`
  );
}

function noPlaceTile(state: AppState): string {
  const units = [...state.units.values()].filter((u) => isActive(u) && u.kind !== 'eggs' && normPath(u.location) === '');
  if (units.length === 0) return '';
  const rows = units.map((u) => `<li>${speciesIcon(u.species)} <a href="#/animal/${esc(encodeURIComponent(u.uid))}">${esc(unitName(u))}</a></li>`).join('');
  return `<section class="card atile locTile"><h2>No location <small>${headCount(units)} head</small></h2><ul class="tl">${rows}</ul></section>`;
}

export function locationsMarkup(state: AppState, view: LocationsView, mayEdit: boolean, today: string): string {
  const tops = topPlaces(state);
  const chips =
    `<div class="bar"><a class="chip${view === 'list' ? ' on' : ''}" href="#/locations" data-view="list">▦ List</a>` +
    `<a class="chip${view === 'map' ? ' on' : ''}" href="#/map">🗺 Map</a>` +
    (mayEdit ? `<a href="#/settings/farm">Add / rename places (Settings)</a>` : '') +
    `<a href="#/equipment">🚜 Equipment</a><a href="#/pastures">🌱 Pastures</a></div>`;
  let body: string;
  if (tops.length === 0) {
    body = `<p class="empty">No locations yet. ${mayEdit ? 'Add your pastures, barns and pens in <a href="#/settings/farm">Settings › Farm &amp; places › 📍 Locations</a>.' : 'A parent adds them in Settings.'}</p>`;
  } else if (view === 'map') {
    body = farmMapView(state, tops, mayEdit, today);
  } else {
    const entries = choresForDay(state, today);
    body = `<div class="atiles">${tops.map((p) => tile(state, p, today, entries)).join('')}${noPlaceTile(state)}</div>`;
  }
  return `<section id="${LOCATIONS_ROOT}" class="locPg"><h1>📍 Locations</h1>${chips}${body}</section>`;
}

export function wireLocationsPage(root: HTMLElement, moveHere: (place: string) => void): void {
  for (const b of $$<HTMLButtonElement>('[data-here]', root)) b.addEventListener('click', () => moveHere(b.dataset.here ?? ''));
}

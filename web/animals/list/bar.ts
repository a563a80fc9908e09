// The bar above the Animals list: species chips, the place select, search, the three ticks and links.
import { esc } from '../../core/kit/escape';
import { notRemoved } from '../../core/queries/units';
import type { AppState } from '../../core/state/app-state';
import { routeHref } from '../../core/shell/location';
import { animalsAt, placeList, samePlace } from '../../core/queries/place-list';
import { SPECIES_IDS, speciesPack } from '../species';
import { speciesLabel } from '../unit-words';
import { isProcessed, type AnimalFilter } from './filter';

/** The species of every record not removed (outside animals too): the packs' order, then any other. */
function speciesPresent(state: AppState): string[] {
  const present = new Set<string>();
  for (const u of state.units.values()) if (notRemoved(u)) present.add(u.species);
  const packs = SPECIES_IDS.filter((id) => present.has(id));
  const others = [...present].filter((id) => !speciesPack(id));
  return [...packs, ...others];
}

function speciesChips(state: AppState, filter: AnimalFilter): string {
  return speciesPresent(state)
    .map((id) => `<button type="button" class="chip${filter.species === id ? ' on' : ''}" data-sp="${esc(id)}"` +
      ` aria-pressed="${filter.species === id}">${esc(speciesLabel(id))}</button>`)
    .join('');
}

function placeSelect(state: AppState, filter: AnimalFilter): string {
  const places = placeList(state);
  if (places.length === 0) return '';
  const chosen = filter.loc ? places.find((p) => samePlace(p, filter.loc)) : undefined;
  const options = places.map((p) =>
    `<option value="${esc(p)}"${p === chosen ? ' selected' : ''}>${esc(`📍 ${p} (${animalsAt(state, p).length})`)}</option>`);
  const open = filter.loc
    ? `<a class="alink" href="${esc(routeHref('loc', filter.loc))}">${esc(`Open ${chosen ?? filter.loc} ›`)}</a>`
    : '';
  return `<select id="aLoc" class="aloc" title="📍 Location"><option value="">📍 All locations</option>${options.join('')}</select>` +
    `${open}<a class="alink" href="#/locations">📍 Locations ›</a>`;
}

function tick(id: string, on: boolean, label: string): string {
  return `<label class="chk"><input type="checkbox" id="${id}"${on ? ' checked' : ''}>${esc(label)}</label>`;
}

/** The whole bar, in its order. */
export function barMarkup(state: AppState, filter: AnimalFilter): string {
  let processed = 0;
  for (const u of state.units.values()) if (isProcessed(u)) processed++;
  return '<div class="abar">' +
    `<div class="spchips">${speciesChips(state, filter)}</div>` +
    `<div class="afind">${placeSelect(state, filter)}` +
    `<input id="q" type="search" placeholder="Search name, tag, breed" value="${esc(filter.q)}" aria-label="Search name, tag, breed">` +
    '</div><div class="aopts">' +
    tick('aArch', filter.archived, 'Archived (Sold / Died / Culled)') +
    (processed > 0 ? tick('aHarv', filter.harvested, `🍗 Harvested (${processed})`) : '') +
    tick('aAdg', filter.adg, 'Growth (ADG)') +
    '<a class="btn ghost" href="#/print/list" title="Print or save a list, full records or a treatment log">🖨 Print</a>' +
    '<a class="btn ghost" href="#/pairing" title="What-if: the inbreeding of a litter with each possible mate">💞 Plan a pairing</a>' +
    '</div></div>';
}

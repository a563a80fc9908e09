// The rows and tiles of the Animals list.
import { ageText, isDate } from '../../core/dates';
import { esc } from '../../core/kit/escape';
import { firstRowsPage, ROWS_PER_PAGE, wireRowPages } from '../../core/kit/paged-rows';
import { breedText, defaultUnitName, unitIcon } from '../../core/queries/units';
import type { AppState } from '../../core/state/app-state';
import { asText, readNumber } from '../../core/state/event-data';
import type { Unit } from '../../core/state/unit-types';
import { routeHref } from '../../core/shell/location';
import { eggKindLabel } from '../egg-kinds';
import { speciesPack } from '../species';
import { statusChips } from '../status-chips';
import { speciesLabel } from '../unit-words';
import { compareLabels } from './order';

/** What a row shows in its fourth column: the growth figure, or the age. */
export type FourthColumn = (unit: Unit) => string;

const SEX_CLASSES: Readonly<Record<string, string>> = { F: 'f', M: 'm', W: 'w' };

function kindText(unit: Unit): string {
  const count = readNumber(unit.count) ?? 0;
  if (unit.kind === 'group') {
    const young = unit.species === 'poultry' ? 'birds' : (speciesPack(unit.species)?.words.young_plural ?? 'head');
    return `${count} ${young}` + (unit.subtype ? ` · ${eggKindLabel(unit.subtype)}` : '');
  }
  if (unit.kind === 'eggs') return `${count} eggs`;
  return breedText(unit) || speciesLabel(unit.species);
}

/** The age of a record with a birth date; eggs have none. */
export function ageColumn(today: string): FourthColumn {
  return (unit) => (unit.kind !== 'eggs' && isDate(unit.birth) ? ageText(unit.birth, today) : '');
}

/** One row: a link to the record's page. */
export function rowMarkup(state: AppState, unit: Unit, fourth: FourthColumn, today: string): string {
  const sex = SEX_CLASSES[unit.sex] ?? 'u';
  const place = asText(unit.location).trim();
  const under = [unit.tag, place ? `📍 ${place}` : ''].filter((t) => t).join(' · ');
  return `<a class="arow" href="${esc(routeHref('animal', unit.uid))}">` +
    `<span class="sx ${sex}">${esc(unitIcon(unit))}</span>` +
    `<span class="anm"><b>${esc(unit.name || defaultUnitName(unit))}</b>${under ? `<small>${esc(under)}</small>` : ''}</span>` +
    `<span class="akind">${esc(kindText(unit))}</span>` +
    `<span class="aage">${esc(fourth(unit))}</span>` +
    `<span class="achips">${statusChips(state, unit, today)}</span></a>`;
}

/** Head count: a group or egg set counts its number, any other record one. */
function heads(unit: Unit): number {
  return unit.kind === 'group' || unit.kind === 'eggs' ? (readNumber(unit.count) ?? 0) : 1;
}

function tileHeading(species: string, units: readonly Unit[]): string {
  const n = units.length;
  const h = units.reduce((sum, u) => sum + heads(u), 0);
  const counts = `${n} ${n === 1 ? 'entry' : 'entries'}` + (h !== n ? ` · ${h} head` : '');
  return `<h2>${esc(speciesLabel(species))} <small>${esc(counts)}</small></h2>`;
}

/** One list of the page: a species' tile, or the flat list by growth (no species). */
export interface AnimalRows {
  /** The list's name for its "Show more" button. */
  list: string;
  species: string | null;
  /** Every record of the list, in its order; only the first page of them is drawn at once. */
  units: readonly Unit[];
  fourth: FourthColumn;
}

export const GROWTH_LIST = 'animals-growth';

/** One list per species, in the order of the species labels; rows keep the order given. */
export function speciesLists(units: readonly Unit[], fourth: FourthColumn): AnimalRows[] {
  const bySpecies = new Map<string, Unit[]>();
  for (const u of units) {
    const list = bySpecies.get(u.species);
    if (list) list.push(u);
    else bySpecies.set(u.species, [u]);
  }
  return [...bySpecies.keys()]
    .sort((a, b) => compareLabels(speciesLabel(a), speciesLabel(b)))
    .map((species) => ({ list: `animals-${species}`, species, units: bySpecies.get(species)!, fourth }));
}

const rowOf = (state: AppState, rows: AnimalRows, today: string) => (i: number): string =>
  rowMarkup(state, rows.units[i]!, rows.fourth, today);

/** The list's first page of rows and, when more are left, its button. */
export function pagedRows(state: AppState, rows: AnimalRows, today: string): string {
  return firstRowsPage(rows.list, rows.units.length, rowOf(state, rows, today), ROWS_PER_PAGE, (html) => `<div class="arows">${html}</div>`);
}

/** One tile per species list: its heading counts every record of the list, drawn or not. */
export function tilesMarkup(state: AppState, lists: readonly AnimalRows[], today: string): string {
  return '<div class="atiles">' + lists.map((rows) =>
    `<section class="card atile">${tileHeading(rows.species ?? '', rows.units)}${pagedRows(state, rows, today)}</section>`).join('') + '</div>';
}

/** Each list's button adds its next page of rows (links: nothing to wire). */
export function wireListPages(root: HTMLElement, state: AppState, lists: readonly AnimalRows[], today: string): void {
  for (const rows of lists) {
    wireRowPages(root, { list: rows.list, rows: () => ({ total: rows.units.length, row: rowOf(state, rows, today) }), wire: () => {}, wrapped: true });
  }
}

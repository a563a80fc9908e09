// The rows and tiles of the Animals list.
import { ageText, isDate } from '../../core/dates';
import { esc } from '../../core/kit/escape';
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

/** One tile per species, in the order of the species labels; rows keep the order given. */
export function tilesMarkup(state: AppState, units: readonly Unit[], fourth: FourthColumn, today: string): string {
  const bySpecies = new Map<string, Unit[]>();
  for (const u of units) {
    const list = bySpecies.get(u.species);
    if (list) list.push(u);
    else bySpecies.set(u.species, [u]);
  }
  const species = [...bySpecies.keys()].sort((a, b) => compareLabels(speciesLabel(a), speciesLabel(b)));
  return '<div class="atiles">' + species.map((id) => {
    const list = bySpecies.get(id)!;
    return `<section class="card atile">${tileHeading(id, list)}` +
      `<div class="arows">${list.map((u) => rowMarkup(state, u, fourth, today)).join('')}</div></section>`;
  }).join('') + '</div>';
}

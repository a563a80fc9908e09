// The Pedigree card of the animal page: known generations and inbreeding, the generation chips,
// the links, the chart and the note on adding ancestors.
import { esc } from '../../core/kit/escape';
import type { AppState } from '../../core/state/app-state';
import type { Unit } from '../../core/state/unit-types';
import { coiPercent } from '../pedigree/coi-words';
import { pedigreeDepth } from '../pedigree/depth';
import { inbreedingOf } from '../pedigree/inbreeding';
import { bearsLiveYoung, speciesPack } from '../species';
import type { BoxField } from './box-fields';
import { pedigreeChart } from './pedigree-chart';

export const GENERATION_CHOICES = [3, 4, 5, 6] as const;
export const DEFAULT_GENERATIONS_SHOWN = 4;

/** The device's `pedGens` when it is one of the choices, else 4. */
export function shownGenerations(pedGens: unknown): number {
  return GENERATION_CHOICES.includes(pedGens as 3) ? (pedGens as number) : DEFAULT_GENERATIONS_SHOWN;
}

const IMPORT_TITLE = 'Bring in a pedigree from a PDF (Everbreed) or a spreadsheet - the ancestors are added and linked';
const PAIRING_TITLE = 'What-if: the inbreeding of a litter with each possible mate';
const STALL_TITLE = 'A big card for the pen at the fair: name, breed, born, exhibitor, weight and ADG';
export const ADD_NOTE = 'Tap + to add an ancestor - Pick one already in Barnlow or type an outside animal (From the breeder\'s papers). ' +
  'Every ancestor is its own record, so you can keep going back as far as you know.';

const plural = (n: number, word: string): string => `${n} ${word}${n === 1 ? '' : 's'}`;

function heading(state: AppState, unit: Unit, known: number): string {
  const coi = inbreedingOf(state, unit.uid);
  const extra = `· ${plural(known, 'generation')} known` + (coi > 0 ? ` · inbreeding ${coiPercent(coi)}` : '');
  return `<h3>Pedigree <small class="muted">${esc(extra)}</small></h3>`;
}

function links(unit: Unit): string {
  const uid = encodeURIComponent(unit.uid);
  const breeds = (unit.sex === 'M' || unit.sex === 'F') && bearsLiveYoung(speciesPack(unit.species));
  return `<a href="#/pedigree/${esc(uid)}">Print / Save</a>` +
    `<a href="#/settings/animals" title="${esc(IMPORT_TITLE)}">📜 Import a pedigree</a>` +
    (breeds ? `<a href="#/pairing/${esc(uid)}" title="${esc(PAIRING_TITLE)}">💞 Plan a pairing</a>` : '') +
    `<a href="#/stallcard/${esc(uid)}" title="${esc(STALL_TITLE)}">🏷 Stall card</a>`;
}

export function pedigreeCard(state: AppState, unit: Unit, gens: number, fields: readonly BoxField[]): string {
  const known = pedigreeDepth(state, unit.uid);
  const chips = GENERATION_CHOICES.map((n) =>
    `<button type="button" class="chip${n === gens ? ' on' : ''}" data-gens="${n}">${n} gen</button>`).join('');
  const more = known > gens
    ? `<p class="muted">${esc(`${known} generations are entered - Print / Save puts the older ones on extra pages.`)}</p>`
    : '';
  return '<section class="card pedcard">' + heading(state, unit, known) +
    `<div class="pedbar"><span>Show</span>${chips}<span class="pedlinks">${links(unit)}</span></div>` +
    `<div class="pedscroll">${pedigreeChart(state, unit, gens, false, fields)}</div>` +
    more + `<p class="muted">${esc(ADD_NOTE)}</p></section>`;
}

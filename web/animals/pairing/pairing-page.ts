// The pairing planner: every possible mate of a breeding animal with the inbreeding of their young,
// and the young's pedigree for a chosen mate. Nothing is recorded here.
import { esc } from '../../core/kit/escape';
import { firstRowsPage, ROWS_PER_PAGE } from '../../core/kit/paged-rows';
import { isActive, unitName } from '../../core/queries/units';
import type { AppState } from '../../core/state/app-state';
import type { Unit } from '../../core/state/unit-types';
import { pairingChart } from '../pedigree-card/pedigree-chart';
import type { BoxField } from '../pedigree-card/box-fields';
import { coiClass, coiPercent } from '../pedigree/coi-words';
import { bearsLiveYoung, speciesPack } from '../species';
import { pairingCandidates, type PairingCandidate } from './candidates';

export const PAIRING_PAGE_ID = 'pairPg';
const THIN_TITLE = "Only a little of the pedigree is entered - a low number here isn't proof";
const KNOWN_TITLE = "Generations of the litter's pedigree that are known";

export interface PairingView {
  outside: boolean;
  /** A breeding form is there to open. */
  canRecord: boolean;
  fields: readonly BoxField[];
}

const plural = (n: number, word: string): string => `${n} ${word}${n === 1 ? '' : 's'}`;

const byText = new Intl.Collator();

/** By species, then name: each name worked out once, one collator for every comparison. */
function breedingAnimals(state: AppState): Unit[] {
  const named = [...state.units.values()]
    .filter((u) => u.kind === 'animal' && isActive(u) && (u.sex === 'M' || u.sex === 'F') && bearsLiveYoung(speciesPack(u.species)))
    .map((u) => ({ u, name: unitName(u) }));
  named.sort((a, b) => byText.compare(a.u.species, b.u.species) || byText.compare(a.name, b.name));
  return named.map(({ u }) => u);
}

/** The names of the two long lists, each drawn a page at a time. */
export const PICK_ROWS = 'pair-pick';
export const MATE_ROWS = 'pair-mates';

/** One long list's rows as the page draws them: how many, and row i's markup. */
export interface PairingRows {
  list: string;
  total: number;
  row: (i: number) => string;
  /** The possible mates in their order (the mates' list only). */
  candidates?: readonly PairingCandidate[];
}

function pickRows(state: AppState): PairingRows {
  const animals = breedingAnimals(state);
  return {
    list: PICK_ROWS,
    total: animals.length,
    row: (i) => {
      const u = animals[i]!;
      return `<a class="prow" href="#/pairing/${esc(encodeURIComponent(u.uid))}"><b>${esc(unitName(u))}</b>` +
        `<small>${esc(speciesPack(u.species)?.label ?? u.species)} · ${u.sex === 'F' ? 'Female' : 'Male'}</small></a>`;
    },
  };
}

const pagedList = (rows: PairingRows, wrap: (html: string) => string): string =>
  firstRowsPage(rows.list, rows.total, rows.row, ROWS_PER_PAGE, wrap);

function pickList(rows: PairingRows): string {
  return `<section id="${PAIRING_PAGE_ID}" class="pairpg"><h1>💞 Plan a pairing</h1>` +
    `<p class="muted">${esc("Pick a doe or buck - you'll see the inbreeding of a litter with each possible mate. Nothing is recorded.")}</p>` +
    (rows.total ? pagedList(rows, (html) => `<div class="card">${html}</div>`) : '<div class="card"><p class="muted">No breeding animals yet.</p></div>') +
    '</section>';
}

interface MateWords {
  /** "bucks" for a doe's mates, "males" without species words. */
  plural: string;
  single: string;
  young: string;
}

function mateWords(unit: Unit): MateWords {
  const words = speciesPack(unit.species)?.words;
  const male = unit.sex === 'F';
  const single = (male ? words?.male : words?.female) || (male ? 'male' : 'female');
  return { single, plural: words ? `${single}s` : (male ? 'males' : 'females'), young: words?.young_plural || 'young' };
}

function candidateRow(state: AppState, unit: Unit, c: PairingCandidate, chosen: string): string {
  const cls = coiClass(c.coi);
  const shared = c.common.length
    ? `Shared: ${c.common.map((id) => unitName(state.units.get(id))).join(', ')}`
    : 'No shared ancestors';
  const thin = c.known <= 2;
  const href = `#/pairing/${encodeURIComponent(unit.uid)}~${encodeURIComponent(c.mate.uid)}`;
  return `<a class="prow b${cls}${c.mate.uid === chosen ? ' on' : ''}" href="${esc(href)}">` +
    `<span class="ppct t${cls}">${esc(coiPercent(c.coi))}</span>` +
    `<span class="pwho"><b>${esc(unitName(c.mate))}</b>${c.mate.status === 'reference' ? '<small> (outside)</small>' : ''}` +
    `<small class="pshared">${esc(shared)}</small></span>` +
    `<span class="pknown${thin ? ' thin' : ''}" title="${esc(thin ? THIN_TITLE : KNOWN_TITLE)}">` +
    `${esc(plural(c.known, 'gen'))} known${thin ? ' ⚠' : ''}</span></a>`;
}

function youngCard(state: AppState, unit: Unit, c: PairingCandidate, view: PairingView, words: MateWords): string {
  const [sire, dam] = unit.sex === 'M' ? [unit, c.mate] : [c.mate, unit];
  const cls = coiClass(c.coi);
  const thin = c.known <= 2
    ? ` · <span class="bad">${esc(`only ${plural(c.known, 'generation')} known - enter more of the pedigree for a real answer`)}</span>`
    : '';
  const gens = Math.min(4, Math.max(3, c.known));
  const record = dam.status !== 'reference' && view.canRecord
    ? '<button type="button" class="btn" id="pairRecord">Record this breeding</button>'
    : '';
  return `<div class="card pairyoung"><h3>${esc(`${unitName(sire)} × ${unitName(dam)} - the ${words.young}' pedigree`)}</h3>` +
    `<p>Inbreeding of the ${esc(words.young)}: <b class="t${cls}">${esc(coiPercent(c.coi))}</b>` +
    (c.common.length ? ' · shared ancestors highlighted' : '') + thin + '</p>' +
    `<div class="pedscroll">${pairingChart(state, sire, dam, gens, new Set(c.common), view.fields)}</div>` +
    `<div class="actbar noprint">${record}<button type="button" class="btn ghost" id="pairPrint">🖨 Print this pedigree</button></div></div>`;
}

/** The page's long list: the pick list without a known animal, else the animal's possible mates. */
export function pairingRows(state: AppState, arg: string | undefined, view: Pick<PairingView, 'outside'>): PairingRows {
  const [uid = '', mateUid = ''] = (arg ?? '').split('~');
  const unit = state.units.get(uid);
  if (!unit) return pickRows(state);
  const candidates = pairingCandidates(state, unit, view.outside);
  return { list: MATE_ROWS, total: candidates.length, row: (i) => candidateRow(state, unit, candidates[i]!, mateUid), candidates };
}

/** The page for an argument "<uid>" or "<uid>~<mate uid>"; the pick list without a known animal. */
export function pairingMarkup(state: AppState, arg: string | undefined, view: PairingView, list = pairingRows(state, arg, view)): string {
  const [uid = '', mateUid = ''] = (arg ?? '').split('~');
  const unit = state.units.get(uid);
  if (!unit) return pickList(list);
  const words = mateWords(unit);
  const candidates = list.candidates ?? [];
  const chosen = candidates.find((c) => c.mate.uid === mateUid);
  const rows = candidates.length
    ? pagedList(list, (html) => html)
    : `<p class="muted">${esc(`No ${words.plural} of this kind on the farm${view.outside ? '' : ' - try + Outside'}.`)}</p>`;
  const right = chosen
    ? youngCard(state, unit, chosen, view, words)
    : `<p class="muted">${esc(`Tap a ${words.single} to see the ${words.young}' pedigree.`)}</p>`;
  return `<section id="${PAIRING_PAGE_ID}" class="pairpg">` +
    `<a class="back noprint" href="#/animal/${esc(encodeURIComponent(unit.uid))}">‹ ${esc(unitName(unit))}</a>` +
    `<h1>💞 Plan a pairing - ${esc(unitName(unit))}</h1>` +
    `<p class="muted noprint">${esc('A what-if only - nothing is recorded until you tap Record this breeding. Green under 6.25% · Yellow 6.25 to 12.5% · Red 12.5% and up.')}</p>` +
    '<div class="pairchips noprint">' +
    `<button type="button" class="chip${view.outside ? '' : ' on'}" data-out="0">On the farm</button>` +
    `<button type="button" class="chip${view.outside ? ' on' : ''}" data-out="1">${esc(`+ Outside ${words.plural} (from papers)`)}</button></div>` +
    `<div class="pairgrid"><div class="pairlist noprint">${rows}</div><div class="pairview">${right}</div></div></section>`;
}

// The one form of the Add page and the edit dialog; its fields depend on the kind of record.
import { dIn } from '../../core/kit/date-fields';
import { esc } from '../../core/kit/escape';
import type { AppState } from '../../core/state/app-state';
import { asText, readNumber } from '../../core/state/event-data';
import type { Unit } from '../../core/state/unit-types';
import { pricePaid } from '../money/price-paid';
import { breedPicker } from '../breed-picker/breed-picker';
import { ownNumber } from '../page/details';
import { parentOptions } from '../page/parent-options';
import { bearsLiveYoung, POULTRY_KINDS, PURPOSES, sentenceCase, speciesPack, type SpeciesPack } from '../species';

export const COLONY_SOURCES: readonly string[] = ['package', 'nuc', 'swarm', 'split', 'established hive', 'cut-out / removal'];

/** A stored record, or a draft of a new one. */
export type FormRecord = Omit<Partial<Unit>, 'kind'> & { species: string; kind: string };

const field = (label: string, inner: string, note = ''): string =>
  `<label>${esc(label)}${note ? ` <small>${esc(note)}</small>` : ''}${inner}</label>`;

const text = (id: string, value: unknown, placeholder = '', extra = ''): string =>
  `<input type="text" id="${id}" value="${esc(asText(value))}"${placeholder ? ` placeholder="${esc(placeholder)}"` : ''}${extra}>`;

const place = (id: string, value: unknown): string => text(id, value, '', ' list="locList" autocomplete="off"');

const row2 = (a: string, b: string): string => `<div class="row2">${a}${b}</div>`;

function options(list: ReadonlyArray<[string, string]>, current: string): string {
  return list.map(([v, l]) => `<option value="${esc(v)}"${v === current ? ' selected' : ''}>${esc(l)}</option>`).join('');
}

/** The purpose select: blank, then the purposes; the current one matched ignoring case. */
export function purposeSelect(purpose: string | null | undefined): string {
  const current = asText(purpose).toLowerCase();
  return `<select id="fPurpose"><option value=""></option>` +
    options(PURPOSES.map((p) => [p.toLowerCase(), sentenceCase(p)]), current) + '</select>';
}

/** The rebreed days with a chip per schedule of the pack and "Default"; "" for other species. */
export function rebreedField(unit: FormRecord, pack: SpeciesPack | undefined, farmDays: number): string {
  const schedules = pack?.reproduction.rebreed_schedules_days_after_kindling ?? [];
  if (!pack || schedules.length === 0) return '';
  const own = ownNumber(unit.rebreedDays);
  const chips = schedules.map((d) => `<button type="button" class="chip" data-fill="fRebreed" data-v="${d}">${d}</button>`).join('') +
    '<button type="button" class="chip" data-fill="fRebreed" data-v="">Default</button>';
  return `<label>${esc(`Rebreed schedule - Days after ${pack.words.birth}`)} <small>${esc(`(Blank = farm default ${farmDays})`)}</small>` +
    `<input type="text" id="fRebreed" inputmode="numeric" placeholder="Type any number" value="${own === null ? '' : own}"></label>` +
    `<div class="chips">${chips}</div>`;
}

/** "Price paid ($)", filled with what the record's purchase entry holds. */
export function pricePaidField(state: AppState, unit: FormRecord): string {
  const paid = unit.uid ? pricePaid(state, unit.uid) : null;
  return field('Price paid ($)', text('fPaid', paid ?? '', '', ' inputmode="decimal"'), '(If bought - Goes in Money as its purchase)');
}

function subtypeSelect(id: string, list: ReadonlyArray<[string, string]>, current: string): string {
  const known = list.some(([v]) => v === current);
  const extra: Array<[string, string]> = current && !known ? [[current, sentenceCase(current)]] : [];
  return `<select id="${id}">${options([...extra, ...list], current)}</select>`;
}

const poultryKinds = (): Array<[string, string]> => POULTRY_KINDS.map((k) => [k.code, k.label]);

function parentSelects(state: AppState, unit: FormRecord): string {
  const own = unit.uid ?? null;
  return row2(
    field('Dam', `<select id="fDam">${parentOptions(state, unit.species, 'F', unit.dam ?? null, own)}</select>`),
    field('Sire', `<select id="fSireU">${parentOptions(state, unit.species, 'M', unit.sire ?? null, own)}</select>`),
  );
}

function eggsForm(unit: FormRecord): string {
  return field('Name', text('fName', unit.name)) +
    (unit.species === 'poultry' ? field('Kind of eggs', subtypeSelect('fSub', poultryKinds(), unit.subtype || 'chicken')) : '') +
    row2(field('Set on', dIn('fBirth', unit.birth)), field('Eggs in', text('fCount', readNumber(unit.count) ?? 0, '', ' inputmode="numeric"'))) +
    field('Where', place('fLoc', unit.location));
}

function colonyForm(state: AppState, unit: FormRecord): string {
  const sources = COLONY_SOURCES.map((s): [string, string] => [s, sentenceCase(s)]);
  return row2(field('Hive name / Number', text('fName', unit.name)), field('Started from', subtypeSelect('fSub', [['', ''], ...sources], asText(unit.subtype)))) +
    breedPicker(unit, state.farm.customBreeds, 'Race / Stock') +
    row2(field('Started on', dIn('fBirth', unit.birth)), field('Yard / Location', place('fLoc', unit.location))) +
    field('Purpose', purposeSelect(unit.uid ? unit.purpose : (unit.purpose || 'honey')));
}

function ownership(unit: FormRecord, label: string): string {
  return row2(field('Bought / Came to the farm', dIn('fAcq', unit.acquired)), field(label, text('fOwn', unit.ownDoc)));
}

function groupForm(state: AppState, unit: FormRecord): string {
  const poultry = unit.species === 'poultry';
  return row2(
    field('Name', text('fName', unit.name, poultry ? 'E.g. Layer flock' : "E.g. Daisy's June litter")),
    field('Head count', text('fCount', readNumber(unit.count) ?? 0, '', ' inputmode="numeric"')),
  ) +
    (poultry ? field('Kind of bird', subtypeSelect('fSub', poultryKinds(), unit.subtype || 'chicken')) : '') +
    breedPicker(unit, state.farm.customBreeds) +
    row2(field(poultry ? 'Hatched' : 'Born', dIn('fBirth', unit.birth)), field('Location', place('fLoc', unit.location))) +
    field('Purpose', purposeSelect(unit.purpose)) +
    ownership(unit, 'Proof of ownership (Bill of sale, premise #…)') +
    pricePaidField(state, unit) +
    (bearsLiveYoung(speciesPack(unit.species)) ? parentSelects(state, unit) : '');
}

function sexSelect(unit: FormRecord, pack: SpeciesPack | undefined): string {
  const w = pack?.words;
  const list: Array<[string, string]> = [
    ['F', sentenceCase(w?.female || 'female')], ['M', sentenceCase(w?.male || 'male')],
    ['W', w?.castrated ? `${sentenceCase(w.castrated)} (castrated)` : 'Castrated'], ['U', 'Not sure'],
  ];
  return `<select id="fSex">${options(list, unit.sex ?? 'F')}</select>`;
}

/** The active youth, and the record's own owner whatever became of them, so an edit keeps the owner. */
function youthSelect(state: AppState, unit: FormRecord): string {
  const youth = [...state.people.values()].filter((p) => p.role === 'youth' && p.active);
  if (youth.length === 0) return '';
  const owner = unit.owner ?? '';
  const kept: Array<[string, string]> = owner && !youth.some((p) => p.pid === owner)
    ? [[owner, state.people.get(owner)?.name || owner]]
    : [];
  const list: Array<[string, string]> = [['', '- Nobody\'s -'], ...youth.map((p): [string, string] => [p.pid, p.name]), ...kept];
  return field('Whose project', `<select id="fOwner">${options(list, unit.owner ?? '')}</select>`);
}

function animalFields(state: AppState, unit: FormRecord): string {
  const pack = speciesPack(unit.species);
  const rabbit = unit.species === 'rabbit';
  const bird = unit.species === 'poultry' || unit.species === 'pigeon';
  const farmName = asText(state.farm.name);
  const gestation = pack && bearsLiveYoung(pack)
    ? field(`Gestation for this animal only (Blank = ${pack.reproduction.gestation_days.default} d or her breed's)`,
      text('fGest', readNumber(unit.gestation) ?? '', '', ' inputmode="numeric"'))
    : '';
  return field('Name', text('fName', unit.name)) +
    `<label>${esc(rabbit ? 'Left ear tattoo' : 'Tag / Tattoo / Band')}<span class="tagrow">${text('fTag', unit.tag)}` +
    '<button type="button" class="btn ghost" id="fNext">Next number</button></span><small id="fTagNote" class="muted"></small></label>' +
    (rabbit ? field('Right ear (registration / GC number)', text('fTag2', unit.tag2, 'Filled in by the registrar')) : '') +
    field('Sex', sexSelect(unit, pack)) +
    (unit.species === 'poultry' ? field('Kind of bird', subtypeSelect('fSub', poultryKinds(), unit.subtype || 'chicken')) : '') +
    breedPicker(unit, state.farm.customBreeds) +
    row2(field(bird ? 'Hatched' : 'Born', dIn('fBirth', unit.birth)),
      `<label class="chk"><input type="checkbox" id="fEst"${unit.birthEst ? ' checked' : ''}>That date is a guess</label>`) +
    row2(field('Purpose', purposeSelect(unit.purpose)), field('Location (Cage, pen…)', place('fLoc', unit.location))) +
    parentSelects(state, unit) +
    row2(field('Colour / Variety', text('fCol', unit.color)), field('Registration #', text('fReg', unit.regNo))) +
    row2(field('GC # / Certificate', text('fGc', unit.gcNo)), field('Legs / Wins / Show notes', text('fLegs', unit.legs))) +
    (unit.status === 'reference' || asText(unit.papersWt) ? field('Weight on the papers', text('fPW', unit.papersWt, 'E.g. 9 lb 4 oz')) : '') +
    field('Breeder', text('fBrd', unit.breeder, `Blank = ${farmName}`), "If it wasn't bred here (Prints on the pedigree)") +
    ownership(unit, 'Proof of ownership (Brand inspection, bill of sale, lease, premise #)') +
    pricePaidField(state, unit) +
    row2(field('4-H / FFA project start (Weigh-in)', dIn('fPS', unit.projStart)), field('Project end (Fair / Show / Sale)', dIn('fPE', unit.projEnd))) +
    youthSelect(state, unit) +
    rebreedField(unit, pack, readNumber(state.farm.rebreedDays) ?? 35) +
    gestation;
}

/** The form's markup for the record or draft. */
export function animalForm(state: AppState, unit: FormRecord): string {
  const inner = unit.kind === 'eggs' ? eggsForm(unit)
    : unit.kind === 'colony' ? colonyForm(state, unit)
      : unit.kind === 'group' ? groupForm(state, unit)
        : animalFields(state, unit);
  return `<div class="aform">${inner}</div>`;
}

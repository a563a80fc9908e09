// A hive's inspection, mite check, queen or colony event and honey harvest.
import { localToday, shortDate, yearOf } from '../../../core/dates';
import { $, ask, esc, modal, toast, val } from '../../../core/kit';
import { unitName } from '../../../core/queries/units';
import { dated, inspectEntry, miteEntry } from '../../../core/records/production/dated-entries';
import type { NewRecord } from '../../../core/log/new-record';
import type { AppState } from '../../../core/state/app-state';
import type { Unit } from '../../../core/state/unit-types';
import { appendEvents, appState } from '../../../core/store/records';
import { speciesPack } from '../../../animals';
import { beeSeason, miteThreshold } from '../../../health';
import { farmHemisphere } from '../../../core/queries/chore-schedule/seasons';
import { readPastDate } from '../../../core/kit/date-fields';
import { activeWithdrawals } from '../../../health';
import { COLONY_EVENTS, MITE_METHODS, QUEEN_CELL_KINDS } from '../colony-events';
import { DEFAULT_MITE_SAMPLE, moistureHigh, numberOrNull, per100, readMiteCheck } from '../entry-reads';
import { COUNT, typedOrNull } from '../../../shared/typed-number';
import { dateField, refuse, selectField, textField } from './fields';

const YES_NO: ReadonlyArray<[string, string]> = [['', '-'], ['yes', 'Yes'], ['no', 'No']];
const ONE_TO_FIVE: ReadonlyArray<[string, string]> = [['', '-'], ...['1', '2', '3', '4', '5'].map((n): [string, string] => [n, n])];

export function inspectionBody(today: string): string {
  return dateField('Date', today) +
    selectField('fQueen', 'Queen seen', YES_NO) + selectField('fEggs', 'Eggs / Young larvae', YES_NO) +
    selectField('fBrood', 'Brood pattern (1 spotty - 5 solid)', ONE_TO_FIVE) + selectField('fTemper', 'Temper (1 hot - 5 calm)', ONE_TO_FIVE) +
    textField('fFrames', 'Frames of bees') + textField('fHoney', 'Frames of honey / Stores') +
    selectField('fCells', 'Queen cells', QUEEN_CELL_KINDS.map((k): [string, string] => [k.code, k.label]), 'none') +
    '<label class="chk"><input type="checkbox" id="fCapped"> Queen cells are capped</label>' +
    '<label for="fNote">Notes (Disease, pests, space, feeding)</label><textarea id="fNote" rows="3"></textarea>';
}

export interface InspectionAnswers {
  queen: string;
  eggs: string;
  brood: string;
  temper: string;
  frames: string;
  honey: string;
  qcells: string;
  capped: boolean;
  note: string;
}

/** The inspection, and the capped queen cells it found as a dated record of their own. */
export function inspectionRecords(uid: string, date: string, d: InspectionAnswers): NewRecord[] {
  const records = [inspectEntry({ uid, date, d: { ...d } })];
  if (d.qcells !== 'none' && d.capped) records.push(dated({ uid, date, type: 'queen_cells', d: { kind: d.qcells } }));
  return records;
}

export function inspectionForm(unit: Unit): HTMLElement {
  return modal(`Inspection - ${unitName(unit)}`, inspectionBody(localToday()), async (root) => {
    const date = readPastDate(root);
    if (!date) return false;
    const queen = val(root, '#fQueen');
    const eggs = val(root, '#fEggs');
    const qcells = val(root, '#fCells') || 'none';
    const capped = $<HTMLInputElement>('#fCapped', root)?.checked === true;
    const d: InspectionAnswers = {
      queen, eggs, brood: val(root, '#fBrood'), temper: val(root, '#fTemper'), frames: val(root, '#fFrames'),
      honey: val(root, '#fHoney'), qcells, capped, note: val(root, '#fNote'),
    };
    await appendEvents(...inspectionRecords(unit.uid, date, d));
    toast(queen === 'no' && eggs === 'no' ? 'Saved - No queen and no eggs: check again in a few days (Queenless?)' : 'Inspection saved');
    return true;
  });
}

/** The mite threshold and season name of the hive's pack on the date. */
export function miteRule(state: AppState, unit: Unit, date: string): { threshold: number; season: string } {
  const pack = speciesPack(unit.species) ?? speciesPack('bee');
  const hemisphere = farmHemisphere(state);
  return { threshold: miteThreshold(pack, date, hemisphere), season: beeSeason(pack, date, hemisphere) || 'this season' };
}

/** The line under the mite fields: the threshold, or the count per 100 against it. */
export function mitePreview(rule: { threshold: number; season: string }, bees: string, mites: string): string {
  const count = typedOrNull(mites, COUNT);
  if (count === null) return esc(`Threshold now (${rule.season}): ${rule.threshold} mites per 100 bees`);
  const sample = typedOrNull(bees, COUNT);
  const p = per100(count, sample !== null && sample > 0 ? sample : DEFAULT_MITE_SAMPLE);
  return `<b>${esc(`${p} per 100`)}</b>${esc(` - threshold now ${rule.threshold}`)}` +
    (p >= rule.threshold ? ' · <span class="bad">TREAT</span>' : ' · OK');
}

/** The toast after a mite check is saved. */
export function miteToast(p: number, rule: { threshold: number; season: string }): string {
  return p >= rule.threshold
    ? `${p} per 100 - At or over the ${rule.threshold} threshold for ${rule.season}: plan a treatment`
    : `${p} per 100 - Under the ${rule.threshold} threshold`;
}

export function miteCheckBody(state: AppState, unit: Unit, today: string): string {
  return dateField('Date', today) + selectField('fHow', 'How', MITE_METHODS.map((m): [string, string] => [m.code, m.label]), 'alcohol') +
    textField('fBees', 'Bees in the sample (½ cup ≈ 300)', '', String(DEFAULT_MITE_SAMPLE), 'numeric') +
    textField('fMites', 'Mites counted', '', '', 'numeric') +
    `<p id="fPrev">${mitePreview(miteRule(state, unit, today), String(DEFAULT_MITE_SAMPLE), '')}</p>`;
}

export function miteCheckForm(unit: Unit): HTMLElement {
  const today = localToday();
  const box = modal(`Mite check - ${unitName(unit)}`, miteCheckBody(appState, unit, today), async (root) => {
    const date = readPastDate(root);
    if (!date) return false;
    const read = readMiteCheck(val(root, '#fBees'), val(root, '#fMites'));
    if (typeof read === 'string') return refuse(read);
    await appendEvents(miteEntry({ uid: unit.uid, date, method: val(root, '#fHow') || 'alcohol', ...read }));
    toast(miteToast(per100(read.mites, read.sampled), miteRule(appState, unit, date)));
    return true;
  });
  const update = (): void => {
    const out = $('#fPrev', box);
    const date = val(box, '#fDate') || today;
    if (out) out.innerHTML = mitePreview(miteRule(appState, unit, date), val(box, '#fBees'), val(box, '#fMites'));
  };
  for (const id of ['#fBees', '#fMites', '#fDate']) $(id, box)?.addEventListener('input', update);
  return box;
}

export function colonyEventBody(unit: Unit, today: string): string {
  const colours = speciesPack(unit.species)?.biology?.queen_colour ?? speciesPack('bee')?.biology?.queen_colour;
  const colour = colours?.[String(yearOf(today) % 10)];
  return selectField('fWhat', 'What happened', COLONY_EVENTS.map((e): [string, string] => [e.code, e.label])) +
    dateField('Date', today) +
    textField('fQueen', 'Queen (Source, mark colour, line)', colour ? `this year's mark colour: ${colour}` : '') +
    textField('fNote', 'Note');
}

export function colonyEventForm(unit: Unit): HTMLElement {
  return modal(`Queen / Colony event - ${unitName(unit)}`, colonyEventBody(unit, localToday()), async (root) => {
    const date = readPastDate(root);
    if (!date) return false;
    const type = val(root, '#fWhat') || COLONY_EVENTS[0]!.code;
    await appendEvents(dated({ uid: unit.uid, date, type, d: { queen: val(root, '#fQueen'), note: val(root, '#fNote') } }));
    toast('Saved - The follow-up reminders are on the hive\'s list.');
    return true;
  });
}

export function honeyUnit(state: AppState): 'kg' | 'lb' {
  return state.farm.units === 'metric' ? 'kg' : 'lb';
}

export function harvestBody(state: AppState, unit: Unit, today: string): string {
  const hold = activeWithdrawals(state, unit.uid, today).find((h) => h.kind === 'honey');
  const warn = hold ? `<p class="bad">Treatment hold: no honey for people until <b>${esc(shortDate(hold.until, today))}</b> (${esc(hold.product)}).</p>` : '';
  return warn + dateField('Date', today) + textField('fFrames', 'Frames / Supers taken') +
    textField('fAmt', `Honey (${honeyUnit(state)})`, '', '', 'decimal') +
    textField('fMoist', 'Moisture % (Refractometer; keep it under 18.6)', '', '', 'decimal') + textField('fNote', 'Note');
}

/** The toast after a harvest is saved. */
export function harvestToast(moisture: number | null): string {
  return moistureHigh(moisture) ? 'Saved - Moisture is high: it may ferment' : 'Harvest saved';
}

export function honeyHarvestForm(unit: Unit): HTMLElement {
  const today = localToday();
  return modal(`Honey harvest - ${unitName(unit)}`, harvestBody(appState, unit, today), async (root) => {
    const date = readPastDate(root);
    if (!date) return false;
    const hold = activeWithdrawals(appState, unit.uid, date).find((h) => h.kind === 'honey');
    if (hold) {
      const go = await ask('Treatment hold', `This hive is on a treatment hold until ${shortDate(hold.until, today)} (${hold.product}). ` +
        'Save the harvest anyway (Not for food)?');
      if (!go) return false;
    }
    const moisture = numberOrNull(val(root, '#fMoist'));
    await appendEvents(dated({
      uid: unit.uid, date, type: 'harvest',
      d: { frames: val(root, '#fFrames'), amount: val(root, '#fAmt'), unit: honeyUnit(appState), moisture, note: val(root, '#fNote') },
    }));
    toast(harvestToast(moisture));
    return true;
  });
}

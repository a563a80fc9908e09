// The processing day of a single meat animal: it is marked processed and the bill goes in Money.
import { dIn, esc, modal, val } from '../../core/kit';
import { shortDate } from '../../core/dates';
import { unitName } from '../../core/queries/units';
import { weightUnit } from '../../core/queries/weight-units';
import type { Unit } from '../../core/state/unit-types';
import { appState } from '../../core/store/records';
import { labelled, textInput } from '../meat/dialogs/batch-fields';
import { raw, readDate, saveOrRefuse } from '../meat/dialogs/dialog-read';
import { fillFromProcessingDay } from './hand-over-fill';
import { holdAccepted, meatHoldOn } from './meat-hold';
import type { HandOver } from './processing-model';
import { processingRecords } from './processing-records';
import { readWhere, whereChoice, wireWhereChoice } from './where-choice';

export function processingFormBody(unit: Unit, today: string): string {
  const name = unitName(unit);
  const wu = weightUnit(appState.farm.units);
  const hold = meatHoldOn(appState, unit.uid, today);
  return labelled('fDate', 'Date', dIn('fDate', today)) +
    whereChoice(
      labelled('pHours', 'Hours of work (Everyone, all together)', textInput('pHours', '', '', 'decimal')),
      labelled('pWho', 'Processor', textInput('pWho')) + labelled('pBill', 'Processing bill $', textInput('pBill', '', 'Kill + cut and wrap', 'decimal'))) +
    labelled('pLive', `Live weight (${wu})`, textInput('pLive', '', '', 'decimal')) + labelled('pHang', `Hanging weight (${wu})`, textInput('pHang', '', '', 'decimal')) +
    labelled('pPkg', `Take-home meat (${wu})`, textInput('pPkg', '', '', 'decimal')) +
    labelled('pNote', 'Note', textInput('pNote', '', 'E.g. cuts, smoked, who got the meat')) +
    (hold ? `<p class="warn">Meat withdrawal hold until <b>${esc(shortDate(hold.until, today))}</b> ${esc(`(${hold.product}).`)}</p>` : '') +
    `<p class="small muted">${esc(`${name} is marked Processed and moves to 🍗 Harvested on the Animals page - all its records stay. The bill goes in Money (Processing).`)}</p>`;
}

/** The fields the processing day's refusals are about, by their labels. */
const PROCESSING_FIELDS: Readonly<Record<string, string>> = {
  'Live weight': '#pLive', 'Hanging weight': '#pHang', Weights: '#pHang', 'Take-home meat': '#pPkg', Hours: '#pHours', 'Processing bill': '#pBill',
};

export function processingForm(unit: Unit, today: string, handOver?: HandOver): HTMLElement {
  const name = unitName(unit);
  const box = modal(`🔪 Processing day - ${name}`, processingFormBody(unit, today), async (root) => {
    const result = processingRecords(appState, unit, name, {
      date: readDate(root, '#fDate'), where: readWhere(root), who: raw(root, '#pWho'), hours: raw(root, '#pHours'), bill: raw(root, '#pBill'),
      live: raw(root, '#pLive'), hang: raw(root, '#pHang'), pkg: raw(root, '#pPkg'), note: raw(root, '#pNote'),
    });
    // The hold asked about is the one running on the processing date, not only today.
    if (Array.isArray(result) && !(await holdAccepted(appState, unit.uid, name, val(root, '#fDate'), false, today))) return false;
    return saveOrRefuse(root, result, `🍗 ${name} - processing day saved`, PROCESSING_FIELDS);
  }, 'Save the processing day');
  wireWhereChoice(box);
  fillFromProcessingDay(box, handOver);
  return box;
}

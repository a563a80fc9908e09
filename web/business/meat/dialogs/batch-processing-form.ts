// The processing day of a batch: some or all of its birds, on the farm or at a processor.
import { $, dIn, esc, modal, val } from '../../../core/kit';
import { unitName } from '../../../core/queries/units';
import { weightUnit } from '../../../core/queries/weight-units';
import type { Unit } from '../../../core/state/unit-types';
import { appState, newId } from '../../../core/store/records';
import { fillFromProcessingDay } from '../../processing/hand-over-fill';
import { holdAccepted } from '../../processing/meat-hold';
import type { HandOver } from '../../processing/processing-model';
import { readWhere, whereChoice, wireWhereChoice } from '../../processing/where-choice';
import { capitalised, countWord } from '../meat-terms';
import { labelled, textInput } from './batch-fields';
import { COUNT, typedOrNull } from '../../../shared/typed-number';
import { batchProcRecords } from './batch-records';
import { raw, readDate, saveOrRefuse } from './dialog-read';

function body(unit: Unit, today: string): string {
  const b = unit.batch!;
  const wu = weightUnit(appState.farm.units);
  const word = countWord(unit.species, 2);
  const feedUnit = appState.feeds.get(b.feeds[0] ?? '')?.unit ?? 'lb';
  return labelled('fDate', 'Date', dIn('fDate', today)) +
    labelled('pBirds', `${capitalised(word)} processed`, textInput('pBirds', String(unit.count), '', 'numeric')) +
    whereChoice(
      labelled('pHours', 'Hours of work (Everyone, all together)', textInput('pHours', '', '', 'decimal')) +
        labelled('pSup', 'Supplies $ (Bags, ice, propane...)', textInput('pSup', '', '', 'decimal')),
      labelled('pWho', 'Processor', textInput('pWho')) +
        labelled('pFee', `Fee per ${countWord(unit.species, 1)} $`, textInput('pFee', '', '', 'decimal'))) +
    labelled('pLive', `Live weight, all together (${wu})`, textInput('pLive', '', 'If you weighed them', 'decimal')) +
    labelled('pDressed', `Dressed weight, all together (${wu})`, textInput('pDressed', '', '', 'decimal')) +
    (b.feedMode === 'own'
      ? `<div id="pLeftBox">${labelled('pLeft', `Feed left over (${feedUnit} - when this is the last of them)`, textInput('pLeft', b.leftover ? String(b.leftover) : '', '', 'decimal'))}</div>`
      : '') +
    labelled('pNote', 'Note', textInput('pNote')) +
    `<p class="small muted">${esc('They come off the head count; when none are left the batch is marked Processed. The fee / supplies go in Money (Processing) on this batch.')}</p>`;
}

export function batchProcessingForm(unit: Unit, today: string, handOver?: HandOver): HTMLElement {
  const name = unitName(unit);
  const id = newId();
  const box = modal(`Processing day - ${name}`, body(unit, today), async (root) => {
    const result = batchProcRecords(appState, unit, {
      id, birds: raw(root, '#pBirds'), date: readDate(root, '#fDate'), where: readWhere(root), who: raw(root, '#pWho'), hours: raw(root, '#pHours'),
      supplies: raw(root, '#pSup'), fee: raw(root, '#pFee'), live: raw(root, '#pLive'), dressed: raw(root, '#pDressed'),
      leftover: $('#pLeftBox', root)?.hidden ? '' : raw(root, '#pLeft'), note: raw(root, '#pNote'),
    });
    if (Array.isArray(result) && !(await holdAccepted(appState, unit.uid, name, val(root, '#fDate'), true, today))) return false;
    const n = typedOrNull(raw(root, '#pBirds'), COUNT) ?? 0;
    return saveOrRefuse(root, result, `Processing day saved - ${n} ${countWord(unit.species, n)}`, {
      Birds: '#pBirds', Rabbits: '#pBirds', 'Live weight': '#pLive', 'Dressed weight': '#pDressed', Weights: '#pDressed',
      Hours: '#pHours', Supplies: '#pSup', Fee: '#pFee', 'Feed left over': '#pLeft',
    });
  }, 'Save the processing day');
  // The feed left over is asked only when the whole batch is processed.
  const showLeftover = (): void => {
    const left = $('#pLeftBox', box);
    if (left) left.hidden = (typedOrNull(raw(box, '#pBirds'), COUNT) ?? 0) !== unit.count;
  };
  wireWhereChoice(box);
  $('#pBirds', box)?.addEventListener('input', showLeftover);
  fillFromProcessingDay(box, handOver);
  showLeftover();
  return box;
}

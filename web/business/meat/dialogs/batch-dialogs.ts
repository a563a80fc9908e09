// The dialogs of a batch's card and page: make a group a batch, losses, a sale, editing the batch.
import { $, $$, dIn, esc, modal, val } from '../../../core/kit';
import { addDays } from '../../../core/dates';
import { unitName } from '../../../core/queries/units';
import { weightUnit } from '../../../core/queries/weight-units';
import type { Unit } from '../../../core/state/unit-types';
import { appState, newId } from '../../../core/store/records';
import { dollars } from '../../../shared/money/cents';
import { countWord, processingAgeDays, saleKindsOf } from '../meat-terms';
import { feedChoiceHtml, labelled, orderFieldsHtml, procDueHtml, readFeedChoice, readOrderFields, textInput, wireFeedChoice } from './batch-fields';
import { AMOUNT, COUNT, MONEY, typedOrNull } from '../../../shared/typed-number';
import { editBatchRecords, lossReasonsOf, lossRecords, makeBatchRecords, saleRecords } from './batch-records';
import { raw, readDate, saveOrRefuse } from './dialog-read';

export function makeMeatBatchForm(unit: Unit, today: string): HTMLElement {
  const name = unitName(unit);
  const rabbit = unit.species === 'rabbit';
  const from = unit.birth || unit.acquired || today;
  const body = `<p>${esc(`From now on ${name} gets the batch card: losses, processing days, sales, feed cost, cost a head and profit.` +
    (rabbit ? ' Rabbits kept for breeding can be sold as Live - for breeding.' : ''))}</p>` +
    labelled('bFrom', rabbit ? 'Count from (Usually the birth / weaning date)' : 'Count from', dIn('bFrom', from)) +
    labelled('bHead', 'Head at the start', textInput('bHead', String(unit.count), '', 'numeric')) +
    procDueHtml(unit.species, addDays(unit.birth || today, processingAgeDays(unit.species))) + feedChoiceHtml(appState, rabbit ? 'ration' : 'own', []);
  const box = modal(`Make it a meat batch - ${name}`, body, (root) => saveOrRefuse(root, makeBatchRecords(unit, {
    from: readDate(root, '#bFrom'), head: raw(root, '#bHead'), procDue: readDate(root, '#bPD'), ...readFeedChoice(root),
  }), "It's a meat batch now", { Head: '#bHead' }), 'Make it a meat batch');
  wireFeedChoice(box);
  return box;
}

export function lossForm(unit: Unit, today: string): HTMLElement {
  const reasons = lossReasonsOf(unit.species).map((r) => `<option value="${esc(r)}">${esc(r)}</option>`).join('');
  const body = labelled('bN', 'How many', textInput('bN', '1', '', 'numeric')) + labelled('fDate', 'Date', dIn('fDate', today)) +
    labelled('bWhy', 'Why', `<select id="bWhy">${reasons}</select>`) + labelled('bNote', 'Note', textInput('bNote'));
  return modal(`Lost - ${unitName(unit)}`, body, (root) => {
    const result = lossRecords(unit, { n: raw(root, '#bN'), date: readDate(root, '#fDate'), reason: val(root, '#bWhy'), note: raw(root, '#bNote'), today });
    return saveOrRefuse(root, result, () => `${typedOrNull(raw(root, '#bN'), COUNT) ?? 0} taken off the head count`, { 'How many': '#bN' });
  });
}

function saleQtyLabel(unit: Unit, key: string): string {
  const kind = saleKindsOf(unit.species).find((k) => k.key === key);
  if (kind?.live) return 'Head';
  if (key === 'whole' || key === 'rwhole') return unit.species === 'rabbit' ? 'Rabbits' : 'Birds';
  return appState.farm.units === 'metric' ? 'Kilograms' : 'Pounds';
}

function salePerWord(unit: Unit, key: string): string {
  const kind = saleKindsOf(unit.species).find((k) => k.key === key);
  if (kind?.live) return 'a head';
  if (key === 'whole' || key === 'rwhole') return `a ${countWord(unit.species, 1)}`;
  return `a ${weightUnit(appState.farm.units)}`;
}

export function sellForm(unit: Unit, today: string): HTMLElement {
  const kinds = saleKindsOf(unit.species).filter((k) => !k.live || unit.count > 0);
  let chosen = kinds[0]!.key;
  const chips = kinds.map((k, i) => `<button type="button" class="chip${i === 0 ? ' on' : ''}" data-kind="${esc(k.key)}" aria-pressed="${i === 0}">${esc(k.label)}</button>`).join('');
  const rabbit = unit.species === 'rabbit';
  const body = `<div class="bar" role="group" aria-label="Kind of sale">${chips}</div>` + labelled('fDate', 'Date', dIn('fDate', today)) +
    `<label for="bQty" id="bQtyL">${esc(saleQtyLabel(unit, chosen))}</label>${textInput('bQty', '', '', 'decimal')}` +
    labelled('bTotal', 'Total $', textInput('bTotal', '', '', 'decimal')) + '<p class="muted" id="bEach"></p>' +
    labelled('bBuyer', 'Buyer', textInput('bBuyer')) +
    labelled('bNote', 'Note', textInput('bNote', '', rabbit ? 'E.g. 3 does for her herd' : 'E.g. 4 breasts, 6 thighs')) +
    '<p class="muted" id="bLiveNote" hidden>Live sales come off the head count.</p>';
  const box = modal(`Sell - ${unitName(unit)}`, body, (root) => saveOrRefuse(root, saleRecords(appState, unit, {
    mid: newId(), kind: chosen, date: readDate(root, '#fDate'), qty: raw(root, '#bQty'), total: raw(root, '#bTotal'),
    buyer: raw(root, '#bBuyer'), note: raw(root, '#bNote'), today,
  }), () => `Sale saved - ${dollars(typedOrNull(raw(root, '#bTotal'), MONEY) ?? 0)}`, { 'How many': '#bQty', Head: '#bQty', Total: '#bTotal' }), 'Save the sale');
  const redraw = (): void => {
    const label = $('#bQtyL', box);
    if (label) label.textContent = saleQtyLabel(unit, chosen);
    const live = saleKindsOf(unit.species).find((k) => k.key === chosen)?.live ?? false;
    const note = $('#bLiveNote', box);
    if (note) note.hidden = !live;
    const qty = typedOrNull(raw(box, '#bQty'), AMOUNT);
    const total = typedOrNull(raw(box, '#bTotal'), MONEY);
    const each = $('#bEach', box);
    if (each) each.textContent = qty && total && qty > 0 && total > 0 ? `${dollars(total / qty)} ${salePerWord(unit, chosen)}` : '';
  };
  for (const chip of $$<HTMLButtonElement>('[data-kind]', box)) {
    chip.addEventListener('click', () => {
      chosen = chip.dataset.kind ?? chosen;
      for (const c of $$<HTMLButtonElement>('[data-kind]', box)) {
        c.classList.toggle('on', c === chip);
        c.setAttribute('aria-pressed', String(c === chip));
      }
      redraw();
    });
  }
  for (const f of ['#bQty', '#bTotal']) $(f, box)?.addEventListener('input', redraw);
  return box;
}

export function editBatchForm(unit: Unit): HTMLElement {
  const b = unit.batch!;
  const poultry = unit.species !== 'rabbit';
  const body = labelled('bHatchery', poultry ? 'Hatchery / Where from' : 'Where from (If bought in)', textInput('bHatchery', b.hatchery)) +
    labelled('bHead', poultry ? 'Arrived alive' : 'Head at the start', textInput('bHead', String(b.started), '', 'numeric')) +
    (poultry ? labelled('bDoa', 'Arrived dead', textInput('bDoa', String(b.doa), '', 'numeric')) : '') +
    labelled('bHatched', poultry ? 'Hatch date' : 'Born', dIn('bHatched', b.hatched)) +
    labelled('bArrived', poultry ? 'Arrived' : 'Count from', dIn('bArrived', b.arrived)) + procDueHtml(unit.species, b.procDue) +
    (poultry ? orderFieldsHtml(b) : '') + feedChoiceHtml(appState, b.feedMode, b.feeds) +
    labelled('bLeft', 'Feed left over when it was done (Its own feed only)', textInput('bLeft', b.leftover ? String(b.leftover) : '', '', 'decimal')) +
    `<p class="small muted">${esc('The name, breed and where they are: the Edit button at the top. The purchase price: Money.')}</p>`;
  const box = modal(`Edit batch - ${unitName(unit)}`, body, (root) => saveOrRefuse(root, editBatchRecords(unit, {
    hatchery: raw(root, '#bHatchery'), head: raw(root, '#bHead'), dead: raw(root, '#bDoa'), hatched: readDate(root, '#bHatched'),
    arrived: readDate(root, '#bArrived'), procDue: readDate(root, '#bPD'), order: poultry ? readOrderFields(root) : null,
    ...readFeedChoice(root), leftover: raw(root, '#bLeft'),
  }), 'Batch saved', { 'How many': '#bHead', Numbers: '#bDoa', 'Tracking link': '#bTrackUrl' }));
  wireFeedChoice(box);
  return box;
}

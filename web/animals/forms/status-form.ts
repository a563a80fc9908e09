// The status dialog: sold, died, culled, processed, missing or back to active; a group's lower
// head count; and, on parent devices, hiding a record entered by mistake or putting it back.
import { shortDate } from '../../core/dates';
import { dIn, readPastDate, val } from '../../core/kit/date-fields';
import { $ } from '../../core/kit/dom';
import { esc } from '../../core/kit/escape';
import { ask, closeModal, modal } from '../../core/kit/modal';
import { stepper, wireSteppers } from '../../core/kit/stepper';
import { toast } from '../../core/kit/toast';
import { unitName } from '../../core/queries/units';
import { unitRemove } from '../../core/records/animals/unit-status';
import type { AppState } from '../../core/state/app-state';
import type { Unit } from '../../core/state/unit-types';
import { recordSale, saleFieldsHtml } from '../money/auto-entries';
import { reasonsFor } from '../species';
import type { FormContext } from './form-context';
import { countField, field, noteArea, selectOf } from './form-fields';
import { numberField } from '../../core/kit/field-readers';
import { isRefusal } from '../../core/kit/refusal';
import { MONEY } from '../../shared/typed-number';
import { holdMatters, meatHold, statusChoices, statusRecords } from './status-records';

const reasonOptions = (status: string, species: string): string =>
  reasonsFor(status, species).map((r) => `<option value="${esc(r.code)}">${esc(r.label)}</option>`).join('');

/** "Meat withdrawal hold until <date> (<product>)." for a sale or processing while a hold runs today. */
export function holdLine(state: AppState, unit: Unit, status: string, today: string): string {
  const hold = holdMatters(status) ? meatHold(state, unit.uid, today) : undefined;
  return hold ? `Meat withdrawal hold until <b>${esc(shortDate(hold.until, today))}</b> (${esc(hold.product)}).` : '';
}

export function statusFormHtml(state: AppState, unit: Unit, parentMode: boolean, today: string): string {
  const choices = statusChoices(unit);
  const first = choices[0]?.[0] ?? 'active';
  const group = unit.kind === 'group';
  const hold = holdLine(state, unit, first, today);
  return '<p class="muted">The record is kept (Archived) with all its history - Nothing is deleted.</p>' +
    field('New status', selectOf('fStatus', choices, first)) +
    field('Date', dIn('fDate', today)) +
    field('Reason', `<select id="fReason">${reasonOptions(first, unit.species)}</select>`) +
    `<div id="fSale"${group || first === 'sold' ? '' : ' hidden'}>${saleFieldsHtml(unit)}</div>` +
    field('Note (Details)', noteArea('fNote', '')) +
    `<div class="warn" id="fHold"${hold ? '' : ' hidden'}>${hold}</div>` +
    (group ? '<hr><p>Or just change the count:</p>' + stepper('fLost', 0, 'Lost / Removed') : '') +
    (parentMode ? '' : '<p class="muted">Removing an animal entered by mistake is done on the PC or a parent phone.</p>') +
    (parentMode ? '<hr>' + (unit.removedAt
      ? '<button type="button" class="btn ghost" id="fMistake">Put back (It was removed by mistake)</button>'
      : '<button type="button" class="btn ghost" id="fMistake">Remove - Entered by mistake</button>') : '');
}

function wireStatusFields(ctx: FormContext, box: HTMLElement, unit: Unit, today: string): void {
  const refresh = (): void => {
    const status = val(box, '#fStatus');
    const reason = $<HTMLSelectElement>('#fReason', box);
    if (reason) reason.innerHTML = reasonOptions(status, unit.species);
    const sale = $('#fSale', box);
    if (sale) sale.hidden = !(unit.kind === 'group' || status === 'sold');
    const hold = $('#fHold', box);
    if (hold) {
      hold.innerHTML = holdLine(ctx.state(), unit, status, today);
      hold.hidden = hold.innerHTML === '';
    }
  };
  $('#fStatus', box)?.addEventListener('change', refresh);
  wireSteppers(box);
  const removed = Boolean(unit.removedAt);
  $('#fMistake', box)?.addEventListener('click', async () => {
    const question = removed ? 'Put it back?' : 'Hide this record because it was entered by mistake? (It stays in the log and can be put back.)';
    if (!(await ask(removed ? 'Put it back' : 'Entered by mistake', question, removed ? 'Put it back' : 'Hide it'))) return;
    await ctx.append(unitRemove({ uid: unit.uid, restore: removed }));
    closeModal();
    ctx.openList();
  });
}

export const SOLD_FOR_REFUSAL = 'Sold for: type the price like 125.50, or leave it blank.';

export function statusForm(ctx: FormContext, unit: Unit): void {
  const today = ctx.today();
  const box = modal(`Status - ${unitName(unit)}`, statusFormHtml(ctx.state(), unit, ctx.parentMode(), today), async (root) => {
    const date = readPastDate(root);
    if (date === null) return false;
    const status = val(root, '#fStatus');
    const lost = unit.kind === 'group' ? countField(root, '#fLost', 'Lost / Removed', false) : 0;
    if (isRefusal(lost)) return lost;
    // A price that can't be read refuses the sale: nothing is marked sold without its money.
    if (status === 'sold' || lost > 0) {
      const price = numberField(root, '#fPrice', MONEY, SOLD_FOR_REFUSAL);
      if (isRefusal(price)) return price;
    }
    const result = statusRecords(ctx.state(), unit, {
      status, date, reason: val(root, '#fReason'), note: val(root, '#fNote'), lost,
    }, (note) => recordSale(unit, date, root, note, ctx.newId()), today);
    if (result.confirm && !(await ask('Meat withdrawal hold', result.confirm, 'Save anyway'))) return false;
    await ctx.append(...result.records);
    if (result.toast) toast(result.toast);
    return true;
  });
  wireStatusFields(ctx, box, unit, today);
}

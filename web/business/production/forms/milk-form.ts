// Milk from one animal, in the unit the farm uses.
import { clockNow } from '../../../core/clock';
import { localToday, shortDate } from '../../../core/dates';
import { $, currentPerson, esc, modal, toast, val } from '../../../core/kit';
import { unitName } from '../../../core/queries/units';
import { milkEntry } from '../../../core/records/production/dated-entries';
import type { AppState } from '../../../core/state/app-state';
import type { Unit } from '../../../core/state/unit-types';
import { appendEvents, appState } from '../../../core/store/records';
import { readPastDate } from '../../../core/kit/date-fields';
import { warnLine } from '../../../health';
import { activeWithdrawals } from '../../../health';
import { quickMilkAmounts, readMilkAmount, slotForHour } from '../milk';
import { MILK_UNITS, milkToLb, lastMilkUnit } from '../../../core/queries/chore-counts/milk';
import { round2 } from '../by-day';
import { dateField, refuse, selectField } from './fields';

export function milkFormBody(state: AppState, unit: Unit, today: string, hour: number): string {
  const name = unitName(unit);
  const unitNow = lastMilkUnit(state);
  const hold = activeWithdrawals(state, unit.uid, today).find((h) => h.kind === 'milk');
  const warn = hold ? warnLine(esc(`${name} is on a milk withdrawal until ${shortDate(hold.until, today)} (${hold.product}). ` +
    'The milk is still logged - Your call what happens to it.'), 'holds') : '';
  const quick = quickMilkAmounts(unitNow).map((n) =>
    `<button type="button" class="mini" data-fill="fAmt" data-v="${esc(n)}">${esc(n)}</button>`).join('');
  return warn + dateField('Date', today) +
    selectField('fSlot', 'When', [['am', 'Morning'], ['pm', 'Evening'], ['', 'No time / The whole day']], slotForHour(hour)) +
    '<label for="fAmt">Amount</label><div class="bar">' +
    '<input type="text" id="fAmt" inputmode="decimal" placeholder="E.g. 6.5" style="width:7em">' +
    `<select id="fUnit" aria-label="Unit">${MILK_UNITS.map((u) =>
      `<option value="${esc(u.unit)}"${u.unit === unitNow ? ' selected' : ''}>${esc(u.unit)}</option>`).join('')}</select></div>` +
    `<div class="bar">${quick}</div>`;
}

export function milkForm(unit: Unit): HTMLElement {
  const today = localToday();
  const name = unitName(unit);
  const hour = new Date(clockNow()).getHours();
  const box = modal(`🥛 Milk - ${name}`, milkFormBody(appState, unit, today, hour), async (root) => {
    const date = readPastDate(root);
    if (!date) return false;
    const amount = readMilkAmount(val(root, '#fAmt'));
    if (amount === null) return refuse('How much milk?');
    const unitTyped = val(root, '#fUnit') || 'lb';
    const slot = val(root, '#fSlot');
    await appendEvents(milkEntry({
      uid: unit.uid, date, amount, unit: unitTyped, lb: round2(milkToLb(amount, unitTyped)),
      slot: slot === 'am' || slot === 'pm' ? slot : '', by: currentPerson(), cid: null,
    }));
    toast(`🥛 ${amount} ${unitTyped} logged for ${name}`);
    return true;
  });
  $<HTMLInputElement>('#fAmt', box)?.focus();
  return box;
}

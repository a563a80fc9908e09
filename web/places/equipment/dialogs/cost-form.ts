// Another cost of a machine (tires, insurance, registration...), straight into Money.
import { isParentMode } from '../../../core/authority/parent-mode';
import { localToday } from '../../../core/dates';
import { dIn, val } from '../../../core/kit/date-fields';
import { esc } from '../../../core/kit/escape';
import { modal, tell } from '../../../core/kit/modal';
import { refusal } from '../../../core/kit/refusal';
import { toast } from '../../../core/kit/toast';
import type { AppState } from '../../../core/state/app-state';
import type { Equipment } from '../../../core/state/types/equipment';
import { appendEvents } from '../../../core/store/records';
import { parseAmount } from '../units';
import { COST_CATEGORIES, machineCostRecord } from './machine-money';
import { settle } from '../../../core/kit/save';

export function costForm(state: AppState, machine: Equipment): void {
  if (!isParentMode(state)) {
    settle(tell('Parent devices only', 'Costs are added on the PC or a parent phone.'));
    return;
  }
  const body =
    `<label>Date${dIn('ecDate', localToday())}</label>` +
    `<label>What for<input id="ecWhat" type="text" placeholder="E.g. 2 new rear tires"></label>` +
    `<label>Cost $<input id="ecCost" type="text" inputmode="decimal"></label>` +
    `<label>Money category<select id="ecCat">${COST_CATEGORIES.map((c) => `<option value="${esc(c.category)}">${esc(c.label)}</option>`).join('')}</select></label>`;
  modal(`Add a cost - ${machine.name}`, body, async (b) => {
    const date = val(b, '#ecDate');
    if (!date) {
      return refusal('Type a date like 11/01/2026.', '#ecDate');
    }
    const cost = parseAmount(val(b, '#ecCost'));
    if (cost === null || !(cost > 0)) {
      return refusal('Type how much it cost.', '#ecCost');
    }
    await appendEvents(machineCostRecord(machine, { date, amount: cost, what: val(b, '#ecWhat') || 'Cost', category: val(b, '#ecCat') }).record);
    toast('Added to Money');
    return true;
  });
}

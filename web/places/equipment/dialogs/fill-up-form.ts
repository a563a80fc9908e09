// A fill-up: how much fuel went in, the meter (for how much it uses) and what it cost.
import { isParentMode } from '../../../core/authority/parent-mode';
import { localToday } from '../../../core/dates';
import { dIn, val } from '../../../core/kit/date-fields';
import { esc } from '../../../core/kit/escape';
import { modal } from '../../../core/kit/modal';
import { refusal } from '../../../core/kit/refusal';
import { currentPerson } from '../../../core/kit/notes';
import { toast } from '../../../core/kit/toast';
import type { NewRecord } from '../../../core/log/new-record';
import { equipFuel, equipMeter } from '../../../core/records/equipment/history';
import type { AppState } from '../../../core/state/app-state';
import type { Equipment } from '../../../core/state/types/equipment';
import { appendEvents, newId } from '../../../core/store/records';
import { currentMeter } from '../meter';
import { fuelUnit, parseAmount } from '../units';
import { AMOUNT, METER, typedNumber } from '../../../shared/typed-number';
import { confirmLowerMeter } from './lower-meter';
import { machineCostRecord } from './machine-money';

export function fillUpForm(state: AppState, machine: Equipment): void {
  const parent = isParentMode(state);
  const metric = state.farm.units === 'metric';
  const current = currentMeter(machine);
  const meterWord = machine.meter === 'miles' ? 'Odometer reads' : 'Hour meter reads';
  const body =
    `<label>Date${dIn('fuDate', localToday())}</label>` +
    `<label>How much (${metric ? 'litres' : 'gallons'})<input id="fuAmount" type="text" inputmode="decimal" placeholder="E.g. 8.5"></label>` +
    (machine.meter !== 'none' ? `<label>${meterWord} <span class="muted">(For how much it uses)</span><input id="fuMeter" type="text" inputmode="decimal" value="${esc(current ?? '')}"></label>` : '') +
    (parent ? `<label>Cost $ <span class="muted">(Optional - goes in Money › Fuel)</span><input id="fuCost" type="text" inputmode="decimal"></label>` : '') +
    `<p class="muted">Fill it to the top each time - then each fill-up shows how much it used since the last one.</p>`;
  modal(`⛽ Fill-up - ${machine.name}`, body, async (b) => {
    const date = val(b, '#fuDate');
    if (!date) {
      return refusal('Type a date like 11/01/2026.', '#fuDate');
    }
    const amount = typedNumber(val(b, '#fuAmount'), AMOUNT);
    if (amount === null || !(amount > 0)) {
      return refusal('Type how much went in.', '#fuAmount');
    }
    const meter = machine.meter !== 'none' ? typedNumber(val(b, '#fuMeter'), METER) : null;
    if (meter !== null && !(meter >= 0)) {
      return refusal('Type the number on the meter, or leave it blank.', '#fuMeter');
    }
    if (meter !== null && !(await confirmLowerMeter(machine, meter))) return false;
    const cost = parent ? parseAmount(val(b, '#fuCost')) : null;
    if (Number.isNaN(cost)) {
      return refusal('Type a number for the cost, or leave it blank.', '#fuCost');
    }
    const records: NewRecord[] = [];
    let mid: string | null = null;
    if (cost !== null && cost > 0) {
      const money = machineCostRecord(machine, {
        date, amount: cost, what: `${amount} ${fuelUnit(state)} fuel`, category: 'fuel', qty: amount, per: metric ? 'litre' : 'gallon',
      });
      mid = money.mid;
      records.push(money.record);
    }
    const by = currentPerson();
    records.push(equipFuel({ eid: machine.eid, fid: newId(), date, amount, meter, cost: cost !== null && cost > 0 ? cost : null, mid, by }));
    if (meter !== null && (current === null || meter > current)) records.push(equipMeter({ eid: machine.eid, value: meter, date, by }));
    await appendEvents(...records);
    toast('⛽ Logged');
    return true;
  });
}

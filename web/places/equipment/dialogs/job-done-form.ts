// Marking a service job done: its date, the meter, a note, the cost and the parts it used.
import { isParentMode } from '../../../core/authority/parent-mode';
import { localToday } from '../../../core/dates';
import { dIn, val } from '../../../core/kit/date-fields';
import { $$ } from '../../../core/kit/dom';
import { esc } from '../../../core/kit/escape';
import { modal } from '../../../core/kit/modal';
import { refusal } from '../../../core/kit/refusal';
import { currentPerson } from '../../../core/kit/notes';
import { toast } from '../../../core/kit/toast';
import type { NewRecord } from '../../../core/log/new-record';
import { equipDone } from '../../../core/records/equipment/service';
import type { AppState } from '../../../core/state/app-state';
import type { Equipment, Part } from '../../../core/state/types/equipment';
import { appendEvents } from '../../../core/store/records';
import { currentMeter } from '../meter';
import { parseAmount } from '../units';
import { METER, typedNumber } from '../../../shared/typed-number';
import { confirmLowerMeter } from './lower-meter';
import { equipmentExpense } from './machine-money';
import { meterLabel } from './meter-form';

/** The parts a job may use: its own, then those in stock that belong to no job. */
export function partsOffered(machine: Equipment, jid: string): Part[] {
  const live = machine.parts.filter((p) => !p.gone);
  return [...live.filter((p) => p.jid === jid), ...live.filter((p) => p.jid === null && p.qty > 0)];
}

export function jobDoneForm(state: AppState, machine: Equipment, jid: string): void {
  const job = machine.jobs.find((j) => j.jid === jid);
  const title = job?.title ?? 'Job';
  const parent = isParentMode(state);
  const current = currentMeter(machine);
  const parts = partsOffered(machine, jid);
  const body =
    `<p><b>${esc(machine.name)}</b></p>` +
    `<label>Date${dIn('jdDate', localToday())}</label>` +
    (machine.meter !== 'none' ? `<label>${meterLabel(machine)}<input id="jdMeter" type="text" inputmode="decimal" value="${esc(current ?? '')}"></label>` : '') +
    `<label>Note<input id="jdNote" type="text" placeholder="E.g. 10W-30, new filter, 2 quarts"></label>` +
    (parent ? `<label>Cost $ <span class="muted">(Optional - goes in Money)</span><input id="jdCost" type="text" inputmode="decimal" placeholder="E.g. 42.50"></label>` : '') +
    (parts.length
      ? `<p>Parts used (off the shelf count):</p>` +
        parts.map((p) => `<label class="tick"><input type="checkbox" data-part="${esc(p.pid)}"${p.jid === jid && p.qty > 0 ? ' checked' : ''}> 1 × ${esc(p.name)} (${esc(p.qty)} on hand)</label>`).join('')
      : '');
  modal(`Done - ${title}`, body, async (b) => {
    const date = val(b, '#jdDate');
    if (!date) {
      return refusal('Type a date like 11/01/2026.', '#jdDate');
    }
    const meter = machine.meter !== 'none' ? typedNumber(val(b, '#jdMeter'), METER) : null;
    if (meter !== null && !(meter >= 0)) {
      return refusal('Type the number on the meter, or leave it blank.', '#jdMeter');
    }
    if (meter !== null && !(await confirmLowerMeter(machine, meter))) return false;
    const cost = parent ? parseAmount(val(b, '#jdCost')) : null;
    if (Number.isNaN(cost)) {
      return refusal('Type a number for the cost, or leave it blank.', '#jdCost');
    }
    const note = val(b, '#jdNote');
    const uses = $$<HTMLInputElement>('[data-part]', b).filter((c) => c.checked).map((c) => ({ pid: c.dataset.part ?? '', n: 1 }));
    const records: NewRecord[] = [];
    if (cost !== null && cost > 0) records.push(equipmentExpense(machine, date, cost, note ? `${title} (${note})` : title, null).record);
    records.push(equipDone({ eid: machine.eid, jid, date, meter, note, by: currentPerson(), ...(uses.length ? { uses } : {}) }));
    await appendEvents(...records);
    toast(`✓ ${title}`);
    return true;
  }, '✓ Done');
}

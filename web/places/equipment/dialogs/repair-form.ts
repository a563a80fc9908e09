// Logging, changing and removing a repair; on a parent device with its cost and receipt in Money.
import { isParentMode } from '../../../core/authority/parent-mode';
import { localToday } from '../../../core/dates';
import { dIn, val } from '../../../core/kit/date-fields';
import { $ } from '../../../core/kit/dom';
import { esc } from '../../../core/kit/escape';
import { ask, closeModalRender, modal } from '../../../core/kit/modal';
import { refusal } from '../../../core/kit/refusal';
import { currentPerson } from '../../../core/kit/notes';
import { toast } from '../../../core/kit/toast';
import { saveNow } from '../../../core/kit/save';
import type { NewRecord } from '../../../core/log/new-record';
import { equipRepair } from '../../../core/records/equipment/history';
import type { AppState } from '../../../core/state/app-state';
import type { Equipment, Repair } from '../../../core/state/types/equipment';
import { savePicture } from '../../../core/store/pictures';
import { shrinkPicture } from '../../../core/store/picture-images';
import { appendEvents, newId } from '../../../core/store/records';
import { currentMeter } from '../meter';
import { parseAmount } from '../units';
import { METER, typedNumber } from '../../../shared/typed-number';
import { equipmentExpense, moneyRemoved } from './machine-money';
import { meterLabel } from './meter-form';

const RECEIPT_SIDE = 1600;

export function repairForm(state: AppState, machine: Equipment, repair: Repair | null): void {
  const parent = isParentMode(state);
  const meter = repair ? repair.meter : currentMeter(machine);
  const body =
    `<label>Date${dIn('rpDate', repair?.date ?? localToday())}</label>` +
    `<label>What broke / what was done<textarea id="rpWhat" placeholder="E.g. Replaced the hydraulic hose on the loader">${esc(repair?.what ?? '')}</textarea></label>` +
    `<label>Who fixed it<input id="rpShop" type="text" value="${esc(repair?.shop ?? '')}" placeholder="Leave blank = we did / or the shop's name"></label>` +
    (machine.meter !== 'none' ? `<label>${meterLabel(machine)} <span class="muted">(Optional)</span><input id="rpMeter" type="text" inputmode="decimal" value="${esc(meter ?? '')}"></label>` : '') +
    (parent
      ? `<label>Cost $ <span class="muted">(Parts + labor - goes in Money)</span><input id="rpCost" type="text" inputmode="decimal" value="${esc(repair?.cost ?? '')}" placeholder="E.g. 185"></label>` +
        `<label>🧾 Receipt${repair?.photo ? ' <span class="muted">(has one)</span>' : ''}<input id="rpPic" type="file" accept="image/*"></label>`
      : '') +
    (parent && repair ? `<p><button type="button" class="btn ghost" id="rpRemove">🗑 Remove this repair</button></p>` : '');
  const box = modal(`${repair ? 'Repair' : 'Log a repair'} - ${machine.name}`, body, async (b) => {
    const date = val(b, '#rpDate');
    if (!date) {
      return refusal('Type a date like 11/01/2026.', '#rpDate');
    }
    const what = val(b, '#rpWhat');
    if (!what) {
      return refusal('Say what broke or what was done.', '#rpWhat');
    }
    const typedMeter = machine.meter !== 'none' ? typedNumber(val(b, '#rpMeter'), METER) : null;
    if (typedMeter !== null && !(typedMeter >= 0)) {
      return refusal('Type the number on the meter, or leave it blank.', '#rpMeter');
    }
    const cost = parent ? parseAmount(val(b, '#rpCost')) : null;
    if (Number.isNaN(cost)) {
      return refusal('Type a number for the cost, or leave it blank.', '#rpCost');
    }
    const records: NewRecord[] = [];
    const money: { cost?: number | null; photo?: string | null; mid?: string | null } = {};
    if (parent) {
      const file = $<HTMLInputElement>('#rpPic', b)?.files?.[0];
      const photo = file ? await savePicture(await shrinkPicture(file, RECEIPT_SIDE)) : (repair?.photo ?? null);
      if (cost !== null && cost > 0) {
        const expense = equipmentExpense(machine, date, cost, what, photo, repair?.mid);
        records.push(expense.record);
        Object.assign(money, { cost, photo, mid: expense.mid });
      } else {
        if (repair?.mid) records.push(moneyRemoved(repair.mid));
        Object.assign(money, { cost: null, photo, mid: null });
      }
    }
    records.push(equipRepair({
      eid: machine.eid, rid: repair?.rid ?? newId(), date, what, shop: val(b, '#rpShop'), meter: typedMeter, ...money,
      pr: repair?.pr ?? null, by: repair ? repair.by : currentPerson(),
    }));
    await appendEvents(...records);
    toast(repair ? 'Saved' : '🛠 Repair logged');
    return true;
  });
  $('#rpRemove', box)?.addEventListener('click', async () => {
    if (!repair) return;
    const what = repair.what ? `"${repair.what}"` : 'this repair';
    if (!(await ask('Remove repair', `Remove ${what}${repair.mid ? ' and its Money entry' : ''}?`, 'Remove'))) return;
    const records = [...(repair.mid ? [moneyRemoved(repair.mid)] : []), equipRepair({ eid: machine.eid, rid: repair.rid, removed: true })];
    if (!(await saveNow(records, { toast: 'Removed' }))) return;
    closeModalRender();
  });
}

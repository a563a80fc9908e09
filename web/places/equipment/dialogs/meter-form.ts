// Logging what the hour meter or odometer reads.
import { localToday } from '../../../core/dates';
import { dIn, val } from '../../../core/kit/date-fields';
import { esc } from '../../../core/kit/escape';
import { modal } from '../../../core/kit/modal';
import { refusal } from '../../../core/kit/refusal';
import { currentPerson } from '../../../core/kit/notes';
import { toast } from '../../../core/kit/toast';
import { equipMeter } from '../../../core/records/equipment/history';
import type { AppState } from '../../../core/state/app-state';
import type { Equipment } from '../../../core/state/types/equipment';
import { appendEvents } from '../../../core/store/records';
import { currentMeter } from '../meter';
import { meterUnitWord } from '../units';
import { METER, typedNumber } from '../../../shared/typed-number';
import { confirmLowerMeter } from './lower-meter';

export const meterLabel = (machine: Equipment): string => (machine.meter === 'miles' ? 'Odometer reads' : 'Hour meter reads');

export function meterReadingForm(state: AppState, machine: Equipment): void {
  const current = currentMeter(machine);
  const body =
    `<label>${meterLabel(machine)}<input id="mrValue" type="text" inputmode="decimal"${current !== null ? ` placeholder="Last: ${esc(current)}"` : ''}></label>` +
    `<label>Date${dIn('mrDate', localToday())}</label>`;
  modal(`Log ${meterUnitWord(state, machine)} - ${machine.name}`, body, async (b) => {
    const value = typedNumber(val(b, '#mrValue'), METER);
    if (value === null || !(value >= 0)) {
      return refusal('Type the number on the meter.', '#mrValue');
    }
    const date = val(b, '#mrDate');
    if (!date) {
      return refusal('Type a date like 11/01/2026.', '#mrDate');
    }
    if (!(await confirmLowerMeter(machine, value))) return false;
    await appendEvents(equipMeter({ eid: machine.eid, value, date, by: currentPerson() }));
    toast('Logged');
    return true;
  });
}

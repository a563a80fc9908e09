// Candling an egg set: the clear, blood-ring and quitter eggs taken out.
import { localToday } from '../../../core/dates';
import { esc, modal, stepper, toast, val, wireSteppers } from '../../../core/kit';
import { unitName } from '../../../core/queries/units';
import { dated } from '../../../core/records/production/dated-entries';
import type { Unit } from '../../../core/state/unit-types';
import { appendEvents } from '../../../core/store/records';
import { readPastDate } from '../../../core/kit/date-fields';
import { candleRemoved } from '../entry-reads';
import { dateField, textField } from './fields';

export function candleBody(unit: Unit, today: string): string {
  return dateField('Date', today) + stepper('fOut', 0, 'Taken out (Clear / Blood ring / Quitter)') +
    textField('fNote', 'Note') + `<p class="muted">${esc(`${unit.count ?? 0} eggs in now.`)}</p>`;
}

export function candleForm(unit: Unit): HTMLElement {
  const box = modal(`Candle - ${unitName(unit)}`, candleBody(unit, localToday()), async (root) => {
    const date = readPastDate(root);
    if (!date) return false;
    const count = Number(unit.count ?? 0) || 0;
    const removed = candleRemoved(val(root, '#fOut'), count);
    await appendEvents(dated({ uid: unit.uid, date, type: 'candle', d: { removed, note: val(root, '#fNote') } }));
    toast(removed > 0 ? `${removed} taken out - ${count - removed} left` : 'Candling saved');
    return true;
  });
  wireSteppers(box);
  return box;
}

// A male put in with a laying flock or taken out of it.
import { localToday } from '../../../core/dates';
import { esc, modal, toast, val } from '../../../core/kit';
import { unitName } from '../../../core/queries/units';
import { dated } from '../../../core/records/production/dated-entries';
import type { Unit } from '../../../core/state/unit-types';
import { appendEvents } from '../../../core/store/records';
import { sentenceCase, speciesPack } from '../../../animals';
import { readPastDate } from '../../../core/kit/date-fields';
import { dateField, textField } from './fields';

export type MaleMove = 'male_in' | 'male_out';

export function maleInOutTitle(unit: Unit, type: MaleMove): string {
  const male = sentenceCase(speciesPack(unit.species)?.words.male || 'male');
  return type === 'male_in' ? `${male} put in with ${unitName(unit)}` : `${male} taken out of ${unitName(unit)}`;
}

export function maleInOutBody(unit: Unit, type: MaleMove, today: string): string {
  const male = speciesPack(unit.species)?.words.male || 'male';
  const note = type === 'male_in'
    ? 'Barnlow reminds you when eggs should be fertile (About 2 weeks).'
    : 'Eggs count as the NEW male\'s only after about 4 weeks.';
  return dateField('Date', today) + textField('fWho', `Which ${male}`, 'Name / Band') + `<p class="muted">${esc(note)}</p>`;
}

export function maleInOutForm(unit: Unit, type: MaleMove): HTMLElement {
  const today = localToday();
  return modal(maleInOutTitle(unit, type), maleInOutBody(unit, type, today), async (root) => {
    const date = readPastDate(root);
    if (!date) return false;
    await appendEvents(dated({ uid: unit.uid, date, type, d: { who: val(root, '#fWho') } }));
    toast('Saved');
    return true;
  });
}

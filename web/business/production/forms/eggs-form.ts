// Eggs collected from a flock or bird.
import { localToday, shortDate } from '../../../core/dates';
import { esc, modal, stepper, toast, val, wireSteppers } from '../../../core/kit';
import { unitName } from '../../../core/queries/units';
import { eggsEntry } from '../../../core/records/production/dated-entries';
import type { AppState } from '../../../core/state/app-state';
import type { Unit } from '../../../core/state/unit-types';
import { appendEvents, appState } from '../../../core/store/records';
import { readPastDate } from '../../../core/kit/date-fields';
import { warnLine } from '../../../health';
import { activeWithdrawals } from '../../../health';
import { readEggCounts } from '../entry-reads';
import { dateField, refuse } from './fields';

export function eggsFormBody(state: AppState, unit: Unit, today: string): string {
  const name = unitName(unit);
  const hold = activeWithdrawals(state, unit.uid, today).find((h) => h.kind === 'eggs');
  const warn = hold ? warnLine(esc(`${name} is on an egg withdrawal until ${shortDate(hold.until, today)} (${hold.product}). ` +
    'The eggs are still logged - your call what happens to them.'), 'holds') : '';
  return warn + dateField('Date', today) + stepper('fEggs', 0, 'Eggs') + stepper('fBroken', 0, 'Cracked / Dirty / Thrown out');
}

export function eggsForm(unit: Unit): HTMLElement {
  const today = localToday();
  const box = modal(`Eggs collected - ${unitName(unit)}`, eggsFormBody(appState, unit, today), async (root) => {
    const date = readPastDate(root);
    if (!date) return false;
    const read = readEggCounts(val(root, '#fEggs'), val(root, '#fBroken'));
    if (typeof read === 'string') return refuse(read);
    await appendEvents(eggsEntry({ uid: unit.uid, date, count: read.count, broken: read.broken }));
    toast(`${read.count} eggs logged`);
    return true;
  });
  wireSteppers(box);
  return box;
}

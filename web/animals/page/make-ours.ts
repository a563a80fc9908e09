// An outside animal (from the papers) becomes one of the farm's own.
import { isDate } from '../../core/dates';
import { dIn, readPastDate } from '../../core/kit/date-fields';
import { esc } from '../../core/kit/escape';
import { modal } from '../../core/kit/modal';
import { toast } from '../../core/kit/toast';
import type { NewRecord } from '../../core/log/new-record';
import { unitName } from '../../core/queries/units';
import { unitEdit } from '../../core/records/animals/unit-records';
import { unitStatus } from '../../core/records/animals/unit-status';
import type { Unit } from '../../core/state/unit-types';

export const CAME_TO_FARM = 'Came to the farm';

/** The two records that make the animal the farm's own from the date. */
export function makeOursEvents(uid: string, date: string): NewRecord[] {
  return [
    unitStatus({ uid, status: 'active', date, reason: CAME_TO_FARM, note: '' }),
    unitEdit({ uid, fields: { acquired: date } }),
  ];
}

export function makeOursForm(unit: Unit, today: string, append: (...records: NewRecord[]) => Promise<void>): void {
  const name = unitName(unit);
  const text = `${name} is an outside animal (From the papers). Make it one of this farm's animals? ` +
    'It then shows in your herd lists, chores and records.';
  const body = `<p>${esc(text)}</p><label>Came to the farm${dIn('fDate', isDate(unit.acquired) ? unit.acquired : today)}</label>`;
  modal(`${name} - One of our animals`, body, async (box) => {
    const date = readPastDate(box);
    if (date === null) return false;
    await append(...makeOursEvents(unit.uid, date));
    toast(`${name} is now one of your animals.`);
    return true;
  }, 'Make it ours');
}

// What the status dialog writes: a new status (with a sale's income), or for a group only a
// lower head count (with the sale of the ones that left); a meat hold asks first.
import { shortDate } from '../../core/dates';
import type { NewRecord } from '../../core/log/new-record';
import { unitName } from '../../core/queries/units';
import { groupCount } from '../../core/records/animals/counts-and-entries';
import { unitStatus } from '../../core/records/animals/unit-status';
import type { AppState } from '../../core/state/app-state';
import type { Unit } from '../../core/state/unit-types';
import { service, type ShellServices } from '../../core/shell/service-registry';
import { statusLabel } from '../species';

/** The statuses a record can be given, in the dialog's order. */
export const STATUS_ORDER = ['sold', 'died', 'culled', 'butchered', 'missing', 'active'] as const;

/** Every status but the record's own, with its words ("Back to active" for active). */
export function statusChoices(unit: Pick<Unit, 'status'>): Array<[code: string, label: string]> {
  return STATUS_ORDER.filter((s) => s !== unit.status).map((s) => [s, s === 'active' ? 'Back to active' : statusLabel(s)]);
}

/** The withdrawal hold of meat in force on the day, as the health records give it. */
export const meatHold = (state: AppState, uid: string, date: string): MeatHold | undefined =>
  service('activeWithdrawals')?.(state, uid, date).find((h) => h.kind === 'meat');

type MeatHold = ReturnType<ShellServices['activeWithdrawals']>[number];

/** Whether the hold line shows for the chosen status. */
export const holdMatters = (status: string): boolean => status === 'butchered' || status === 'sold';

export interface StatusInput {
  status: string;
  date: string;
  reason: string;
  note: string;
  /** Groups: the number lost or removed (0 when none). */
  lost: number;
}

/** The sale entry of the typed price with the note, or null when no price was typed. */
export type SaleWriter = (note: string) => NewRecord | null;

export interface StatusSave {
  records: NewRecord[];
  /** The confirmation to answer first, or null. */
  confirm: string | null;
  /** The toast after saving, or null. */
  toast: string | null;
}

function holdQuestion(unit: Unit, hold: MeatHold, today: string, tail: string): string {
  return `${unitName(unit)} is on a MEAT withdrawal hold until ${shortDate(hold.until, today)} (${hold.product}).\n\n${tail}`;
}

export function statusRecords(state: AppState, unit: Unit, input: StatusInput, sale: SaleWriter, today: string): StatusSave {
  const hold = meatHold(state, unit.uid, input.date);
  if (unit.kind === 'group' && input.lost > 0) {
    const money = sale(`${input.lost} of the ${unit.name || 'group'}`);
    return {
      records: [groupCount({ uid: unit.uid, delta: -input.lost, date: input.date, reason: input.reason }), ...(money ? [money] : [])],
      confirm: hold ? holdQuestion(unit, hold, today,
        'Tell the buyer about the withdrawal; meat from them is not legal for food before then. Save anyway?') : null,
      toast: null,
    };
  }
  const money = input.status === 'sold' ? sale('') : null;
  const tail = input.status === 'butchered' ? 'Meat from it is not legal for food before then.' : 'Tell the buyer about the withdrawal.';
  return {
    records: [
      unitStatus({ uid: unit.uid, status: input.status, date: input.date, reason: input.reason, note: input.note }),
      ...(money ? [money] : []),
    ],
    confirm: hold && holdMatters(input.status) ? holdQuestion(unit, hold, today, `${tail} Save anyway?`) : null,
    toast: `${unitName(unit)}: ${input.status}`,
  };
}

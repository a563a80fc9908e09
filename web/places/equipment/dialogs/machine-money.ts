// Money entries for what a machine cost: repairs and service in the repairs category, other costs
// and fuel in theirs, each tagged with the machine.
import type { NewRecord } from '../../../core/log/new-record';
import { moneySet } from '../../../core/records/money/money-entries';
import { cutText } from '../../../core/state/event-data';
import type { Equipment } from '../../../core/state/types/equipment';
import { newId } from '../../../core/store/records';
import { machineIcon, REPAIR_CATEGORY } from '../machine-kinds';

/** The categories "Add a cost" offers, repairs first. */
export const COST_CATEGORIES: readonly { label: string; category: string }[] = [
  { label: 'Repairs / maintenance', category: REPAIR_CATEGORY },
  { label: 'Supplies / parts', category: 'supplies / equipment' },
  { label: 'Fuel', category: 'fuel' },
  { label: 'Insurance', category: 'insurance' },
  { label: 'Registration / license', category: 'taxes / licenses' },
];

export interface MachineCost {
  mid?: string | null;
  date: string;
  amount: number;
  what: string;
  category?: string;
  photo?: string | null;
  qty?: number;
  per?: string;
}

/** The money record of a machine cost (a new id when none is given), its note "<icon> <name> - <what>". */
export function machineCostRecord(machine: Equipment, cost: MachineCost): { mid: string; record: NewRecord } {
  const mid = cost.mid || newId();
  const record = moneySet({
    mid,
    date: cost.date,
    kind: 'expense',
    category: cost.category ?? REPAIR_CATEGORY,
    amount: cost.amount,
    uid: null,
    note: cutText(`${machineIcon(machine.kind)} ${machine.name} - ${cost.what}`, 300),
    photo: cost.photo ?? null,
    equip: machine.eid,
    src: 'equip',
    ...(cost.qty !== undefined ? { qty: cost.qty, per: cost.per ?? '' } : {}),
  });
  return { mid, record };
}

/**
 * The repairs-category expense of a job or repair: its record, to go in the same append as the
 * machine record it pays for, and its id.
 */
export function equipmentExpense(machine: Equipment, date: string, amount: number, what: string, photo: string | null, mid?: string | null): { mid: string; record: NewRecord } {
  return machineCostRecord(machine, { mid, date, amount, what, photo });
}

/** Takes a money entry off. */
export const moneyRemoved = (mid: string): NewRecord => moneySet({ mid, removed: true });

// The money entry of a treatment's cost: one expense "vet / medicine" under the fixed id
// "treat-<treatment id>", counted as the owner's when the animal has one.
import type { NewRecord } from '../../core/log/new-record';
import { moneySet } from '../../core/records/money/money-entries';
import type { Unit } from '../../core/state/unit-types';
import { costAmount } from './typed-values';

/** The entry for a cost above 0 (typed with "$" and "," allowed), else null. */
export function treatmentCostEvent(
  unit: Pick<Unit, 'uid' | 'owner'>, tid: string, date: string, costText: string, note: string,
): NewRecord | null {
  const amount = costAmount(costText);
  if (amount === null || !(amount > 0)) return null;
  return moneySet({
    mid: `treat-${tid}`, pid: unit.owner ?? null, date, kind: 'expense', category: 'vet / medicine',
    amount, uid: unit.uid, note, src: 'treat',
  });
}

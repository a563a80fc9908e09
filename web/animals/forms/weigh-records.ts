// What the weigh dialog writes: one weight in kilograms per head, with the number weighed.
import { COUNT, typedOrNull } from '../../shared/typed-number';
import type { NewRecord } from '../../core/log/new-record';
import { weighing } from '../../core/records/animals/counts-and-entries';
import { formatWeight, parseWeight } from '../../core/queries/weight-units';
import { weightsOf } from '../../core/queries/weights';
import type { AppState } from '../../core/state/app-state';
import { readNumber } from '../../core/state/event-data';
import type { Unit } from '../../core/state/unit-types';

export interface WeighInput {
  date: string;
  weight: string;
  /** Groups: the number weighed as typed ("" for the whole group). */
  weighed: string;
  /** Groups: the weight is the total of the ones weighed. */
  total: boolean;
  note: string;
}

export type WeighSave =
  | { alert: string }
  | { records: NewRecord[]; toast: string; confirm: string | null };

/** More than this many times the last weight, or less than its part, asks first. */
const VERY_DIFFERENT = 3;

/** The typed number weighed; below 1 or unreadable counts as blank (null). */
function typedCount(text: string): number | null {
  const n = typedOrNull(text, COUNT);
  return n !== null && n >= 1 ? n : null;
}

export function weighRecords(state: AppState, unit: Unit, input: WeighInput): WeighSave {
  const units = state.farm.units;
  let kg = parseWeight(input.weight, units);
  if (kg === null) return { alert: 'Type a weight, like 5.2 or 12 oz.' };
  let sample = 0;
  if (unit.kind === 'group') {
    const head = Math.max(0, readNumber(unit.count) ?? 0);
    const weighed = typedCount(input.weighed) ?? head;
    if (weighed > head) return { alert: 'More weighed than are in the group.' };
    if (input.total && weighed > 0) kg /= weighed;
    sample = weighed;
  }
  const earlier = weightsOf(state, unit.uid);
  const last = earlier[earlier.length - 1];
  const confirm = last && last.kg > 0 && (kg > last.kg * VERY_DIFFERENT || kg < last.kg / VERY_DIFFERENT)
    ? `That's very different from last time (${formatWeight(last.kg, units)}). Did you mean another unit?`
    : null;
  return {
    records: [weighing({ uid: unit.uid, date: input.date, kg, sample, note: input.note })],
    toast: `Saved ${formatWeight(kg, units)}` + (sample > 0 ? ' average' : ''),
    confirm,
  };
}

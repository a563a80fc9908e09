// The edit dialog of a record.
import { isRefusal, refuse } from '../../core/kit/refusal';
import { modal } from '../../core/kit/modal';
import { toast } from '../../core/kit/toast';
import type { NewRecord } from '../../core/log/new-record';
import { unitName } from '../../core/queries/units';
import type { AppState } from '../../core/state/app-state';
import type { Unit } from '../../core/state/unit-types';
import { animalForm } from './animal-form';
import { editRecords } from './save-records';
import { readAnimalForm, wireAnimalForm } from './wire-animal-form';

export function editAnimalForm(
  state: AppState, unit: Unit, today: string, append: (...records: NewRecord[]) => Promise<void>,
): void {
  const box = modal(`Edit - ${unitName(unit)}`, animalForm(state, unit), async (root) => {
    const out = readAnimalForm(root, state, today);
    if (isRefusal(out)) return out;
    const result = editRecords(state, unit, out, today);
    if ('alert' in result) {
      return refuse(root, result.alert, result.field);
    }
    if (result.records.length === 0) return true;
    await append(...result.records);
    toast(result.toast);
    return true;
  }, 'Save');
  wireAnimalForm(box, unit.species, state);
}

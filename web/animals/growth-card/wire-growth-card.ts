// Saving the growth card's project dates and target weight.
import { SIGNED_AMOUNT, typedNumber } from '../../shared/typed-number';
import { $ } from '../../core/kit/dom';
import { badDate, val, wireFields } from '../../core/kit/date-fields';
import { toast } from '../../core/kit/toast';
import type { NewRecord } from '../../core/log/new-record';
import { LB_PER_KG, type UnitSystem } from '../../core/queries/weight-units';
import { unitEdit } from '../../core/records/animals/unit-records';
import type { AppState } from '../../core/state/app-state';
import type { Unit } from '../../core/state/unit-types';
import { mayEditUnitFields } from '../unit-edit-guard';
import { targetOf } from './growth-card';
import { settle } from '../../core/kit/save';

export type Append = (...records: NewRecord[]) => Promise<void>;

/** What a typed target means: kilograms to store, null to clear it, or "bad" for text that isn't a number. */
export function readTarget(typed: string, units: UnitSystem): number | null | 'bad' {
  const n = typedNumber(typed, SIGNED_AMOUNT);
  if (n === null) return null;
  if (Number.isNaN(n)) return 'bad';
  if (n <= 0) return null;
  return units === 'metric' ? n : n / LB_PER_KG;
}

async function saveDates(card: HTMLElement, state: AppState, unit: Unit, append: Append): Promise<void> {
  if (badDate(card, '#gStart') || badDate(card, '#gEnd')) {
    toast('Type the date like 10/01/2026.');
    return;
  }
  const projStart = val(card, '#gStart') || null;
  const projEnd = val(card, '#gEnd') || null;
  if (projStart === unit.projStart && projEnd === unit.projEnd) return;
  if (!mayEditUnitFields(state)) return;
  await append(unitEdit({ uid: unit.uid, fields: { projStart, projEnd } }));
  toast('Project dates saved');
}

async function saveTarget(input: HTMLInputElement, state: AppState, unit: Unit, append: Append): Promise<void> {
  const target = readTarget(input.value, state.farm.units);
  if (target === 'bad') {
    toast('Type the target as a number, like 250.');
    return;
  }
  if (target === null && targetOf(unit) === null) return;
  if (!mayEditUnitFields(state)) return;
  await append(unitEdit({ uid: unit.uid, fields: { target } }));
  toast(target === null ? 'Target cleared' : 'Target saved');
}

export function wireGrowthCard(root: ParentNode, state: AppState, unit: Unit, append: Append): void {
  const card = $('section.growth', root);
  if (!card) return;
  wireFields(card);
  for (const id of ['#gStart', '#gEnd']) {
    $(id, card)?.addEventListener('change', () => settle(saveDates(card, state, unit, append)));
  }
  const target = $<HTMLInputElement>('#gTarget', card);
  target?.addEventListener('change', () => settle(saveTarget(target, state, unit, append)));
}

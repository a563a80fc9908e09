// The parent links of an animal record, as ids.
import { idOf } from '../../core/state/event-data';
import type { Unit } from '../../core/state/unit-types';

export function sireOf(unit: Unit | null | undefined): string | null {
  return unit ? idOf(unit.sire) : null;
}

export function damOf(unit: Unit | null | undefined): string | null {
  return unit ? idOf(unit.dam) : null;
}

/** The sire's id, then the dam's, each when set. */
export function parentsOf(unit: Unit | null | undefined): string[] {
  const out: string[] = [];
  const sire = sireOf(unit);
  const dam = damOf(unit);
  if (sire !== null) out.push(sire);
  if (dam !== null) out.push(dam);
  return out;
}

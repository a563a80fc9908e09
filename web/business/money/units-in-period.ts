// The animals and groups the farm had during a period.
import type { AppState } from '../../core/state/app-state';
import type { Unit } from '../../core/state/unit-types';

/** Units not removed, not sets of eggs nor reference animals, active or gone within the period. */
export function unitsInPeriod(state: AppState, from: string, to: string): Unit[] {
  const out: Unit[] = [];
  for (const u of state.units.values()) {
    if (u.removedAt || u.kind === 'eggs' || u.status === 'reference') continue;
    if (u.status === 'active' || (u.statusDate && u.statusDate >= from && u.statusDate <= to)) out.push(u);
  }
  return out;
}

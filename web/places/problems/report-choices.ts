// The choices of the report dialog: the animals it may name and the machines still in use.
import { isActive, unitName } from '../../core/queries/units';
import type { AppState } from '../../core/state/app-state';
import type { Equipment } from '../../core/state/types/equipment';
import { machineList } from '../equipment/units';

/** Active animals and groups (not hidden, no egg sets), by display name. */
export function reportAnimals(state: AppState): Array<{ uid: string; name: string }> {
  return [...state.units.values()].filter((u) => isActive(u) && u.kind !== 'eggs')
    .map((u) => ({ uid: u.uid, name: unitName(u) })).sort((a, b) => a.name.localeCompare(b.name));
}

/** Machines not retired, by name in counting order. */
export function reportMachines(state: AppState): Equipment[] {
  return machineList(state.equip.values()).filter((m) => !m.retired);
}

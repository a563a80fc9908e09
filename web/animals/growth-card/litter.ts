// The litter mates an animal is ranked among.
import type { AppState } from '../../core/state/app-state';
import { perState } from '../../core/state/per-state';
import type { Unit } from '../../core/state/unit-types';

/** Active, not removed records by the birth they came from, indexed once per state. */
const byBirth = perState((state) => {
  const out = new Map<string, Unit[]>();
  for (const u of state.units.values()) {
    if (!u.birthId || u.removedAt || u.status !== 'active') continue;
    const list = out.get(u.birthId);
    if (list) list.push(u);
    else out.set(u.birthId, [u]);
  }
  return out;
});

/**
 * The active records of the animal's species and kind from its birth, the animal itself always
 * among them (an animal no longer active is still placed); the animal alone without a birth record.
 */
export function litterOf(state: AppState, unit: Unit): string[] {
  if (!unit.birthId) return [unit.uid];
  const mates = (byBirth(state).get(unit.birthId) ?? [])
    .filter((u) => u.species === unit.species && u.kind === unit.kind)
    .map((u) => u.uid);
  return mates.includes(unit.uid) ? mates : [...mates, unit.uid];
}

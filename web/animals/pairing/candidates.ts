// The possible mates of a breeding animal, with the inbreeding their young would have.
import { unitName } from '../../core/queries/units';
import type { AppState } from '../../core/state/app-state';
import type { Unit } from '../../core/state/unit-types';
import { pedigreeDepth } from '../pedigree/depth';
import { pairingInbreeding } from '../pedigree/inbreeding';

export interface PairingCandidate {
  mate: Unit;
  coi: number;
  /** The common ancestors' ids. */
  common: string[];
  /** Generations of the young's pedigree that are known. */
  known: number;
}

/** Lowest inbreeding first, then the most known generations, then by name. */
export function pairingCandidates(state: AppState, unit: Unit, outside: boolean): PairingCandidate[] {
  const mateSex = unit.sex === 'M' ? 'F' : 'M';
  const ownDepth = pedigreeDepth(state, unit.uid);
  const out: Array<PairingCandidate & { name: string }> = [];
  for (const mate of state.units.values()) {
    if (mate.uid === unit.uid || mate.species !== unit.species || mate.kind !== unit.kind || mate.sex !== mateSex) continue;
    if (mate.removedAt || !(mate.status === 'active' || (outside && mate.status === 'reference'))) continue;
    const [sire, dam] = unit.sex === 'M' ? [unit.uid, mate.uid] : [mate.uid, unit.uid];
    const { coi, common } = pairingInbreeding(state, sire, dam);
    out.push({ mate, coi, common, known: 1 + Math.min(ownDepth, pedigreeDepth(state, mate.uid)), name: unitName(mate) });
  }
  out.sort((a, b) => a.coi - b.coi || b.known - a.known || a.name.localeCompare(b.name));
  return out.map(({ mate, coi, common, known }) => ({ mate, coi, common, known }));
}

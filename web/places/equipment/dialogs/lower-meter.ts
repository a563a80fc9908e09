// A meter typed lower than it stood is a new meter or a typo: ask before saving it.
import { ask } from '../../../core/kit/modal';
import type { Equipment } from '../../../core/state/types/equipment';
import { currentMeter } from '../meter';

export async function confirmLowerMeter(machine: Equipment, value: number): Promise<boolean> {
  const current = currentMeter(machine);
  if (current === null || value >= current) return true;
  return ask('Lower than before', `${value} is lower than the last reading (${current}). New meter, or a typo?`, 'Save anyway');
}

// Whether an animal is marked dairy and whether it can give milk: one answer for the label box,
// the treatment form's milk question and the prohibited-drug test.
import { MILK_SPECIES } from '../animals';

export interface DairyFacts {
  kind?: string;
  species?: string;
  sex?: string;
  purpose?: unknown;
}

/** A female whose purpose is "dairy" (any case). */
export function isFemaleDairy(unit: DairyFacts | null | undefined): boolean {
  return unit?.sex === 'F' && String(unit.purpose ?? '').trim().toLowerCase() === 'dairy';
}

/** A female of a milk species, or a group of one (never a set of eggs or a colony). */
export function canGiveMilk(unit: DairyFacts): boolean {
  if (!MILK_SPECIES.includes(String(unit.species ?? ''))) return false;
  if (unit.kind === 'group') return true;
  return unit.kind === 'animal' && unit.sex === 'F';
}

/** Birds whose withdrawal is counted in eggs rather than milk. */
export function laysEggs(species: string): boolean {
  return species === 'poultry' || species === 'pigeon';
}

// How an animal's species and sex read, in its species' own words.
import type { Unit } from '../core/state/unit-types';
import { sentenceCase, type SpeciesPack, speciesPack } from './species';

export function sexLabel(unit: Unit, pack: SpeciesPack | undefined = speciesPack(unit.species)): string {
  const words = pack?.words;
  if (unit.kind === 'group') return sentenceCase(words?.group || 'group');
  if (unit.kind === 'eggs') return 'Eggs (Incubating)';
  if (unit.kind === 'colony') return 'Colony';
  if (unit.sex === 'F') return sentenceCase(words?.female || 'female');
  if (unit.sex === 'M') return sentenceCase(words?.male || 'male');
  if (unit.sex === 'W') return words?.castrated ? `${sentenceCase(words.castrated)} (castrated)` : 'Castrated';
  return 'Sex unknown';
}

/** A species' label ("Goats"), or its id when it has no pack. */
export function speciesLabel(species: string): string {
  return speciesPack(species)?.label ?? species;
}

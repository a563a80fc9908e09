// How an animal's species and sex read, in its species' own words.
import type { Unit } from '../core/state/unit-types';
import { sentenceCase, type SpeciesPack, speciesPack } from './species';
import { ONE_HEAD } from './species/one-head';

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

/** A head count with its species' word: "1 goat", "4 goats", "2 horses & donkeys". */
export function speciesCount(species: string, n: number): string {
  const one = Object.hasOwn(ONE_HEAD, species) ? ONE_HEAD[species as keyof typeof ONE_HEAD] : undefined;
  return n === 1 && one ? `1 ${one}` : `${n} ${speciesLabel(species).toLowerCase()}`;
}

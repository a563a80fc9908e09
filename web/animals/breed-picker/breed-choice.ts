// What a breed picker's values mean: a breed, a typed new breed or a mix of two to four, with the
// names the farm has not had before.
import { breedsFor, MIXED_BREED, type BreedMixPart, type CustomBreeds } from '../species';

/** The select value that asks for a typed name. */
export const NEW_BREED_VALUE = '__new__';

export interface MixRowValues {
  /** The row's select value. */
  breed: string;
  /** The row's typed name (read only for NEW_BREED_VALUE). */
  typed: string;
  side: string;
}

export interface BreedValues {
  species: string;
  selected: string;
  typed: string;
  rows: readonly MixRowValues[];
}

export interface BreedChoice {
  breed: string;
  breedMix: BreedMixPart[] | null;
  newBreeds: string[];
}

/** Trimmed, every run of white space one blank. */
const tidy = (text: string): string => text.trim().replace(/\s+/g, ' ');

/** The choice the values make; throws the text to show when the choice is incomplete. */
export function breedChoice(values: BreedValues, custom: CustomBreeds | null | undefined): BreedChoice {
  const known = new Set(breedsFor(values.species, custom).map((b) => b.toLowerCase()));
  if (values.selected === NEW_BREED_VALUE) {
    const name = tidy(values.typed);
    if (!name) throw new Error("Type the new breed's name (Or pick one from the list)");
    return { breed: name, breedMix: null, newBreeds: known.has(name.toLowerCase()) ? [] : [name] };
  }
  if (values.selected === MIXED_BREED) {
    const parts: BreedMixPart[] = [];
    const newBreeds: string[] = [];
    for (const row of values.rows) {
      let breed = row.breed;
      if (breed === NEW_BREED_VALUE) {
        breed = tidy(row.typed);
        const key = breed.toLowerCase();
        if (breed && !known.has(key) && !newBreeds.some((b) => b.toLowerCase() === key)) newBreeds.push(breed);
      }
      if (breed) parts.push({ breed, side: row.side });
    }
    if (parts.length < 2) throw new Error('A mix needs at least 2 breeds');
    return { breed: MIXED_BREED, breedMix: parts.slice(0, 4), newBreeds };
  }
  return { breed: values.selected, breedMix: null, newBreeds: [] };
}

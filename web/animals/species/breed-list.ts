import { BREEDS } from './breeds';
import type { SpeciesId } from './types';

/** The breed value of an animal of two to four breeds (its parts are in `breedMix`). */
export const MIXED_BREED = 'Mixed';

export type CustomBreeds = Readonly<Record<string, readonly string[] | undefined>>;

/** Built-in breeds of a species plus the farm's own, once each ignoring case, sorted for the user's locale. */
export function breedsFor(species: string, customBreeds: CustomBreeds | null | undefined = undefined): string[] {
  const builtIn = Object.hasOwn(BREEDS, species) ? BREEDS[species as SpeciesId] ?? [] : [];
  const typed = customBreeds && Object.hasOwn(customBreeds, species) ? customBreeds[species] ?? [] : [];
  const seen = new Set<string>();
  const names: string[] = [];
  for (const name of [...builtIn, ...typed]) {
    const key = name.toLowerCase();
    if (key === MIXED_BREED.toLowerCase() || seen.has(key)) continue;
    seen.add(key);
    names.push(name);
  }
  return names.sort((a, b) => a.localeCompare(b));
}

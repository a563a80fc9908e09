// How the medicine list names a species.
import { SPECIES_PACKS, sentenceCase, type SpeciesId } from '../../animals';

export function medicineSpeciesLabel(species: string): string {
  if (species === 'poultry') return 'Chickens / poultry';
  return SPECIES_PACKS[species as SpeciesId]?.label ?? sentenceCase(species);
}

// Species kept as pets, not for food: their treatments raise no withdrawal questions.
export const PET_SPECIES: ReadonlySet<string> = new Set(['dog', 'cat', 'guinea_pig']);

export function isFoodSpecies(species: string): boolean {
  return !PET_SPECIES.has(species);
}

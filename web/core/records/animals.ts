import type { KindTable } from './kind-table';

/** Reducer cases of animals, groups, their counts, pictures, notes and weights. */
export const animalKinds: KindTable = {};

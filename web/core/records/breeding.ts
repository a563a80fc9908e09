import type { KindTable } from './kind-table';

/** Reducer cases of breedings and births. */
export const breedingKinds: KindTable = {};

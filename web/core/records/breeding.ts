import { birthKinds } from './breeding/births';
import { breedingRecordKinds } from './breeding/breedings';
import type { KindTable } from './kind-table';

/** Reducer cases of breedings, births and the young they make. */
export const breedingKinds: KindTable = {
  ...breedingRecordKinds,
  ...birthKinds,
};

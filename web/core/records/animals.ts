import type { KindTable } from './kind-table';
import { countAndEntryKinds } from './animals/counts-and-entries';
import { unitPhotoKinds } from './animals/unit-photos';
import { unitRecordKinds } from './animals/unit-records';
import { unitStatusKinds } from './animals/unit-status';

/** Reducer cases of animals, groups, their counts, pictures, notes and weights. */
export const animalKinds: KindTable = {
  ...unitRecordKinds,
  ...unitStatusKinds,
  ...unitPhotoKinds,
  ...countAndEntryKinds,
};

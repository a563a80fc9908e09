import type { KindTable } from './kind-table';
import { datedEntryKinds } from './production/dated-entries';
import { hatchAndSnapshotKinds } from './production/hatch-and-snapshot';

/** Reducer cases of eggs, milk, hives, dated records, hatches and monthly snapshots. */
export const productionKinds: KindTable = {
  ...datedEntryKinds,
  ...hatchAndSnapshotKinds,
};

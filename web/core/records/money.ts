import type { KindTable } from './kind-table';
import { batchKinds } from './money/batches';
import { moneyEntryKinds } from './money/money-entries';
import { processingKinds } from './money/processing';

/** Reducer cases of meat batches, processing days, processors and money. */
export const moneyKinds: KindTable = {
  ...batchKinds,
  ...processingKinds,
  ...moneyEntryKinds,
};

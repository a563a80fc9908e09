import type { KindTable } from './kind-table';

/** Reducer cases of meat batches, processing and money. */
export const moneyKinds: KindTable = {};

import type { KindTable } from './kind-table';

/** Reducer cases of health entries, treatments and horse care. */
export const healthKinds: KindTable = {};

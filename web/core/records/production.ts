import type { KindTable } from './kind-table';

/** Reducer cases of eggs, milk, hives and dated records. */
export const productionKinds: KindTable = {};

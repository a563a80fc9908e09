import type { KindTable } from './kind-table';

/** Reducer cases of problem reports and calls. */
export const problemKinds: KindTable = {};

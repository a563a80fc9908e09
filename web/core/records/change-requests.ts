import type { KindTable } from './kind-table';

/** Reducer cases of change requests. */
export const changeRequestKinds: KindTable = {};

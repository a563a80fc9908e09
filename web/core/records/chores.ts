import type { KindTable } from './kind-table';

/** Reducer cases of chores and their day records. */
export const choreKinds: KindTable = {};

import type { KindTable } from './kind-table';

/** Reducer cases of feeds, rations and feed entries. */
export const feedKinds: KindTable = {};

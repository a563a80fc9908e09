import type { KindTable } from './kind-table';

/** Reducer cases of the farm's device list. */
export const deviceKinds: KindTable = {};

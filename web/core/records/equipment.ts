import type { KindTable } from './kind-table';

/** Reducer cases of machines, jobs, parts and repairs. */
export const equipmentKinds: KindTable = {};

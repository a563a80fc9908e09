import type { KindTable } from './kind-table';

/** Reducer cases of paddocks, grazing and grass checks. */
export const pastureKinds: KindTable = {};

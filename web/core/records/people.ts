import type { KindTable } from './kind-table';

/** Reducer cases of people, youth projects, care tasks and alerts. */
export const peopleKinds: KindTable = {};

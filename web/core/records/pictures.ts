import type { KindTable } from './kind-table';

/** Reducer cases of farm pictures and picture submissions. */
export const pictureKinds: KindTable = {};

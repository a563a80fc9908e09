import type { KindTable } from './kind-table';

/** Reducer cases of farm settings and terms agreements. */
export const farmSettingKinds: KindTable = {};

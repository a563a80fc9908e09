import type { KindTable } from './kind-table';

/** Reducer cases of farm-sitter links. */
export const sitterLinkKinds: KindTable = {};

/** A table of cells, the header row first. */
export type Table = unknown[][];

// The pages' layering as data: the subsystem folders under web/ and the subsystem →
// subsystem imports allowed between them. Read by the linter (eslint.config.mjs).
// web/core imports no subsystem; everything may import web/core.

/** The subsystem folders under web/. */
export const SUBSYSTEMS = ['animals', 'business', 'chores', 'documents', 'health', 'manual', 'places', 'youth'];

/** [from, to]: files under web/<from> may import web/<to>, through its index.ts. */
export const ALLOWED_EDGES = [
  ['animals', 'business'],
  ['animals', 'documents'],
  ['animals', 'health'],
  ['animals', 'places'],
  ['business', 'animals'],
  ['business', 'chores'],
  ['business', 'documents'],
  ['business', 'health'],
  ['business', 'places'],
  ['business', 'youth'],
  ['chores', 'animals'],
  ['chores', 'business'],
  ['chores', 'documents'],
  ['chores', 'health'],
  ['chores', 'places'],
  ['chores', 'youth'],
  ['health', 'animals'],
  ['health', 'business'],
  ['places', 'animals'],
  ['places', 'business'],
  ['places', 'chores'],
  ['places', 'documents'],
  ['youth', 'animals'],
  ['youth', 'business'],
  ['youth', 'health'],
  ['youth', 'places'],
];

/**
 * [from, to]: allowed edges whose imports still reach past the other folder's index.ts into
 * its files. Each one is a seam to close; the linter holds every other edge to the index.
 */
export const EDGES_PAST_INDEX = ALLOWED_EDGES;

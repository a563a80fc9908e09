// The layers of the pages (web/) and the subsystem -> subsystem imports the program allows. Read by
// the layering test (tests/web/layering.test.ts) and the linter's import-boundary rule.
//
// - web/shared: helpers every part of the program uses (money in cents, calendars, halving search,
//   icons). It imports nothing from the subsystems, and from core only the leaf modules listed in
//   SHARED_MAY_IMPORT.
// - web/core: the record log, replay, store, page kit, queries and shell. It imports web/shared and
//   nothing from the subsystems: a subsystem reaches it through its registries.
// - The subsystems: one folder each. One imports another only where ALLOWED_EDGES lists the pair,
//   and only through the other folder's index.ts.

/** Folders under web/ that are subsystems. */
export const SUBSYSTEMS = [
  'animals',
  'business',
  'celebrations',
  'chores',
  'documents',
  'health',
  'places',
  'sync',
  'youth',
];

/** The subsystems with pages of their own: the import graph among them has no cycle. */
export const PAGE_SUBSYSTEMS = ['animals', 'health', 'business', 'places', 'chores', 'youth'];

/** Folders under web/ below every subsystem. */
export const LAYERS = ['core', 'shared'];

/** The only modules of core that web/shared may import (each imports nothing else of core). */
export const SHARED_MAY_IMPORT = ['core/clock.ts', 'core/dates.ts'];

/** The file through which a subsystem is imported by another. */
export const ENTRY = 'index.ts';

/** [from, to]: `from` may import `to` (through `to`'s index.ts). */
export const ALLOWED_EDGES = [
  ['animals', 'documents'],
  ['health', 'animals'],
  ['places', 'animals'],
  ['places', 'documents'],
  ['business', 'animals'],
  ['business', 'documents'],
  ['business', 'health'],
  ['business', 'places'],
  ['youth', 'animals'],
  ['youth', 'business'],
  ['youth', 'documents'],
  ['youth', 'health'],
  ['youth', 'places'],
  ['chores', 'animals'],
  ['chores', 'business'],
  ['chores', 'documents'],
  ['chores', 'health'],
  ['chores', 'places'],
  ['chores', 'youth'],
  ['sync', 'animals'],
  ['sync', 'celebrations'],
  ['sync', 'chores'],
  ['sync', 'documents'],
];

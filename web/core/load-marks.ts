// Named moments of the start, left as performance marks for the start-up benchmark to read;
// nothing in the pages reads them.

/** The moments of loading the records, in the order they happen. */
export type LoadMark =
  | 'records-asked' | 'records-first-piece' | 'records-read' | 'records-replayed' | 'first-draw' | 'services-started'
  | 'first-paint';

/** Leaves a mark named `barnlow:<moment>`; a page without the timing interface goes on unmarked. */
export function markLoad(moment: LoadMark): void {
  try {
    performance.mark(`barnlow:${moment}`);
  } catch {
    // no performance timeline here
  }
}

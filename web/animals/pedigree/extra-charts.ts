// The extra charts of a printed pedigree: the ancestors at the edge of a chart that have parents of
// their own, and how their charts share the pages.
import type { AppState } from '../../core/state/app-state';
import { pedigreeDepth } from './depth';
import { parentsOf } from './parents';
import { pedigreeSlots } from './slots';

export const EXTRA_CHART_LIMIT = 120;
export const ROWS_PER_PAGE = 17;

export interface ExtraChart {
  uid: string;
  /** Position code from the charted animal. */
  path: string;
  /** Generations of its own chart: 1 to the main chart's. */
  gens: number;
}

/**
 * The ancestors that get a chart of their own, breadth first: the edge ancestors of the main chart
 * of g generations, then those at the edges of their charts, and so on; never the charted animal,
 * never one ancestor twice, at most `limit`.
 */
export function deeperAncestors(state: AppState, uid: string, g: number, limit = EXTRA_CHART_LIMIT): ExtraChart[] {
  const seen = new Set<string>([uid]);
  const queue: ExtraChart[] = [{ uid, path: '', gens: g }];
  const out: ExtraChart[] = [];
  for (let head = 0; head < queue.length && out.length < limit; head++) {
    const entry = queue[head]!;
    for (const slot of pedigreeSlots(state, entry.uid, entry.gens)) {
      const u = slot.u;
      if (slot.path.length !== entry.gens || !u || parentsOf(u).length === 0 || seen.has(u.uid)) continue;
      seen.add(u.uid);
      const chart = { uid: u.uid, path: entry.path + slot.path, gens: Math.max(1, Math.min(g, pedigreeDepth(state, u.uid))) };
      out.push(chart);
      queue.push(chart);
      if (out.length >= limit) break;
    }
  }
  return out;
}

/** The charts in order, a page taking charts of 2^gens + 1 rows up to `rows`; a larger chart fills its own. */
export function pedigreePages<T extends { gens: number }>(entries: readonly T[], rows = ROWS_PER_PAGE): T[][] {
  const pages: T[][] = [];
  let page: T[] = [];
  let used = 0;
  for (const entry of entries) {
    const need = 2 ** entry.gens + 1;
    if (page.length > 0 && used + need > rows) {
      pages.push(page);
      page = [];
      used = 0;
    }
    page.push(entry);
    used += need;
  }
  if (page.length > 0) pages.push(page);
  return pages;
}

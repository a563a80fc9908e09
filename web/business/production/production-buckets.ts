// Eggs and milk added up by week (its Monday) and by month, in one pass over the records of a
// flock or milk source, once per state and filter.
import { perState } from '../../core/state/per-state';
import { weekStart } from '../../places/pastures/calendar';
import { productionIndex } from './production-index';

export interface Buckets {
  byWeek: Map<string, number>;
  byMonth: Map<string, number>;
  /** The first date with a record, or "". */
  first: string;
}

function bucket(records: readonly { date: string }[], amount: (i: number) => number): Buckets {
  const byWeek = new Map<string, number>();
  const byMonth = new Map<string, number>();
  let day = '';
  let monday = '';
  for (let i = 0; i < records.length; i += 1) {
    const date = records[i]!.date;
    if (date !== day) {
      day = date;
      monday = weekStart(date);
    }
    const n = amount(i);
    byWeek.set(monday, (byWeek.get(monday) ?? 0) + n);
    const month = date.slice(0, 7);
    byMonth.set(month, (byMonth.get(month) ?? 0) + n);
  }
  return { byWeek, byMonth, first: records[0]?.date ?? '' };
}

const kept = perState(() => new Map<string, Buckets>());

/** Eggs by week and month: every flock's (uid undefined) or one flock's. */
export function eggBuckets(state: Parameters<typeof productionIndex>[0], uid?: string): Buckets {
  const key = `e|${uid ?? '*'}`;
  const cache = kept(state);
  let hit = cache.get(key);
  if (!hit) {
    const index = productionIndex(state);
    const list = uid === undefined ? index.eggs : (index.eggsOf.get(uid) ?? []);
    hit = bucket(list, (i) => list[i]!.count);
    cache.set(key, hit);
  }
  return hit;
}

/** Milk pounds by week and month: all milk (uid undefined) or one source's. */
export function milkBuckets(state: Parameters<typeof productionIndex>[0], uid?: string): Buckets {
  const key = `m|${uid ?? '*'}`;
  const cache = kept(state);
  let hit = cache.get(key);
  if (!hit) {
    const index = productionIndex(state);
    const list = uid === undefined ? index.milk : (index.milkOf.get(uid) ?? []);
    hit = bucket(list, (i) => list[i]!.lb);
    cache.set(key, hit);
  }
  return hit;
}

// Eggs and milk added up by week (its Monday) and by month, in one pass over the records of a
// flock or milk source, once per state and filter.
import { addDays } from '../../core/dates';
import { perStateByKey } from '../../core/state/per-state';
import { weekStart } from '../../shared/calendar/seasons-weeks';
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
  // The records are in date order: each week and month is one run, added up before it is stored.
  let day = '';
  let week = '';
  let nextWeek = '';
  let month = '';
  let weekSum = 0;
  let monthSum = 0;
  for (let i = 0; i < records.length; i += 1) {
    const date = records[i]!.date;
    if (date !== day) {
      day = date;
      if (date >= nextWeek) {
        if (week) byWeek.set(week, (byWeek.get(week) ?? 0) + weekSum);
        week = weekStart(date);
        nextWeek = addDays(week, 7);
        weekSum = 0;
      }
      const m = date.slice(0, 7);
      if (m !== month) {
        if (month) byMonth.set(month, (byMonth.get(month) ?? 0) + monthSum);
        month = m;
        monthSum = 0;
      }
    }
    const n = amount(i);
    weekSum += n;
    monthSum += n;
  }
  if (week) byWeek.set(week, (byWeek.get(week) ?? 0) + weekSum);
  if (month) byMonth.set(month, (byMonth.get(month) ?? 0) + monthSum);
  return { byWeek, byMonth, first: records[0]?.date ?? '' };
}

const eggsKept = perStateByKey((state: Parameters<typeof productionIndex>[0], uid: string | undefined): Buckets => {
  const index = productionIndex(state);
  const list = uid === undefined ? index.eggs : index.eggsOf(uid);
  return bucket(list, (i) => list[i]!.count);
});

const milkKept = perStateByKey((state: Parameters<typeof productionIndex>[0], uid: string | undefined): Buckets => {
  const index = productionIndex(state);
  const list = uid === undefined ? index.milk : index.milkOf(uid);
  return bucket(list, (i) => list[i]!.lb);
});

/** Eggs by week and month: every flock's (uid undefined) or one flock's. */
export function eggBuckets(state: Parameters<typeof productionIndex>[0], uid?: string): Buckets {
  return eggsKept(state, uid);
}

/** Milk pounds by week and month: all milk (uid undefined) or one source's. */
export function milkBuckets(state: Parameters<typeof productionIndex>[0], uid?: string): Buckets {
  return milkKept(state, uid);
}

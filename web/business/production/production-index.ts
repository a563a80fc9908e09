// The farm's egg and milk records sorted by date once per state, for the whole farm and per
// flock or milk source; every figure by day, week or month reads a date range of these.
import { firstIndex } from '../../shared/sorted/first-index';
import { perState } from '../../core/state/per-state';
import type { DatedRecord, EggRecord, HiveInspection, MilkRecord, MiteCheck } from '../../core/state/types/production';

interface Dated {
  date: string;
}

export interface ProductionIndex {
  eggs: readonly EggRecord[];
  milk: readonly MilkRecord[];
  /** One flock's or milk source's records, in date order, each list made when first asked for. */
  eggsOf: (uid: string) => readonly EggRecord[];
  milkOf: (uid: string) => readonly MilkRecord[];
  /** Every milk source with records ("" for the herd's), in order of first record. */
  milkSources: () => readonly string[];
}

/**
 * Kinds that never add, take back or change an egg or milk entry: a save of one of these (a weight, a
 * money entry) keeps the index, so the next draw doesn't sort and split the farm's whole history again.
 */
const NOT_PRODUCTION_KINDS: readonly string[] = [
  'chore.step', 'chore.note', 'chore.skip', 'chore.cheer', 'feed.log', 'feed.bag', 'feed.buy', 'feed.count', 'weight', 'note',
  'money.set', 'task.done', 'health', 'treat', 'dated', 'inspect', 'mite', 'device.set', 'snapshot',
];

/**
 * The list in date order, records of one date in stored order. A list already in order is used as
 * it is: the index is dropped as soon as the state takes an event that can change the list, so it
 * never sees it grow.
 */
function sortedByDate<T extends Dated>(list: readonly T[]): readonly T[] {
  let ordered = true;
  for (let i = 1; i < list.length && ordered; i += 1) ordered = list[i - 1]!.date <= list[i]!.date;
  return ordered ? list : list.slice().sort((a, b) => (a.date < b.date ? -1 : a.date > b.date ? 1 : 0));
}

function byUid<T extends { uid: string }>(sorted: readonly T[]): Map<string, T[]> {
  const out = new Map<string, T[]>();
  for (const r of sorted) {
    const list = out.get(r.uid);
    if (list) list.push(r);
    else out.set(r.uid, [r]);
  }
  return out;
}

/** One unit's part of a sorted list, made on first use and kept with the index. */
function partsOf<T extends { uid: string }>(sorted: readonly T[]): (uid: string) => readonly T[] {
  const made = new Map<string, readonly T[]>();
  return (uid) => {
    let list = made.get(uid);
    if (!list) {
      list = sorted.filter((r) => r.uid === uid);
      made.set(uid, list);
    }
    return list;
  };
}

export const productionIndex = perState((state): ProductionIndex => {
  const eggs = sortedByDate(state.eggs);
  const milk = sortedByDate(state.milk);
  let sources: string[] | null = null;
  return {
    eggs, milk, eggsOf: partsOf(eggs), milkOf: partsOf(milk),
    milkSources: () => {
      if (!sources) {
        const seen = new Set<string>();
        for (const r of milk) seen.add(r.uid);
        sources = [...seen];
      }
      return sources;
    },
  };
}, { unchangedBy: NOT_PRODUCTION_KINDS });

export interface HiveIndex {
  dated: Map<string, DatedRecord[]>;
  inspections: Map<string, HiveInspection[]>;
  mites: Map<string, MiteCheck[]>;
}

/** Dated records, inspections and mite checks per unit, each list in date order. */
export const unitRecordIndex = perState((state): HiveIndex => ({
  dated: byUid(sortedByDate(state.dated)),
  inspections: byUid(sortedByDate(state.inspections)),
  mites: byUid(sortedByDate(state.mites)),
}));

/** The last `n` of a list in date order, newest first. */
export function latest<T>(list: readonly T[] | undefined, n: number): T[] {
  return (list ?? []).slice(-n).reverse();
}

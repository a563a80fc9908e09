// The farm's egg and milk records sorted by date once per state, for the whole farm and per
// flock or milk source; every figure by day, week or month reads a date range of these.
import { insertSorted } from '../../shared/sorted/first-index';
import { perState } from '../../core/state/per-state';
import type { AppState } from '../../core/state/app-state';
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
  'chore.done', 'chore.step', 'chore.note', 'chore.skip', 'chore.cheer', 'feed.log', 'feed.bag', 'feed.buy', 'feed.count',
  'weight', 'note', 'money.set', 'task.done', 'health', 'treat', 'dated', 'inspect', 'mite', 'device.set', 'snapshot',
];

/** Kinds whose saves only ever add entries at the end of the egg and milk lists. */
const ADDING_KINDS: readonly string[] = ['eggs', 'milk'];

const byDate = (a: Dated, b: Dated): number => (a.date < b.date ? -1 : a.date > b.date ? 1 : 0);

/** Whether the list is in date order from position `from` on (each record against the one before it). */
function inDateOrderFrom(list: readonly Dated[], from: number): boolean {
  for (let i = Math.max(1, from); i < list.length; i += 1) if (list[i - 1]!.date > list[i]!.date) return false;
  return true;
}

/** The list in date order, records of one date in stored order; a list already in order is used as it is. */
function sortedByDate<T extends Dated>(list: readonly T[]): readonly T[] {
  return inDateOrderFrom(list, 0) ? list : list.slice().sort(byDate);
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

/**
 * One kind of record sorted by date, and each unit's part of it made on first use. New records of
 * the state's list are folded in where their dates put them, so a save doesn't sort the history again.
 */
class SortedRecords<T extends Dated & { uid: string }> {
  /** The state's own list while it is in date order; a copy of its own once a record came out of order. */
  private sorted: readonly T[];
  private folded: number;
  private readonly parts = new Map<string, T[]>();

  constructor(private readonly source: readonly T[]) {
    this.sorted = sortedByDate(source);
    this.folded = source.length;
  }

  get all(): readonly T[] {
    return this.sorted;
  }

  of(uid: string): readonly T[] {
    let list = this.parts.get(uid);
    if (!list) {
      list = this.sorted.filter((r) => r.uid === uid);
      this.parts.set(uid, list);
    }
    return list;
  }

  /** The records the state's list gained since; null when it lost any (the index is then made afresh). */
  foldIn(): T[] | null {
    const list = this.source;
    if (list.length < this.folded) return null;
    const added = list.slice(this.folded);
    if (this.sorted === list) {
      // The new records are in the state's list already: it serves as it is while they keep its order.
      if (!inDateOrderFrom(list, this.folded)) {
        const own = list.slice(0, this.folded);
        for (const r of added) insertSorted(own, r, byDate);
        this.sorted = own;
      }
    } else {
      for (const r of added) insertSorted(this.sorted as T[], r, byDate);
    }
    for (const r of added) {
      const part = this.parts.get(r.uid);
      if (part) insertSorted(part, r, byDate);
    }
    this.folded = list.length;
    return added;
  }
}

/** Every milk source with records, in order of first record, with the date of that record. */
function milkSourcesOf(milk: readonly MilkRecord[]): Map<string, string> {
  const first = new Map<string, string>();
  for (const r of milk) if (!first.has(r.uid)) first.set(r.uid, r.date);
  return first;
}

interface ProductionRecords {
  eggs: SortedRecords<EggRecord>;
  milk: SortedRecords<MilkRecord>;
  /** Milk sources by first record; null until asked for, or after a record that may change their order. */
  sources: Map<string, string> | null;
  view: ProductionIndex;
}

function productionRecordsOf(state: AppState): ProductionRecords {
  const records: ProductionRecords = {
    eggs: new SortedRecords(state.eggs),
    milk: new SortedRecords(state.milk),
    sources: null,
    view: {
      get eggs() {
        return records.eggs.all;
      },
      get milk() {
        return records.milk.all;
      },
      eggsOf: (uid) => records.eggs.of(uid),
      milkOf: (uid) => records.milk.of(uid),
      milkSources: () => [...(records.sources ??= milkSourcesOf(records.milk.all)).keys()],
    },
  };
  return records;
}

const productionRecords = perState(productionRecordsOf, {
  unchangedBy: NOT_PRODUCTION_KINDS,
  extend: (records, _state, added) => {
    if (added.some((ev) => !ADDING_KINDS.includes(ev.kind))) return false;
    if (records.eggs.foldIn() === null) return false;
    const milk = records.milk.foldIn();
    if (milk === null) return false;
    for (const r of milk) {
      const first = records.sources?.get(r.uid);
      // A new source, or a record before its source's first, changes the sources' order.
      if (first === undefined || r.date < first) records.sources = null;
    }
    return true;
  },
});

/** The egg and milk records in date order, kept with the state and brought up to date as entries are saved. */
export function productionIndex(state: AppState): ProductionIndex {
  return productionRecords(state).view;
}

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

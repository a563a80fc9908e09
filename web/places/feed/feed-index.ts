// Each feed's dated entries, sorted once per farm state with running sums, so that an estimate on
// any date costs a few binary searches and one pass over the feed's rations.
import { firstIndex, insertSorted } from '../../shared/sorted/first-index';
import { sortNearlySorted } from '../../shared/sorted/nearly-sorted';
import { dayNumber } from '../../core/dates';
import type { AppState } from '../../core/state/app-state';
import type { FeedBag, FeedBuy, FeedCount, FeedLog, Ration } from '../../core/state/types/feed';
import { perState } from '../../core/state/per-state';
import { NOT_FEED_STOCK_KINDS } from '../../core/queries/feed-kinds';
import { DAY_ENTRY_TAKING_KINDS } from '../../core/records/chores/day-entries';
import { headOf, rationTotalOf } from './heads';
import { isActive } from '../../core/queries/units';

/** A ration of the feed with what it gives a day and the last day it counts (null: still on). */
export interface RationSpan {
  total: number;
  lastDay: number | null;
}

export interface FeedIndex {
  /** Purchases by date, their days and the running sum of what was bought. */
  buys: FeedBuy[];
  buyDays: number[];
  buySums: number[];
  /** Purchases with a price and an amount: days and running sums of the money and the amount. */
  paidDays: number[];
  paidMoney: number[];
  paidAmount: number[];
  counts: FeedCount[];
  countDays: number[];
  /** Days with feedings, the running sum of their amounts and of what those days change. */
  fedDays: number[];
  fedSums: number[];
  fedDelta: number[];
  rations: RationSpan[];
  /** Feedings ordered by date, then time of entry. */
  logs: FeedLog[];
  bags: FeedBag[];
}

/** Index of the last element of a sorted list at or before `x`, or -1. */
export function lastAtOrBefore(list: readonly number[], x: number): number {
  return firstIndex(list, (value) => value <= x) - 1;
}

/** The running sum up to and including day `x` (0 before the first). */
export function sumTo(days: readonly number[], sums: readonly number[], x: number): number {
  const i = lastAtOrBefore(days, x);
  return i < 0 ? 0 : sums[i]!;
}

function byDateThenEntry<T extends { date: string; at?: string }>(a: T, b: T): number {
  if (a.date !== b.date) return a.date < b.date ? -1 : 1;
  const x = a.at ?? '';
  const y = b.at ?? '';
  return x < y ? -1 : x > y ? 1 : 0;
}

function emptyIndex(): FeedIndex {
  return {
    buys: [], buyDays: [], buySums: [], paidDays: [], paidMoney: [], paidAmount: [], counts: [], countDays: [],
    fedDays: [], fedSums: [], fedDelta: [], rations: [], logs: [], bags: [],
  };
}

/** A ration of the feed, kept whole for the days whose feedings name animals. */
interface FeedRation extends RationSpan {
  ration: Ration;
}

/**
 * What a day with feedings takes beyond the ration total that a plain day would take: the
 * feedings' sum, plus the other animals' rations when every feeding names an animal, less the
 * day's ration total. Rations only enter when they count.
 */
function fedDayDelta(state: AppState, rations: readonly FeedRation[], day: number, logs: readonly FeedLog[], from: number, to: number): number {
  let amount = 0;
  let named = true;
  for (let i = from; i < to; i += 1) {
    amount += logs[i]!.amount;
    if (!logs[i]!.uid) named = false;
  }
  if (!state.farm.feedModes.ration) return amount;
  let except: Set<string> | null = null;
  if (named) {
    except = new Set();
    for (let i = from; i < to; i += 1) except.add(logs[i]!.uid!);
  }
  let total = 0;
  let others = 0;
  for (const r of rations) {
    // A ration counts until the day it was switched off, that day included.
    if (r.lastDay !== null && day > r.lastDay) continue;
    total += r.total;
    if (except) others += r.ration.uids.some((uid) => except.has(uid)) ? rationTotalOf(state, r.ration, except).total : r.total;
  }
  return amount + others - total;
}

/**
 * Works out the purchases' days and running sums from purchase `from` on, carried on from the
 * purchases before it.
 */
function foldBuys(index: FeedIndex, from: number): void {
  const { buys, buyDays, buySums, paidDays, paidMoney, paidAmount } = index;
  // The paid purchases before `from` keep their place at the head of the paid lists.
  let paid = 0;
  for (let i = 0; i < from; i += 1) if (buys[i]!.price > 0 && buys[i]!.amount > 0) paid += 1;
  buyDays.length = from;
  buySums.length = from;
  paidDays.length = paid;
  paidMoney.length = paid;
  paidAmount.length = paid;
  for (let i = from; i < buys.length; i += 1) {
    const buy = buys[i]!;
    const day = dayNumber(buy.date);
    buyDays.push(day);
    buySums.push((buySums.at(-1) ?? 0) + buy.amount);
    if (buy.price > 0 && buy.amount > 0) {
      paidDays.push(day);
      paidMoney.push((paidMoney.at(-1) ?? 0) + buy.price);
      paidAmount.push((paidAmount.at(-1) ?? 0) + buy.amount);
    }
  }
}

/** Works out the counts' days from count `from` on. */
function foldCountDays(index: FeedIndex, from: number): void {
  const { counts, countDays } = index;
  countDays.length = from;
  for (let i = from; i < counts.length; i += 1) countDays.push(dayNumber(counts[i]!.date));
}

/**
 * Works out the fed days of the feed's feedings from fed day `from` on, whose feedings start at
 * position `start`: each run of one date is one fed day, with the running sums carried on from the
 * days before it.
 */
function foldFedDays(state: AppState, index: FeedIndex, rations: readonly FeedRation[], from: number, start: number): void {
  const { logs, fedDays, fedSums, fedDelta } = index;
  fedDays.length = from;
  fedSums.length = from;
  fedDelta.length = from;
  let amountRun = from > 0 ? fedSums[from - 1]! : 0;
  let deltaRun = from > 0 ? fedDelta[from - 1]! : 0;
  for (let first = start; first < logs.length;) {
    const date = logs[first]!.date;
    let end = first + 1;
    while (end < logs.length && logs[end]!.date === date) end += 1;
    const day = dayNumber(date);
    let amount = 0;
    for (let k = first; k < end; k += 1) amount += logs[k]!.amount;
    amountRun += amount;
    deltaRun += fedDayDelta(state, rations, day, logs, first, end);
    fedDays.push(day);
    fedSums.push(amountRun);
    fedDelta.push(deltaRun);
    first = end;
  }
}

interface Folded {
  buys: number;
  counts: number;
  logs: number;
  bags: number;
}

const foldedNow = (state: AppState): Folded => ({
  buys: state.feedBuys.length, counts: state.feedCounts.length, logs: state.feedLogs.length, bags: state.feedBags.length,
});

interface FeedIndexes {
  byFeed: Map<string, FeedIndex>;
  /** Each feed's rations with the ration itself, for the days whose feedings name animals. */
  rations: Map<string, FeedRation[]>;
  /** Per feed, what its fed days were last worked out from (see `foldInputs`). */
  foldedFrom: Map<string, string>;
  /** How many of the state's purchases, counts, feedings and bag openings are filed. */
  folded: Folded;
}

/** The feed's index, started empty for a feed that had none. */
function indexOf(byFeed: Map<string, FeedIndex>, fid: string): FeedIndex {
  let index = byFeed.get(fid);
  if (!index) byFeed.set(fid, (index = emptyIndex()));
  return index;
}

/** Each feed's rations that count on some day, with what they give a day now. */
function feedRationsOf(state: AppState): Map<string, FeedRation[]> {
  const feedRations = new Map<string, FeedRation[]>();
  for (const ration of state.rations.values()) {
    if (!ration.active && !ration.off) continue;
    const entry = { total: rationTotalOf(state, ration).total, lastDay: ration.active ? null : dayNumber(ration.off!), ration };
    const list = feedRations.get(ration.fid);
    if (list) list.push(entry);
    else feedRations.set(ration.fid, [entry]);
  }
  return feedRations;
}

/**
 * Everything a feed's fed days are worked out from besides its feedings, as one text: whether the
 * farm feeds by ration, and each of the feed's rations with what it gives a day, its last day, its
 * amount a head and each animal it feeds with that animal's heads (or none, when not active).
 */
function foldInputs(state: AppState, rations: readonly FeedRation[]): string {
  return JSON.stringify([state.farm.feedModes.ration === true, rations.map(({ ration, total, lastDay }) => [
    String(total), String(lastDay), String(ration.perHead),
    ration.uids.map((uid) => {
      const unit = state.units.get(uid);
      return [uid, unit && isActive(unit) ? String(headOf(unit)) : null];
    }),
  ])]);
}

/**
 * Gives every feed its rations as they stand now and works out its fed days again over its sorted
 * feedings; with `onlyChanged`, only for the feeds whose rations, the heads they feed or the farm's
 * feeding by ration changed since (an animal's new name or a ration of another feed changes none).
 */
function foldRations(state: AppState, indexes: FeedIndexes, onlyChanged = false): void {
  indexes.rations = feedRationsOf(state);
  for (const fid of indexes.rations.keys()) indexOf(indexes.byFeed, fid);
  for (const [fid, index] of indexes.byFeed) {
    const rations = indexes.rations.get(fid) ?? [];
    const inputs = foldInputs(state, rations);
    if (onlyChanged && indexes.foldedFrom.get(fid) === inputs) continue;
    indexes.foldedFrom.set(fid, inputs);
    index.rations = rations.map(({ total, lastDay }) => ({ total, lastDay }));
    foldFedDays(state, index, rations, 0, 0);
  }
}

function buildIndex(state: AppState): FeedIndexes {
  const map = new Map<string, FeedIndex>();
  const of = (fid: string): FeedIndex => indexOf(map, fid);
  for (const buy of sortNearlySorted(state.feedBuys, byDateThenEntry)) of(buy.fid).buys.push(buy);
  for (const count of sortNearlySorted(state.feedCounts, byDateThenEntry)) of(count.fid).counts.push(count);
  for (const log of sortNearlySorted(state.feedLogs, byDateThenEntry)) of(log.fid).logs.push(log);
  for (const bag of sortNearlySorted(state.feedBags, byDateThenEntry)) of(bag.fid).bags.push(bag);
  const indexes: FeedIndexes = { byFeed: map, rations: new Map(), foldedFrom: new Map(), folded: foldedNow(state) };
  for (const index of map.values()) {
    foldBuys(index, 0);
    foldCountDays(index, 0);
  }
  foldRations(state, indexes);
  return indexes;
}

/** Works out the feed's fed days again from the first feeding of `date` on, carried on from the days before it. */
function refoldFrom(state: AppState, indexes: FeedIndexes, fid: string, index: FeedIndex, date: string): void {
  const { logs } = index;
  // The fed day of the date starts where the feedings of that date do: after every earlier day's.
  const start = firstIndex(logs, (other) => other.date < date);
  let from = 0;
  for (let i = 0; i < start; i += 1) if (i === 0 || logs[i]!.date !== logs[i - 1]!.date) from += 1;
  foldFedDays(state, index, indexes.rations.get(fid) ?? [], from, start);
}

/**
 * Files a feeding saved after the index was made: into its feed's feedings where its date and time
 * put it, and the fed days from its date on worked out again.
 */
function fileFeeding(state: AppState, indexes: FeedIndexes, log: FeedLog): void {
  const index = indexOf(indexes.byFeed, log.fid);
  insertSorted(index.logs, log, byDateThenEntry);
  refoldFrom(state, indexes, log.fid, index, log.date);
}

/** Keeps, in order, the entries the state still holds; the first that left, if any. */
function keepLive<T>(list: T[], live: ReadonlySet<T>): T | undefined {
  const first = list.findIndex((entry) => !live.has(entry));
  if (first < 0) return undefined;
  const gone = list[first];
  let kept = first;
  for (let i = first + 1; i < list.length; i += 1) if (live.has(list[i]!)) list[kept++] = list[i]!;
  list.length = kept;
  return gone;
}

/**
 * Takes out the feedings and bag openings that a take-back removed from the state, each feed's fed
 * days worked out again from the first day that lost a feeding; false when what is left does not
 * match the state's lists (the index is then made anew).
 */
function dropTakenBack(state: AppState, indexes: FeedIndexes): boolean {
  const { folded } = indexes;
  const now = foldedNow(state);
  if (now.buys !== folded.buys || now.counts !== folded.counts || now.logs > folded.logs || now.bags > folded.bags) return false;
  const liveLogs = now.logs < folded.logs ? new Set(state.feedLogs) : null;
  const liveBags = now.bags < folded.bags ? new Set(state.feedBags) : null;
  let logs = 0;
  let bags = 0;
  for (const [fid, index] of indexes.byFeed) {
    const gone = liveLogs ? keepLive(index.logs, liveLogs) : undefined;
    if (gone) refoldFrom(state, indexes, fid, index, gone.date);
    if (liveBags) keepLive(index.bags, liveBags);
    logs += index.logs.length;
    bags += index.bags.length;
  }
  if (logs !== now.logs || bags !== now.bags) return false;
  indexes.folded = now;
  return true;
}

/** Kinds whose saves only ever add purchases, counts, feedings or bag openings at the end of the state's lists. */
const FILED_KINDS: ReadonlySet<string> = new Set(['feed.buy', 'feed.count', 'feed.log', 'feed.bag']);

const sameFolded = (a: Folded, b: Folded): boolean => a.buys === b.buys && a.counts === b.counts && a.logs === b.logs && a.bags === b.bags;

const feedIndexes = perState(buildIndex, {
  unchangedBy: NOT_FEED_STOCK_KINDS,
  // Purchases, counts, feedings and bag openings only ever join the end of the state's lists, and
  // only a take-back removes any (feedings and bag openings only): a take-back takes out just those.
  // Any other save leaves them as they are: what it may change (a ration, the heads a ration feeds,
  // the farm's settings) is worked out again over the feedings already sorted, for the feeds it changed.
  extend: (indexes, state, added) => {
    const { folded } = indexes;
    const now = foldedNow(state);
    if (added.some((ev) => !FILED_KINDS.has(ev.kind))) {
      if (added.every((ev) => DAY_ENTRY_TAKING_KINDS.includes(ev.kind))) return dropTakenBack(state, indexes);
      if (added.some((ev) => FILED_KINDS.has(ev.kind) || DAY_ENTRY_TAKING_KINDS.includes(ev.kind)) || !sameFolded(now, folded)) return false;
      foldRations(state, indexes, true);
      return true;
    }
    if (now.buys < folded.buys || now.counts < folded.counts || now.logs < folded.logs || now.bags < folded.bags) return false;
    for (let i = folded.buys; i < now.buys; i += 1) {
      const index = indexOf(indexes.byFeed, state.feedBuys[i]!.fid);
      foldBuys(index, insertSorted(index.buys, state.feedBuys[i]!, byDateThenEntry));
    }
    for (let i = folded.counts; i < now.counts; i += 1) {
      const index = indexOf(indexes.byFeed, state.feedCounts[i]!.fid);
      foldCountDays(index, insertSorted(index.counts, state.feedCounts[i]!, byDateThenEntry));
    }
    for (let i = folded.logs; i < now.logs; i += 1) fileFeeding(state, indexes, state.feedLogs[i]!);
    for (let i = folded.bags; i < now.bags; i += 1) insertSorted(indexOf(indexes.byFeed, state.feedBags[i]!.fid).bags, state.feedBags[i]!, byDateThenEntry);
    indexes.folded = now;
    return true;
  },
});

export function feedIndex(state: AppState, fid: string): FeedIndex {
  return feedIndexes(state).byFeed.get(fid) ?? emptyIndex();
}

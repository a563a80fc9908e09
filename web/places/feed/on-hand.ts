// The running estimate of a feed: what is left on a date, the use a day, the days left and the cost.
import { addDays, dayNumber, dayString, shortDate } from '../../core/dates';
import type { AppState } from '../../core/state/app-state';
import type { Feed } from '../../core/state/types/feed';
import { COST_DAYS, RECENT_DAYS } from './constants';
import { feedIndex, lastAtOrBefore, sumTo, type FeedIndex } from './feed-index';
import { rationPerDay } from './heads';
import { roundTo } from '../numbers';

export interface FeedEstimate {
  feed: Feed;
  onHand: number;
  perDay: number;
  daysLeft: number | null;
  runOut: string | null;
  low: boolean;
  since: string | null;
  basis: string;
  heads: number;
  costPerUnit: number | null;
  costPerDay: number | null;
  costPerHeadMonth: number | null;
  bought: number;
  used: number;
}

interface Start {
  amount: number;
  day: number;
  date: string;
  basis: string;
}

function startOf(state: AppState, index: FeedIndex, day: number): Start | null {
  if (state.farm.feedModes.recount) {
    const i = lastAtOrBefore(index.countDays, day);
    if (i >= 0) {
      const count = index.counts[i]!;
      return { amount: count.amount, day: index.countDays[i]!, date: count.date, basis: `counted ${shortDate(count.date, dayString(day))}` };
    }
  }
  const first = index.buyDays[0];
  if (first === undefined || first > day) return null;
  return { amount: 0, day: first - 1, date: dayString(first - 1), basis: 'since the first purchase' };
}

/** What the feed took from the day after `from` to `to`, both as day numbers. */
function usedBetween(state: AppState, index: FeedIndex, from: number, to: number): number {
  const modes = state.farm.feedModes;
  let used = 0;
  if (modes.ration) {
    for (const span of index.rations) {
      const last = span.lastDay === null ? to : Math.min(to, span.lastDay);
      if (last > from) used += span.total * (last - from);
    }
  }
  if (modes.log) used += sumTo(index.fedDays, index.fedDelta, to) - sumTo(index.fedDays, index.fedDelta, from);
  return used;
}

function perDayOf(state: AppState, index: FeedIndex, day: number, rationTotal: number): number {
  const modes = state.farm.feedModes;
  if (modes.ration && rationTotal > 0) return rationTotal;
  if (!modes.log || index.fedDays.length === 0) return 0;
  const from = day - RECENT_DAYS + 1;
  const first = lastAtOrBefore(index.fedDays, from - 1) + 1;
  const earliest = index.fedDays[first];
  if (earliest === undefined || earliest > day) return 0;
  const sum = sumTo(index.fedDays, index.fedSums, day) - sumTo(index.fedDays, index.fedSums, from - 1);
  return sum / Math.max(1, day - earliest + 1);
}

function costPerUnitOf(index: FeedIndex, day: number): number | null {
  const to = lastAtOrBefore(index.paidDays, day);
  const before = lastAtOrBefore(index.paidDays, day - COST_DAYS);
  if (to <= before) return null;
  const money = index.paidMoney[to]! - (before < 0 ? 0 : index.paidMoney[before]!);
  const amount = index.paidAmount[to]! - (before < 0 ? 0 : index.paidAmount[before]!);
  return amount > 0 ? money / amount : null;
}

/** The estimate for a feed on a date, or null for a feed the farm does not have. */
export function feedOnHand(state: AppState, fid: string, date: string): FeedEstimate | null {
  const feed = state.feeds.get(fid);
  if (!feed) return null;
  const index = feedIndex(state, fid);
  const day = dayNumber(date);
  const modes = state.farm.feedModes;
  const start = startOf(state, index, day);
  let running = 0;
  let bought = 0;
  let used = 0;
  if (start) {
    bought = sumTo(index.buyDays, index.buySums, day) - sumTo(index.buyDays, index.buySums, start.day);
    used = usedBetween(state, index, start.day, day);
    running = start.amount + bought - used;
  }
  const onHand = Math.max(0, roundTo(running, 1));
  const ration = modes.ration ? rationPerDay(state, fid) : { total: 0, heads: 0 };
  const perDay = roundTo(perDayOf(state, index, day, ration.total), 2);
  const daysLeft = perDay > 0 ? Math.floor(onHand / perDay) : null;
  const costPerUnit = modes.cost ? costPerUnitOf(index, day) : null;
  const costPerDay = costPerUnit !== null && perDay > 0 ? costPerUnit * perDay : null;
  return {
    feed,
    onHand,
    perDay,
    daysLeft,
    runOut: daysLeft === null ? null : addDays(date, daysLeft),
    low: daysLeft !== null && daysLeft <= feed.lowDays,
    since: start?.date ?? null,
    basis: start?.basis ?? 'no purchases yet',
    heads: ration.heads,
    costPerUnit,
    costPerDay,
    costPerHeadMonth: costPerDay !== null && ration.heads > 0 ? (costPerDay * 30) / ration.heads : null,
    bought,
    used,
  };
}

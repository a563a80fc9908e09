// The figures of one meat batch: losses, feed and its cost, weights, costs, sales and profit.
import { addDays, daysBetween } from '../../core/dates';
import { weightUnit } from '../../core/queries/weight-units';
import type { AppState } from '../../core/state/app-state';
import { perState } from '../../core/state/per-state';
import type { Batch, Unit } from '../../core/state/unit-types';
import { avgFeedPrice } from '../money/feed-price';
import { centsOf, fromCents } from '../../shared/money/cents';
import { FEED_LEAD_DAYS, SALE_KINDS, isCullReason, isSoldLive, saleKindsOf, toKg, fromKg, wholeKindKey } from './meat-terms';
import { buysBetween, latestWeightKg, meatIndex } from './meat-index';

export interface CountedBuy {
  date: string;
  name: string;
  amount: number;
  unit: string;
  price: number;
}

export interface SaleLine {
  key: string;
  label: string;
  qty: number;
  amount: number;
}

export interface MeatEconomics {
  uid: string;
  started: number;
  now: number;
  dead: number;
  deadPct: number | null;
  culled: number;
  liveSold: number;
  processed: number;
  finished: number;
  start: string;
  end: string;
  days: number;
  ageDays: number | null;
  done: boolean;
  doa: number;
  feedMode: 'own' | 'ration';
  feedAmt: number;
  feedUnit: 'lb' | 'kg';
  feedKg: number;
  feedCost: number;
  feedBuys: CountedBuy[];
  noPrice: boolean;
  chicks: number;
  processing: number;
  vet: number;
  other: number;
  totalCost: number;
  hours: number;
  liveKg: number | null;
  liveEst: boolean;
  dressedKg: number | null;
  yieldPct: number | null;
  fcr: number | null;
  costPerBird: number | null;
  costPerDressedKg: number | null;
  income: number;
  sales: SaleLine[];
  profit: number;
  freezer: number | null;
}

const cents = (value: unknown): number => centsOf(value) ?? 0;

/** The head on each day from `first` to `last`: the count changes up to that day, less the birds processed before it. */
function headByDay(batch: Batch, first: string, last: string): number[] {
  const n = Math.max(0, daysBetween(first, last) + 1);
  const step = new Array<number>(n + 1).fill(0);
  let before = batch.started;
  const at = (date: string): number => daysBetween(first, date);
  for (const c of batch.counts) {
    const d = at(c.date);
    if (d < 0) before += c.delta;
    else if (d < n) step[d]! += c.delta;
  }
  for (const p of batch.procs) {
    const d = at(p.date) + 1;
    if (d <= 0) before -= p.birds;
    else if (d < n) step[d]! -= p.birds;
  }
  const heads: number[] = [];
  let head = before;
  for (let i = 0; i < n; i++) {
    head += step[i]!;
    heads.push(head);
  }
  return heads;
}

interface FeedFigures {
  amount: number;
  unit: 'lb' | 'kg';
  costCents: number;
  buys: CountedBuy[];
  noPrice: boolean;
}

function rationFeed(state: AppState, unit: Unit, batch: Batch, end: string): FeedFigures {
  const out: FeedFigures = { amount: 0, unit: weightUnit(state.farm.units), costCents: 0, buys: [], noPrice: false };
  const rations = meatIndex(state).rations.get(unit.uid) ?? [];
  if (rations.length === 0 || end < batch.arrived) return out;
  const heads = headByDay(batch, batch.arrived, end);
  let dollars = 0;
  for (const ration of rations) {
    // A ration switched off counts through the day it was switched off.
    const last = !ration.active && ration.off && ration.off < end ? ration.off : end;
    const first = ration.from > batch.arrived ? ration.from : batch.arrived;
    if (first > last) continue;
    let headDays = 0;
    for (let d = daysBetween(batch.arrived, first), to = daysBetween(batch.arrived, last); d <= to; d++) headDays += Math.max(0, heads[d] ?? 0);
    const amount = ration.perHead * headDays;
    if (!Number.isFinite(amount) || amount <= 0) continue;
    const feedUnit = state.feeds.get(ration.fid)?.unit ?? 'lb';
    out.amount += fromKg(toKg(amount, feedUnit), out.unit);
    const price = avgFeedPrice(state, ration.fid);
    if (price === null) out.noPrice = true;
    else dollars += amount * price;
  }
  out.costCents = cents(dollars);
  return out;
}

function ownFeed(state: AppState, batch: Batch, end: string): FeedFigures {
  const out: FeedFigures = { amount: 0, unit: 'lb', costCents: 0, buys: [], noPrice: false };
  const from = addDays(batch.arrived, -FEED_LEAD_DAYS);
  const index = meatIndex(state);
  let lastDate = '';
  for (const fid of new Set(batch.feeds)) {
    const feed = state.feeds.get(fid);
    for (const buy of buysBetween(index.buys.get(fid) ?? [], from, end)) {
      out.amount += buy.amount;
      out.costCents += cents(buy.price);
      out.buys.push({ date: buy.date, name: feed?.name ?? 'Feed', amount: buy.amount, unit: feed?.unit ?? 'lb', price: buy.price });
      if (buy.date >= lastDate) {
        lastDate = buy.date;
        out.unit = feed?.unit ?? 'lb';
      }
    }
  }
  out.buys.sort((a, b) => (a.date < b.date ? -1 : a.date > b.date ? 1 : 0));
  if (batch.leftover > 0 && out.amount > 0) {
    const q = Math.min(batch.leftover, out.amount);
    out.costCents -= Math.round((out.costCents * q) / out.amount);
    out.amount -= q;
  }
  return out;
}

interface MoneyFigures {
  chicks: number;
  processing: number;
  vet: number;
  other: number;
  income: number;
  sales: Map<string, { qty: number; cents: number }>;
}

function moneyOf(state: AppState, unit: Unit): MoneyFigures {
  const out: MoneyFigures = { chicks: 0, processing: 0, vet: 0, other: 0, income: 0, sales: new Map() };
  const kinds = saleKindsOf(unit.species);
  for (const row of meatIndex(state).money.get(unit.uid) ?? []) {
    const c = cents(row.amount);
    if (row.kind === 'income') {
      out.income += c;
      const kind = kinds.find((k) => k.per === row.per || k.per.replace('lb', 'kg') === row.per);
      const key = kind?.key ?? 'other';
      const sum = out.sales.get(key) ?? { qty: 0, cents: 0 };
      sum.qty += row.qty ?? 0;
      sum.cents += c;
      out.sales.set(key, sum);
    } else if (row.category === 'animal purchase') out.chicks += c;
    else if (row.category === 'processing') out.processing += c;
    else if (row.category === 'vet / medicine') out.vet += c;
    else out.other += c;
  }
  return out;
}

function saleLines(sales: MoneyFigures['sales']): SaleLine[] {
  const known = SALE_KINDS.filter((k) => sales.has(k.key)).map((k) => ({ key: k.key, label: k.label, ...sales.get(k.key)! }));
  const other = sales.get('other');
  const lines = other ? [...known, { key: 'other', label: 'Other', ...other }] : known;
  return lines.map((l) => ({ key: l.key, label: l.label, qty: l.qty, amount: fromCents(l.cents) }));
}

function weights(state: AppState, unit: Unit, batch: Batch, liveSold: number, processed: number) {
  const procs = batch.procs;
  const latest = latestWeightKg(state, unit.uid);
  let liveKg: number | null = null;
  let liveEst = false;
  if (procs.length > 0 && procs.every((p) => p.liveKg !== null)) {
    liveKg = procs.reduce((s, p) => s + (p.liveKg ?? 0), 0);
    if (liveSold > 0 && latest !== null) {
      liveKg += liveSold * latest;
      liveEst = true;
    }
  } else if (latest !== null && processed + liveSold > 0) {
    liveKg = procs.reduce((s, p) => s + (p.liveKg ?? p.birds * latest), 0) + liveSold * latest;
    liveEst = true;
  }
  const dressedKg = procs.length > 0 && procs.every((p) => p.dressedKg !== null) ? procs.reduce((s, p) => s + (p.dressedKg ?? 0), 0) : null;
  const both = procs.length > 0 && procs.every((p) => p.dressedKg !== null && p.liveKg !== null);
  const recordedLive = procs.reduce((s, p) => s + (p.liveKg ?? 0), 0);
  const yieldPct = both && dressedKg !== null && recordedLive > 0 ? (dressedKg / recordedLive) * 100 : null;
  return { liveKg, liveEst, dressedKg, yieldPct };
}

/** The batch's figures on `today`, or null when the group has no batch. */
export function meatBatchEconomics(state: AppState, unit: Unit, today: string): MeatEconomics | null {
  const batch = unit.batch;
  if (!batch) return null;
  let dead = 0;
  let culled = 0;
  let liveSold = 0;
  for (const c of batch.counts) {
    if (!(c.delta < 0)) continue;
    const size = -c.delta;
    if (isCullReason(c.reason)) culled += size;
    else if (isSoldLive(c.reason)) liveSold += size;
    else dead += size;
  }
  const processed = batch.procs.reduce((s, p) => s + p.birds, 0);
  const done = unit.count === 0 && (processed > 0 || liveSold > 0);
  const lastProc = batch.procs.reduce((m, p) => (p.date > m ? p.date : m), '');
  const end = done && lastProc ? lastProc : unit.status !== 'active' && unit.statusDate ? unit.statusDate : today;
  const feed = batch.feedMode === 'ration' ? rationFeed(state, unit, batch, end) : ownFeed(state, batch, end);
  const money = moneyOf(state, unit);
  const totalCents = money.chicks + feed.costCents + money.processing + money.vet + money.other;
  const totalCost = fromCents(totalCents);
  const finished = processed + liveSold;
  const w = weights(state, unit, batch, liveSold, processed);
  const feedKg = toKg(feed.amount, feed.unit);
  const sales = saleLines(money.sales);
  const wholeKey = wholeKindKey(unit.species);
  const liveKeys = new Set(SALE_KINDS.filter((k) => k.live).map((k) => k.key));
  const plainSales = sales.every((s) => s.key === wholeKey || liveKeys.has(s.key));
  const wholeSold = sales.find((s) => s.key === wholeKey)?.qty ?? 0;
  return {
    uid: unit.uid,
    started: batch.started,
    now: unit.count,
    dead,
    deadPct: batch.started > 0 ? (dead / batch.started) * 100 : null,
    culled,
    liveSold,
    processed,
    finished,
    start: batch.arrived,
    end,
    days: Math.max(0, daysBetween(batch.arrived, end)),
    ageDays: batch.hatched ? Math.max(0, daysBetween(batch.hatched, end)) : null,
    done,
    doa: batch.doa,
    feedMode: batch.feedMode,
    feedAmt: feed.amount,
    feedUnit: feed.unit,
    feedKg,
    feedCost: fromCents(feed.costCents),
    feedBuys: feed.buys,
    noPrice: feed.noPrice,
    chicks: fromCents(money.chicks),
    processing: fromCents(money.processing),
    vet: fromCents(money.vet),
    other: fromCents(money.other),
    totalCost,
    hours: batch.procs.reduce((s, p) => s + (p.hours ?? 0), 0),
    ...w,
    fcr: w.liveKg !== null && w.liveKg > 0 && feedKg > 0 ? feedKg / w.liveKg : null,
    costPerBird: finished > 0 ? totalCost / finished : null,
    costPerDressedKg: w.dressedKg !== null && w.dressedKg > 0 && finished > 0
      ? (totalCost - (totalCost * liveSold) / finished) / w.dressedKg : null,
    income: fromCents(money.income),
    sales,
    profit: fromCents(money.income - totalCents),
    freezer: processed > 0 && plainSales ? Math.max(0, processed - wholeSold) : null,
  };
}

/** The groups with a batch that are not removed, latest arrival first. */
export const meatBatches = perState((state: AppState): Unit[] =>
  [...state.units.values()]
    .filter((u) => u.kind === 'group' && u.batch && !u.removedAt)
    .sort((a, b) => (a.batch!.arrived < b.batch!.arrived ? 1 : a.batch!.arrived > b.batch!.arrived ? -1 : 0)));

/** Every batch's figures on `today`, worked out once per state and day. */
const economicsByDay = perState((): Map<string, Map<string, MeatEconomics>> => new Map());

export function allBatchEconomics(state: AppState, today: string): Map<string, MeatEconomics> {
  const days = economicsByDay(state);
  let figures = days.get(today);
  if (!figures) {
    figures = new Map();
    for (const unit of meatBatches(state)) {
      const e = meatBatchEconomics(state, unit, today);
      if (e) figures.set(unit.uid, e);
    }
    days.set(today, figures);
  }
  return figures;
}

// What an animal or group has cost and brought in: its money entries, and its feed estimated from
// the rations it is on at the average price the farm paid for each feed.
import { daysBetween } from '../../core/dates';
import type { AppState } from '../../core/state/app-state';
import { perState } from '../../core/state/per-state';
import type { Ration } from '../../core/state/types/feed';
import type { MoneyRow } from '../../core/state/types/money';
import { weightSummary } from '../../animals';
import { centsOf, fromCents } from '../../shared/money/cents';
import { meatBatchEconomics } from '../meat/meat-economics';
import { avgFeedPrice } from './feed-price';

export { avgFeedPrice } from './feed-price';

export interface AnimalCosts {
  uid: string;
  purchase: number;
  feed: number;
  /** Feed in the feeds' own units. */
  feedAmt: number;
  vet: number;
  other: number;
  total: number;
  sale: number;
  income: number;
  /** Null unless there is a sale. */
  profit: number | null;
  head: number;
  perHead: number;
  gainKg: number | null;
  costPerKgGain: number | null;
  from: string | null;
  to: string;
}

interface UnitIndex {
  money: Map<string, MoneyRow[]>;
  rations: Map<string, Ration[]>;
}

function push<T>(map: Map<string, T[]>, key: string, value: T): void {
  const list = map.get(key);
  if (list) list.push(value);
  else map.set(key, [value]);
}

/** Money entries and rations by unit, collected once per state and kept until a money entry or a ration is saved. */
const byUnit = perState((state: AppState): UnitIndex => {
  const index: UnitIndex = { money: new Map(), rations: new Map() };
  for (const row of state.money.values()) if (row.uid) push(index.money, row.uid, row);
  for (const ration of state.rations.values()) for (const uid of new Set(ration.uids)) push(index.rations, uid, ration);
  return index;
}, { changedBy: ['money.set', 'ration.set'] });

const cents = (value: unknown): number => centsOf(value) ?? 0;

export function animalCosts(state: AppState, uid: string, today: string): AnimalCosts | null {
  const unit = state.units.get(uid);
  if (!unit) return null;
  const to = unit.status !== 'active' && unit.statusDate ? unit.statusDate : today;
  const from = unit.acquired || unit.birth || null;
  const index = byUnit(state);
  const sum = { purchase: 0, vet: 0, other: 0, sale: 0, income: 0 };
  for (const row of index.money.get(uid) ?? []) {
    const c = cents(row.amount);
    if (row.kind === 'income') {
      sum.income += c;
      if (row.category === 'animal sale') sum.sale += c;
    } else if (row.category === 'animal purchase') sum.purchase += c;
    else if (row.category === 'vet / medicine') sum.vet += c;
    else sum.other += c;
  }
  const head = unit.kind === 'group' || unit.kind === 'eggs' ? Math.max(1, unit.count || 0) : 1;
  let feedAmt = 0;
  let feedDollars = 0;
  for (const ration of unit.batch ? [] : index.rations.get(uid) ?? []) {
    if (!ration.active && !ration.off) continue;
    const first = from && from > ration.from ? from : ration.from;
    const last = !ration.active && ration.off && ration.off < to ? ration.off : to;
    const amount = ration.perHead * head * Math.max(0, daysBetween(first, last) + 1);
    if (!Number.isFinite(amount)) continue;
    feedAmt += amount;
    const price = avgFeedPrice(state, ration.fid);
    if (price) feedDollars += amount * price;
  }
  // A meat batch counts its own feed (its purchases, or its rations day by day as its head falls),
  // so its result here is the one its card shows.
  const batch = unit.batch ? meatBatchEconomics(state, unit, today) : null;
  if (batch) {
    feedAmt = batch.feedAmt;
    feedDollars = batch.feedCost;
  }
  // The estimate is rounded to the cent once for the animal, before it joins the total.
  const feed = cents(feedDollars);
  const total = sum.purchase + feed + sum.vet + sum.other;
  const hasResult = sum.sale > 0 || (batch !== null && (batch.income > 0 || batch.done));
  const growth = weightSummary(state, uid);
  const gainKg = growth.project ? growth.project.gain : growth.points.length >= 2 ? growth.gain : null;
  return {
    uid, purchase: fromCents(sum.purchase), feed: fromCents(feed), feedAmt, vet: fromCents(sum.vet), other: fromCents(sum.other),
    total: fromCents(total), sale: fromCents(sum.sale), income: fromCents(sum.income),
    profit: hasResult ? fromCents(sum.income - total) : null, head, perHead: fromCents(total) / head, gainKg,
    costPerKgGain: gainKg !== null && gainKg > 0 ? fromCents(total) / (gainKg * head) : null, from, to,
  };
}

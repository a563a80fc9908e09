// What the batch figures read, gathered once per state: money entries and rations by unit, feed
// purchases by feed, and the latest weight of each unit.
import { datedBetween } from '../../shared/sorted/dated-between';
import type { AppState } from '../../core/state/app-state';
import { perState } from '../../core/state/per-state';
import type { FeedBuy, Ration } from '../../core/state/types/feed';
import type { MoneyRow } from '../../core/state/types/money';
import { weightsOf } from '../../core/queries/weights';

export interface MeatIndex {
  money: Map<string, MoneyRow[]>;
  rations: Map<string, Ration[]>;
  /** Purchases by feed, oldest first. */
  buys: Map<string, FeedBuy[]>;
}

/** The purchases of a list sorted by date that fall from `from` to `to`, both included. */
export function buysBetween(list: readonly FeedBuy[], from: string, to: string): FeedBuy[] {
  return datedBetween(list, from, to);
}

function push<T>(map: Map<string, T[]>, key: string, value: T): void {
  const list = map.get(key);
  if (list) list.push(value);
  else map.set(key, [value]);
}

export const meatIndex = perState((state: AppState): MeatIndex => {
  const index: MeatIndex = { money: new Map(), rations: new Map(), buys: new Map() };
  for (const row of state.money.values()) if (row.uid) push(index.money, row.uid, row);
  for (const ration of state.rations.values()) for (const uid of new Set(ration.uids)) push(index.rations, uid, ration);
  for (const buy of state.feedBuys) push(index.buys, buy.fid, buy);
  for (const list of index.buys.values()) list.sort((a, b) => (a.date < b.date ? -1 : a.date > b.date ? 1 : 0));
  return index;
});

/** The unit's latest weight in kilograms, or null. */
export function latestWeightKg(state: AppState, uid: string): number | null {
  const list = weightsOf(state, uid);
  const last = list[list.length - 1];
  return last && last.kg > 0 ? last.kg : null;
}

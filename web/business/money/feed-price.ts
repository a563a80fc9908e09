// The average price the farm paid for each feed, from its priced purchases.
import type { AppState } from '../../core/state/app-state';
import { perState } from '../../core/state/per-state';

/** Dollars per feed unit over each feed's priced purchases, collected once per state. */
const feedPrices = perState((state: AppState): Map<string, number> => {
  const sums = new Map<string, { price: number; amount: number }>();
  for (const buy of state.feedBuys) {
    if (!(buy.price > 0 && buy.amount > 0)) continue;
    const sum = sums.get(buy.fid) ?? { price: 0, amount: 0 };
    sum.price += buy.price;
    sum.amount += buy.amount;
    sums.set(buy.fid, sum);
  }
  const out = new Map<string, number>();
  for (const [fid, sum] of sums) if (sum.amount > 0) out.set(fid, sum.price / sum.amount);
  return out;
});

/** The average price paid per unit of the feed, or null when it was never bought with a price. */
export function avgFeedPrice(state: AppState, fid: string): number | null {
  return feedPrices(state).get(fid) ?? null;
}

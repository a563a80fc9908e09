// A period's money summed up, kept per state: Today's money card asks for it at every draw.
import { NOT_UNIT_KINDS } from '../../core/queries/unit-kinds';
import type { AppState } from '../../core/state/app-state';
import { perStateByKey } from '../../core/state/per-state';
import { moneySummary, type MoneySummary } from './money-summary';
import { periodMoney } from './period-money';

/** Kinds that change none of what a period's rows are made from: entries, priced purchases, feeds, rations, animals. */
export const NOT_MONEY_ROW_KINDS = NOT_UNIT_KINDS.filter((kind) => kind !== 'money.set' && kind !== 'feed.buy');

const summaries = perStateByKey(
  (state: AppState, period: string) => {
    const [from, to] = period.split('|') as [string, string];
    return moneySummary(periodMoney(state, from, to));
  },
  { unchangedBy: NOT_MONEY_ROW_KINDS },
);

/** The summary of the money dated from `from` to `to` (both included), feed purchases with a price among it. */
export function periodSummary(state: AppState, from: string, to: string): MoneySummary {
  return summaries(state, `${from}|${to}`);
}

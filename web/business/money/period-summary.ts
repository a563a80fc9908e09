// A period's money summed up, kept per state: Today's money card asks for it at every draw. A save of
// new money entries adds their rows to the periods kept; any other change works them out afresh.
import { NOT_UNIT_KINDS } from '../../core/queries/unit-kinds';
import type { LogEvent } from '../../core/log/event';
import type { AppState } from '../../core/state/app-state';
import { idOf } from '../../core/state/event-data';
import { perStateByKey } from '../../core/state/per-state';
import { moneySummary, type MoneySummary } from './money-summary';
import { inRange, moneyView, periodMoney, type MoneyViewRow } from './period-money';

/** Kinds that change none of what a period's rows are made from: entries, priced purchases, feeds, rations, animals. */
export const NOT_MONEY_ROW_KINDS = NOT_UNIT_KINDS.filter((kind) => kind !== 'money.set' && kind !== 'feed.buy');

interface KeptPeriod {
  from: string;
  to: string;
  /** The period's rows, in the order `periodMoney` gives them. */
  rows: MoneyViewRow[];
  summary: MoneySummary;
  /** How many money entries the state held when the rows were last brought up to date. */
  entries: number;
}

/**
 * The entries the appended events made, in log order; null unless every event makes a new entry of
 * its own. An entry made is the last in the state's order, as a full replay would have it.
 */
function newEntries(state: AppState, added: readonly LogEvent[], entriesBefore: number): string[] | null {
  const mids: string[] = [];
  for (const ev of added) {
    if (ev.kind !== 'money.set' || ev.data.removed) return null;
    const mid = idOf(ev.data.mid);
    if (mid === null || mids.includes(mid)) return null;
    mids.push(mid);
  }
  // Without removals, each event that made an entry added one to the count; one that changed a stored
  // entry, or was refused, did not.
  return state.money.size - entriesBefore === mids.length ? mids : null;
}

/** Puts an entry's row where `periodMoney` puts it: last among the entries of its date, before the feed rows. */
function placeEntryRow(rows: MoneyViewRow[], row: MoneyViewRow): void {
  let at = 0;
  while (at < rows.length && (rows[at]!.date > row.date || (rows[at]!.date === row.date && !rows[at]!.auto))) at++;
  rows.splice(at, 0, row);
}

function addNewEntries(periods: Map<string, KeptPeriod>, state: AppState, added: readonly LogEvent[]): boolean {
  const first = periods.values().next();
  if (first.done) return true;
  const mids = newEntries(state, added, first.value.entries);
  if (!mids || [...periods.values()].some((kept) => kept.entries !== first.value.entries)) return false;
  for (const kept of periods.values()) {
    let changed = false;
    for (const mid of mids) {
      const row = state.money.get(mid)!;
      if (!inRange(row.date, kept.from, kept.to)) continue;
      placeEntryRow(kept.rows, moneyView(state, row));
      changed = true;
    }
    if (changed) kept.summary = moneySummary(kept.rows);
    kept.entries = state.money.size;
  }
  return true;
}

const summaries = perStateByKey(
  (state: AppState, period: string): KeptPeriod => {
    const [from, to] = period.split('|') as [string, string];
    const rows = periodMoney(state, from, to);
    return { from, to, rows, summary: moneySummary(rows), entries: state.money.size };
  },
  { unchangedBy: NOT_MONEY_ROW_KINDS, extend: addNewEntries },
);

/** The summary of the money dated from `from` to `to` (both included), feed purchases with a price among it. */
export function periodSummary(state: AppState, from: string, to: string): MoneySummary {
  return summaries(state, `${from}|${to}`).summary;
}

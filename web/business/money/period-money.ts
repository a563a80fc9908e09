// The money rows of a period: the typed entries, and each priced feed purchase as an automatic
// expense. Amounts are rounded to the cent once, here, so every sum adds whole cents.
import type { AppState } from '../../core/state/app-state';
import { perState } from '../../core/state/per-state';
import type { FeedBuy } from '../../core/state/types/feed';
import type { MoneyKind, MoneyRow } from '../../core/state/types/money';
import { roundMoney } from '../../shared/money/cents';

/** One money row as lists, summaries and files read it. */
export interface MoneyViewRow {
  /** The entry's `mid`, or "feed:<purchase id>" for a feed row. */
  id: string;
  date: string;
  kind: MoneyKind;
  category: string;
  /** Dollars, rounded to the cent. */
  amount: number;
  pid: string | null;
  uid: string | null;
  species: string;
  note: string;
  photo: string | null;
  qty: number | null;
  per: string;
  src: string;
  /** True only for feed rows. */
  auto: boolean;
  item: string;
  prj: string;
  paidBy: string;
}

export const FEED_ROW_PREFIX = 'feed:';

/** The species of every unit on a ration of each feed, collected once per state. */
const feedSpeciesIndex = perState((state: AppState): Map<string, string> => {
  const sets = new Map<string, Set<string>>();
  for (const ration of state.rations.values()) {
    let set = sets.get(ration.fid);
    if (!set) sets.set(ration.fid, (set = new Set()));
    for (const uid of ration.uids) {
      const species = state.units.get(uid)?.species;
      if (species) set.add(species);
    }
  }
  const out = new Map<string, string>();
  for (const [fid, set] of sets) out.set(fid, set.size === 1 ? [...set][0]! : '');
  return out;
});

/** The one species fed this feed on any ration (active or not), else "" (the whole farm). */
export function feedSpecies(state: AppState, fid: string): string {
  return feedSpeciesIndex(state).get(fid) ?? '';
}

/** A stored money entry as a row. */
export function moneyView(state: AppState, row: MoneyRow): MoneyViewRow {
  const species = row.species || (row.uid ? state.units.get(row.uid)?.species ?? '' : '');
  return {
    id: row.mid, date: row.date, kind: row.kind, category: row.category, amount: roundMoney(row.amount), pid: row.pid,
    uid: row.uid, species, note: row.note, photo: row.photo, qty: row.qty, per: row.per, src: row.src, auto: false,
    item: row.item || '', prj: row.prj || '', paidBy: row.paidBy || '',
  };
}

/** A priced feed purchase as an automatic expense row. */
export function feedRow(state: AppState, buy: FeedBuy): MoneyViewRow {
  const feed = state.feeds.get(buy.fid);
  const unit = feed?.unit ?? 'lb';
  return {
    id: `${FEED_ROW_PREFIX}${buy.id}`, date: buy.date, kind: 'expense', category: 'feed', amount: roundMoney(buy.price),
    pid: null, uid: null, species: feedSpecies(state, buy.fid),
    note: `${feed?.name || 'Feed'} - ${buy.bags} × ${buy.size} ${unit} (Feed page)`, photo: null, qty: buy.amount,
    per: unit, src: 'feed', auto: true, item: '', prj: '', paidBy: '',
  };
}

/** True for a date from `from` to `to`, both included: the test every period's rows pass. */
export const inRange = (date: string, from: string, to: string): boolean => date >= from && date <= to;

/**
 * The money entries dated from `from` to `to` (both included) and the feed rows of priced
 * purchases in the same days, newest first; rows of one date keep entries before feed rows, each
 * in stored order.
 */
export function periodMoney(state: AppState, from: string, to: string): MoneyViewRow[] {
  // Rows go to their date in stored order; only the distinct dates are sorted, so the cost stays
  // linear in the rows.
  const byDate = new Map<string, MoneyViewRow[]>();
  const add = (row: MoneyViewRow): void => {
    const list = byDate.get(row.date);
    if (list) list.push(row);
    else byDate.set(row.date, [row]);
  };
  for (const row of state.money.values()) if (inRange(row.date, from, to)) add(moneyView(state, row));
  for (const buy of state.feedBuys) {
    if (buy.price > 0 && inRange(buy.date, from, to)) add(feedRow(state, buy));
  }
  const dates = [...byDate.keys()].sort((a, b) => (a < b ? 1 : a > b ? -1 : 0));
  const rows: MoneyViewRow[] = [];
  for (const date of dates) for (const row of byDate.get(date)!) rows.push(row);
  return rows;
}

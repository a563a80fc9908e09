// Feed purchases, feedings, recounts and opened bags.
import type { AppState } from '../../core/state/app-state';
import { HEADERS } from './headers';
import type { Table } from './table';

export function feedTable(state: AppState): Table {
  const rows: Table = [[...HEADERS.feed]];
  const feedOf = (fid: string): [string, string] => {
    const feed = state.feeds.get(fid);
    return [feed?.name ?? fid, feed?.unit ?? ''];
  };
  const push = (fid: string, date: string, what: string, amount: unknown, price: unknown): void => {
    const [name, unit] = feedOf(fid);
    rows.push([name, date, what, amount, unit, price]);
  };
  for (const b of state.feedBuys) push(b.fid, b.date, `bought ${b.bags} x ${b.size}`, b.amount, b.price || '');
  for (const f of state.feedLogs) push(f.fid, f.date, 'fed', f.amount, '');
  for (const c of state.feedCounts) push(c.fid, c.date, 'recount', c.amount, '');
  for (const g of state.feedBags) push(g.fid, g.date, 'opened a new bag', '', '');
  return rows;
}

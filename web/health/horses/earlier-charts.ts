// The text of a horse's earlier feeding charts, newest first.
import { shortDate } from '../../core/dates';
import type { FeedRow } from '../../core/state/types/animals';

function rowText(r: FeedRow): string {
  const times = [r.am && `AM ${r.am}`, r.mid && `Mid ${r.mid}`, r.pm && `PM ${r.pm}`].filter(Boolean).join(', ');
  return `${r.what} ${times}`.trim();
}

export function earlierChartsText(history: readonly { date: string; rows: readonly FeedRow[] }[], today: string): string {
  return [...history].reverse().map((h) => `From ${shortDate(h.date, today)}: ${h.rows.map(rowText).join('; ')}`).join('\n');
}

// The small day tables of the production cards: morning, evening, other and the day's total.
import { shortDate } from '../../../core/dates';
import { esc } from '../../../core/kit';

export interface DayCells {
  date: string;
  am: string;
  pm: string;
  other: string;
  total: string;
  /** Markup after the total (already escaped). */
  after?: string;
}

export function dayTable(rows: readonly DayCells[], today: string): string {
  const body = rows.map((r) => `<tr><td>${esc(shortDate(r.date, today))}</td><td>${esc(r.am)}</td><td>${esc(r.pm)}</td>` +
    `<td>${esc(r.other)}</td><td><b>${esc(r.total)}</b>${r.after ?? ''}</td></tr>`).join('');
  return '<table class="tbl"><thead><tr><th>Day</th><th>Morning</th><th>Evening</th><th>Other</th><th>Total</th></tr></thead>' +
    `<tbody>${body}</tbody></table>`;
}

/** A count as a cell: empty when 0. */
export const countCell = (n: number): string => (n === 0 ? '' : String(n));

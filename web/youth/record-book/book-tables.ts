// The small building blocks of the record book's markup.
import { shortDate } from '../../core/dates';
import { esc } from '../../core/kit/escape';
import type { Activity } from '../../core/state/types/people';
import { activityLabel } from '../activity-categories';
import { hoursText } from '../book-format';

/** A table of plain cell texts (escaped here); `total` rows are bold. */
export function table(head: readonly string[], rows: readonly (readonly string[])[], totals: readonly (readonly string[])[] = []): string {
  const cells = (row: readonly string[]): string => row.map((c) => `<td>${esc(c)}</td>`).join('');
  return `<table><thead><tr>${head.map((h) => `<th>${esc(h)}</th>`).join('')}</tr></thead><tbody>` +
    rows.map((r) => `<tr>${cells(r)}</tr>`).join('') + totals.map((r) => `<tr class="total">${cells(r)}</tr>`).join('') + '</tbody></table>';
}

/** A two-column table of labels and values. */
export function pairTable(rows: readonly (readonly [string, string])[]): string {
  return `<table class="two"><tbody>${rows.map(([k, v]) => `<tr><th>${esc(k)}</th><td>${esc(v)}</td></tr>`).join('')}</tbody></table>`;
}

/** Text with its line breaks kept. */
export const keptLines = (text: string): string => `<div class="story">${esc(text).replace(/\r?\n/g, '<br>')}</div>`;

/** A book date: with its year only when that is not today's year. */
export const bookDate = (date: string, today: string): string => (date ? shortDate(date, today) : '');

/** The activity table of the given entries (oldest first), or "None logged.". */
export function activityTable(acts: readonly Activity[], withKind: boolean, today: string): string {
  if (acts.length === 0) return '<p>None logged.</p>';
  const withGroup = acts.some((a) => a.group || a.level || a.code);
  const head = ['Date', 'Hours', ...(withKind ? ['Kind'] : []), 'What', ...(withGroup ? ['Group / Code'] : [])];
  const rows = acts.map((a) => [
    bookDate(a.date, today), hoursText(a.hours), ...(withKind ? [activityLabel(a.category)] : []), a.text,
    ...(withGroup ? [[a.group, a.level, a.code].filter((x) => x).join(' · ')] : []),
  ]);
  const total = acts.reduce((sum, a) => sum + a.hours, 0);
  const totalRow = ['Total', hoursText(total), ...Array<string>(head.length - 2).fill('')];
  return table(head, rows, [totalRow]);
}

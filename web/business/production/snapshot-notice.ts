// The Today page's notice of last month's new snapshot, shown until it is opened on this device.
import { esc } from '../../core/kit';
import type { AppState } from '../../core/state/app-state';
import { milkAmountText } from './milk';
import { monthLabel, monthOf, prevMonth } from '../../shared/calendar/months';
import { readSnapshot } from './snapshot-read';

export function snapshotNotice(state: AppState, today: string, seen: string): string {
  const month = prevMonth(monthOf(today));
  const stored = state.snapshots.get(month);
  if (stored === undefined || seen === month) return '';
  const d = readSnapshot(month, stored);
  let parts = '';
  if (d.eggs.total > 0) parts += esc(`${d.eggs.total} eggs, `);
  if (d.milk && d.milk.lb > 0) parts += esc(`${milkAmountText(d.milk.lb, d.milk.unit) || '0'} ${d.milk.unit} milk, `);
  const low = d.feeds.filter((f) => f.low).length;
  if (low > 0) parts += `<span class="bad">${esc(`${low} ${low > 1 ? 'feeds' : 'feed'} running low`)}</span>, `;
  return '<section class="card snapnote">' +
    `<b>${esc(`📊 ${monthLabel(month)} snapshot is ready`)}</b> - ${parts}money in / out and more. ` +
    `<a class="btn ghost" href="${esc(`#/production/snap-${month}`)}">Open it</a></section>`;
}

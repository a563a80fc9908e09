// The entries tab: the first 1000 rows of the filter, newest first, each opening its entry.
import { sentenceCase } from '../../animals';
import { shortDate } from '../../core/dates';
import { esc } from '../../core/kit/escape';
import { unitName } from '../../core/queries/units';
import type { AppState } from '../../core/state/app-state';
import { perState } from '../../core/state/per-state';
import { dollars } from '../../shared/money/cents';
import type { MoneyViewRow } from '../money/period-money';
import { moneySpeciesLabel } from './page-filter';

export const ENTRIES_SHOWN = 1000;

/** How many stored entries share each split id, counted once per state. */
const splitSizes = perState((state: AppState): Map<string, number> => {
  const sizes = new Map<string, number>();
  for (const row of state.money.values()) if (row.split) sizes.set(row.split, (sizes.get(row.split) ?? 0) + 1);
  return sizes;
});

function forCell(state: AppState, r: MoneyViewRow): string {
  const unit = r.uid ? state.units.get(r.uid) : undefined;
  let html = esc(unit ? unitName(unit) : moneySpeciesLabel(r.species));
  if (r.pid) {
    const split = state.money.get(r.id)?.split;
    const n = split ? splitSizes(state).get(split) ?? 0 : 0;
    html += `<br><small>${esc(`${state.people.get(r.pid)?.name ?? '?'}'s project`)}${n > 1 ? ` · split ${n} ways` : ''}</small>`;
  }
  return html;
}

function entryRow(state: AppState, r: MoneyViewRow, today: string): string {
  const income = r.kind === 'income';
  const what = esc(sentenceCase(r.category)) + (income && r.qty !== null ? ` ${esc(`${r.qty} ${r.per}`)}` : '') +
    (r.note ? `<br><small class="muted">${esc(r.note)}</small>` : '');
  const thumb = r.photo ? `<img class="fthumb thumb" data-photo="${esc(r.photo)}" alt="">` : '';
  const edit = r.auto ? '' : `<button type="button" class="mini" data-medit="${esc(r.id)}" title="Change or remove this entry">✎</button>`;
  return `<tr class="mrow" tabindex="0" ${r.auto ? 'data-mfeed="1"' : `data-mopen="${esc(r.id)}"`}>` +
    `<td>${esc(shortDate(r.date, today))}</td><td>${income ? 'In' : 'Out'}</td><td>${what}</td>` +
    `<td class="${income ? 'good' : 'bad'}">${esc(dollars(income ? r.amount : -r.amount))}</td>` +
    `<td>${forCell(state, r)}</td><td>${thumb}${edit}</td></tr>`;
}

export function moneyEntries(state: AppState, rows: readonly MoneyViewRow[], cat: string, today: string): string {
  const [, category = ''] = cat.split('|');
  const only = cat ? `<p>Only <b>${esc(sentenceCase(category))}</b> <button type="button" class="btn ghost" data-mall>Show all</button></p>` : '';
  const shown = cat ? rows.filter((r) => `${r.kind}|${r.category}` === cat) : rows;
  const table = shown.length === 0
    ? '<p>No entries.</p>'
    : `<div class="hscroll"><table class="tbl"><thead><tr><th>Date</th><th></th><th>Category</th><th>Amount</th><th>For</th><th></th></tr></thead><tbody>` +
      shown.slice(0, ENTRIES_SHOWN).map((r) => entryRow(state, r, today)).join('') + '</tbody></table></div>';
  return `<section class="card">${only}${table}<p class="muted">Tap a line (or its ✎) to change or remove it. ` +
    'Feed purchases come from the Feed page (Tap one to go there).</p></section>';
}

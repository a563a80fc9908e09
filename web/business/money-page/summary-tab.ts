// The summary tab: by month with bars, income and expenses by category, and by species.
import { sentenceCase } from '../../animals';
import { esc } from '../../core/kit/escape';
import { dollars } from '../../shared/money/cents';
import type { MoneySummary } from '../money/money-summary';
import { barScale, categoryRows, monthRows } from './money-tables';
import { moneySpeciesLabel } from './page-filter';
import type { MoneyKind } from '../../core/state/types/money';

const amountCell = (v: number, markBad = false): string =>
  `<td class="${markBad && v < 0 ? 'bad' : ''}">${v === 0 ? '' : esc(dollars(v))}</td>`;

const NOTHING_YET =
  '<section class="card"><p>Nothing for this year yet. Add money in or out with the button above - Or it comes in by itself when you:</p><ul>' +
  '<li>Mark an animal <b>sold</b> and type the price.</li>' +
  '<li>Type the <b>price paid</b> when an animal or group was bought (Its Edit page).</li>' +
  '<li>Add a <b>treatment</b> with its cost.</li>' +
  '<li>Record a <b>feed purchase</b> with what you paid (Feed page).</li></ul></section>';

export function moneyByMonth(summary: MoneySummary, year: string): string {
  const rows = monthRows(summary, year);
  const scale = barScale(rows);
  const pct = (v: number): string => `${Math.round((v / scale) * 1000) / 10}%`;
  const body = rows.map((r) =>
    `<tr><td>${esc(r.label)}</td>${amountCell(r.income)}${amountCell(r.expense)}${amountCell(r.net, true)}` +
    `<td class="mbars"><i class="in" style="width:${pct(r.income)}"></i><i class="out" style="width:${pct(r.expense)}"></i></td></tr>`).join('');
  return `<section class="card"><h3>By month</h3><div class="hscroll"><table class="tbl"><thead><tr><th></th><th>In</th><th>Out</th><th>Net</th><th></th></tr></thead>` +
    `<tbody>${body}</tbody></table></div></section>`;
}

function categoryCard(summary: MoneySummary, kind: MoneyKind): string {
  const rows = categoryRows(summary, kind);
  const body = rows.length === 0
    ? '<tr><td>-</td><td></td><td></td></tr>'
    : rows.map((r) =>
      `<tr class="mcat" data-mcat="${esc(`${kind}|${r.category}`)}" tabindex="0"><td>${esc(sentenceCase(r.category))} <small class="muted">${r.n}</small></td>` +
      `<td>${esc(dollars(r.amount))}</td><td>${r.share === null ? '' : `${r.share}%`}</td></tr>`).join('');
  return `<section class="card"><h3>${kind === 'income' ? 'Income by category' : 'Expenses by category'}</h3>` +
    `<table class="tbl"><tbody>${body}</tbody></table></section>`;
}

function speciesCard(summary: MoneySummary): string {
  const list = summary.species;
  if (!(list.length > 1 || (list.length === 1 && list[0]!.species !== ''))) return '';
  const body = list.map((s) => {
    const net = Math.round(s.income * 100 - s.expense * 100) / 100;
    return `<tr><td>${esc(moneySpeciesLabel(s.species))}</td>${amountCell(s.income)}${amountCell(s.expense)}${amountCell(net, true)}</tr>`;
  }).join('');
  return `<section class="card"><h3>By species</h3><table class="tbl"><thead><tr><th></th><th>In</th><th>Out</th><th>Net</th></tr></thead>` +
    `<tbody>${body}</tbody></table><p class="muted">Farm-wide = not tied to one species (Fuel, fencing, a feed fed to several kinds).</p></section>`;
}

/** The summary tab: a hint with no rows, else the four cards side by side. */
export function moneyByCategory(summary: MoneySummary, rowCount: number, year: string): string {
  if (rowCount === 0) return NOTHING_YET;
  return `<div class="cols">${moneyByMonth(summary, year)}${categoryCard(summary, 'income')}${categoryCard(summary, 'expense')}${speciesCard(summary)}</div>`;
}

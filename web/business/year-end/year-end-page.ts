// The year-end records: a printable summary of one calendar year of the farm's money, and its six files.
import { sentenceCase } from '../../animals';
import { isParentMode } from '../../core/authority/parent-mode';
import { localToday, shortDate } from '../../core/dates';
import { $, $$ } from '../../core/kit/dom';
import { esc } from '../../core/kit/escape';
import { exportWindow } from '../../core/kit/export-window';
import type { AppState } from '../../core/state/app-state';
import type { MoneyKind } from '../../core/state/types/money';
import type { PageShell } from '../../core/shell/page-registry';
import { appRoot } from '../../core/shell/page-shell';
import { navigate } from '../../core/shell/location';
import { appState } from '../../core/store/records';
import { dollars } from '../../shared/money/cents';
import { LEFT_OFF } from '../money/tax-line-data';
import { moneySpeciesLabel } from '../money-page/page-filter';
import { YEAR_END_FILES_NOTE, yearEndFiles, yearEndFolder } from './year-end-files';
import { yearEndShownYear, yearEndSummary, yearEndYears, type YearEndSummary } from './year-end-summary';
import { settle } from '../../core/kit/save';

export const YEAR_END_ROOT_ID = 'yearEndPg';

export const YEAR_END_NOTE =
  'Records for your tax preparer. This is a summary of what was recorded in Barnlow - it is not a tax form and not tax advice. The "Your line" column is where YOU chose to put each category (Settings › Money & feed) - change it any time.';

const FOOTER =
  'Farm money only - 4-H / FFA project money is in each member\'s record book. Barnlow keeps every entry with its date, who entered it and any receipt photo. "Save the files" gives every entry (Opens in Excel), the totals by your lines and the lists above.';

/** A short date that always shows its year. */
const dated = (d: string): string => `${shortDate(d, '0000-00-00')}`;

const table = (head: readonly string[], rows: string): string =>
  `<div class="hscroll"><table class="tbl"><thead><tr>${head.map((h) => `<th>${esc(h)}</th>`).join('')}</tr></thead><tbody>${rows}</tbody></table></div>`;

/** An amount that never breaks across lines (a loss's minus sign stays with its dollars). */
const amount = (n: number): string => `<span class="amt">${esc(dollars(n))}</span>`;

/** A figure box; `value` is markup (an `amount`, or escaped text). */
function box(label: string, value: string, cls = ''): string {
  return `<div class="ffig card ${cls}"><small>${esc(label)}</small><b>${value}</b></div>`;
}

function profitAndLoss(s: YearEndSummary): string {
  const without = s.noPhoto.length;
  return '<h2>Profit &amp; loss</h2><div class="ffigs">' + box('Income', amount(s.income)) + box('Expenses', amount(s.expense)) +
    (s.net < 0 ? box('Loss', amount(s.net), 'bad') : box('Profit', amount(s.net))) + box('Entries', esc(s.n)) +
    box('With a receipt photo', esc(s.withPhoto)) + (without ? box('Typed without one (Listed at the end)', esc(without), 'bad') : '') + '</div>';
}

function categories(s: YearEndSummary, kind: MoneyKind): string {
  const income = kind === 'income';
  const cats = s.cats.filter((c) => c.kind === kind);
  const heading = `<h2>${income ? 'Income by category' : 'Expenses by category'}</h2>`;
  if (cats.length === 0) return `${heading}<p>${esc(`No ${income ? 'income' : 'expenses'} recorded in ${s.year}.`)}</p>`;
  const rows = cats.map((c) => {
    const qty = c.qty !== null && c.per ? ` <small class="muted">${esc(`(${Math.round(c.qty * 10) / 10} ${c.per})`)}</small>` : '';
    return `<tr><td>${esc(sentenceCase(c.category))}${qty}</td><td>${esc(c.n)}</td><td>${esc(c.line === LEFT_OFF ? 'Left off' : c.line)}</td><td>${amount(c.amount)}</td></tr>`;
  }).join('');
  const n = cats.reduce((sum, c) => sum + c.n, 0);
  const total = `<tr><td><b>${income ? 'Income' : 'Expenses'}</b></td><td>${esc(n)}</td><td></td><td><b>${amount(income ? s.income : s.expense)}</b></td></tr>`;
  return heading + table(['Category', 'Entries', 'Your line', 'Amount'], rows + total);
}

function byLine(s: YearEndSummary): string {
  if (s.byLine.length === 0) return '';
  const rows = s.byLine.map((l) => `<tr><td>${l.kind === 'income' ? 'In' : 'Out'}</td><td>${esc(l.line)}</td><td>${amount(l.amount)}</td></tr>`).join('');
  return `<h2>Totals by your lines</h2>${table(['', 'Line', 'Amount'], rows)}`;
}

function moved(s: YearEndSummary): string {
  const heading = '<h2>Animals bought and sold</h2>';
  if (s.moved.length === 0) return `${heading}<p>${esc(`No animals bought or sold with a price in ${s.year}.`)}</p>`;
  const rows = s.moved.map((m) =>
    `<tr><td>${esc(dated(m.date))}</td><td>${esc(m.name)}</td><td>${esc(m.what)}</td><td>${amount(m.amount)}</td><td>${esc(m.since)}</td></tr>`).join('');
  return heading + table(['Date', 'Animal', 'What', 'Price', 'Kept since'], rows) +
    '<p class="muted">Breeding stock kept a long time is often handled differently from animals raised to sell - "Kept since" is there so your preparer can tell them apart.</p>';
}

function heads(s: YearEndSummary): string {
  const heading = '<h2>Head count, start and end of the year</h2>';
  if (s.heads.length === 0) return `${heading}<p>No animals.</p>`;
  const rows = s.heads.map((h) =>
    `<tr><td>${esc(moneySpeciesLabel(h.species))}</td>${[h.start, h.born, h.bought, h.out, h.died, h.end].map((n) => `<td>${esc(n)}</td>`).join('')}</tr>`).join('');
  return heading + table(['Species', 'Jan 1', 'Born / Hatched', 'Bought', 'Sold / Processed', 'Died', 'Dec 31'], rows) +
    '<p class="muted">Single animals are exact. Flocks, litters and batches count as their head count; losses inside a group during the year show on its own page, not here.</p>';
}

function noPhoto(s: YearEndSummary): string {
  if (s.noPhoto.length === 0) return '';
  const rows = s.noPhoto.map((r) =>
    `<tr><td>${esc(dated(r.date))}</td><td>${esc(sentenceCase(r.category))}</td><td>${amount(r.kind === 'expense' ? -r.amount : r.amount)}</td><td>${esc(r.note)}</td></tr>`).join('');
  return '<h2>Entries without a receipt photo</h2>' + table(['Date', 'Category', 'Amount', 'Note'], rows) +
    '<p class="muted">Feed bought on the Feed page isn\'t listed here - it\'s in the files with its date and amount.</p>';
}

export function yearEndMarkup(state: AppState, year: string, parent: boolean, today: string): string {
  // The farm's profit and loss is for parents, as the Money page is.
  if (!parent) {
    return `<section id="${YEAR_END_ROOT_ID}" class="yearend"><h1>Year-end records</h1>` +
      '<section class="card"><p class="muted">🔒 The year-end records are kept on the PC or a parent phone.</p></section></section>';
  }
  const s = yearEndSummary(state, year);
  const years = yearEndYears(state, today);
  if (!years.includes(year)) years.push(year);
  const options = years.map((y) => `<option${y === year ? ' selected' : ''}>${esc(y)}</option>`).join('');
  const farm = state.farm.name || 'My farm';
  return `<section id="${YEAR_END_ROOT_ID}" class="yearend">` +
    `<div class="bar noprint"><a class="btn ghost" href="#/money">‹ Money</a><label>Year <select data-ye="year">${options}</select></label>` +
    '<button type="button" class="btn ghost" data-ye="print">Print / Save as PDF</button><button type="button" class="btn" data-ye="files">Save the files</button>' +
    (parent ? '<a class="btn ghost" href="#/settings/money">Choose the lines</a>' : '') + '</div>' +
    `<h1>${esc(`${farm} - Year-end records, ${year}`)}</h1><p class="muted">${esc(`Jan 1 - Dec 31, ${year} · from Barnlow, printed ${dated(today)}`)}</p>` +
    `<div class="callout">${esc(YEAR_END_NOTE)}</div>` + profitAndLoss(s) + categories(s, 'income') + categories(s, 'expense') + byLine(s) +
    moved(s) + heads(s) + noPhoto(s) + `<p class="muted">${esc(FOOTER)}</p></section>`;
}

export function wireYearEndPage(root: HTMLElement, current: () => AppState, year: string): void {
  $<HTMLSelectElement>('select[data-ye="year"]', root)?.addEventListener('change', (e) => navigate('yearend', (e.target as HTMLSelectElement).value));
  for (const el of $$<HTMLButtonElement>('button[data-ye]', root)) {
    el.addEventListener('click', () => {
      if (el.dataset.ye === 'print') window.print();
      else if (el.dataset.ye === 'files') {
        const state = current();
        settle(exportWindow('Year-end records', yearEndFolder(year), yearEndFiles(state, yearEndSummary(state, year)), { photos: false, note: YEAR_END_FILES_NOTE }));
      }
    });
  }
}

export function yearEndPage(shell: PageShell, arg?: string): void {
  const today = localToday();
  const year = yearEndShownYear(appState, arg, today);
  shell(yearEndMarkup(appState, year, isParentMode(appState), today), 'money');
  const root = appRoot().querySelector<HTMLElement>(`#${YEAR_END_ROOT_ID}`);
  if (root) wireYearEndPage(root, () => appState, year);
}

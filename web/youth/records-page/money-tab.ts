// The Money tab: this year's totals, the projects' money and the member's entries.
import { sentenceCase } from '../../animals';
import { shortDate } from '../../core/dates';
import { esc } from '../../core/kit/escape';
import { projectsOf } from '../../core/queries/projects';
import { unitName } from '../../core/queries/units';
import type { AppState } from '../../core/state/app-state';
import type { Person } from '../../core/state/types/people';
import type { MoneyRow } from '../../core/state/types/money';
import { centsOf } from '../../shared/money/cents';
import { bookDollars } from '../book-format';

export const RATION_NOTE = 'Feed fed from a ration (Feed page) is added to the record book as an estimate when no feed expense is typed here.';

const ENTRY_LIMIT = 300;

const newestFirst = (a: MoneyRow, b: MoneyRow): number => (a.date > b.date ? -1 : a.date < b.date ? 1 : 0);

/** Income, expenses and their difference in cents over the rows dated on or after January 1 of today's year. */
export function moneyThisYear(rows: readonly MoneyRow[], today: string): { income: number; expense: number; net: number } {
  const start = `${today.slice(0, 4)}-01-01`;
  let income = 0;
  let expense = 0;
  for (const r of rows) {
    if (r.date < start) continue;
    if (r.kind === 'income') income += centsOf(r.amount) ?? 0;
    else expense += centsOf(r.amount) ?? 0;
  }
  return { income, expense, net: income - expense };
}

function projectTable(state: AppState, member: Person): string {
  const projects = projectsOf(state, member.pid, true);
  if (projects.length === 0) return '';
  const rows = projects.map((p) => {
    const ownRows = [...state.money.values()].filter((r) => r.pid === member.pid && r.prj === p.prj);
    const t = { income: 0, expense: 0, paid: 0 };
    for (const r of ownRows) {
      const c = centsOf(r.amount) ?? 0;
      if (r.kind === 'income') t.income += c;
      else {
        t.expense += c;
        if (r.paidBy === 'member') t.paid += c;
      }
    }
    return `<tr><td>${esc(p.name)}${p.active ? '' : ' (Finished)'}</td><td>${esc(bookDollars(t.income / 100))}</td><td>${esc(bookDollars(t.expense / 100))}</td>` +
      `<td>${esc(bookDollars((t.income - t.expense) / 100))}</td><td>${esc(bookDollars(t.paid / 100))}</td></tr>`;
  }).join('');
  return `<div class="hscroll"><table class="tbl"><thead><tr><th>Project</th><th>In</th><th>Out</th><th>Net</th><th>${esc(`Paid by ${member.name}`)}</th></tr></thead><tbody>${rows}</tbody></table></div>`;
}

export function projectMoneyTab(state: AppState, member: Person, today: string): string {
  const rows = [...state.money.values()].filter((r) => r.pid === member.pid).sort(newestFirst);
  const year = moneyThisYear(rows, today);
  const figures = `<div class="ffigs"><div class="ffig card"><small>Income</small><b>${esc(bookDollars(year.income / 100))}</b></div>` +
    `<div class="ffig card"><small>Expenses</small><b>${esc(bookDollars(year.expense / 100))}</b></div>` +
    `<div class="ffig card${year.net < 0 ? ' bad' : ''}"><small>Profit / Loss</small><b>${esc(bookDollars(year.net / 100))}</b></div></div>`;
  const entries = rows.slice(0, ENTRY_LIMIT).map((r) => {
    const out = r.kind !== 'income';
    const project = r.prj ? state.projects.get(r.prj)?.name ?? '' : '';
    const unit = r.uid ? state.units.get(r.uid) : undefined;
    return `<tr data-mid="${esc(r.mid)}" class="click"><td>${esc(shortDate(r.date, today))}</td><td>${out ? 'Out' : 'In'}</td>` +
      `<td>${esc(sentenceCase(r.category))}${r.note ? ` <small>${esc(r.note)}</small>` : ''}</td>` +
      `<td${out ? ' class="bad"' : ''}>${esc(bookDollars(out ? -r.amount : r.amount))}</td>` +
      `<td>${project ? `<b>${esc(project)}</b> ` : ''}${unit ? esc(unitName(unit)) : ''}${r.paidBy === 'member' ? ' <small>(Own money)</small>' : ''}</td></tr>`;
  }).join('');
  return `<div class="card"><div class="bar"><h2>This year</h2><button type="button" class="btn" id="ymNew">+ Expense / Income</button></div>${figures}` +
    projectTable(state, member) + `<p class="muted">${esc(RATION_NOTE)}</p></div>` +
    `<div class="card"><h2>Entries</h2>` + (entries ? `<div class="hscroll"><table class="tbl"><thead><tr><th>Date</th><th></th><th>Category</th><th>Amount</th><th>Project / Animal</th></tr></thead><tbody>${entries}</tbody></table></div>` : '<p>-</p>') + '</div>';
}

// The owner's printable boarding statement (#/boardstmt/<uid>|<month>) with its month list.
import { dollars } from '../../shared/money/cents';
import { MONTH_ABBR } from '../../shared/calendar/names';
import { esc } from '../../core/kit/escape';
import type { AppState } from '../../core/state/app-state';
import type { Unit } from '../../core/state/unit-types';
import { boardStatement, MONTH_RE, type BoardStatement } from './board-math';
import { nextMonth } from '../../shared/calendar/months';
import { horseName } from './horse-list';
import { missingPage, printBar } from './print-bar';
import { routeHref } from '../../core/shell/location';

/** The month and year written out in the user's own words ("March 2026"). */
export function monthName(month: string, locale?: string): string {
  const date = new Date(Date.UTC(Number(month.slice(0, 4)), Number(month.slice(5, 7)) - 1, 1));
  return date.toLocaleDateString(locale, { month: 'long', year: 'numeric', timeZone: 'UTC' });
}

/** A date on the statement, always with its year ("Mar 10, 2026"). */
export function statementDate(date: string): string {
  return `${MONTH_ABBR[Number(date.slice(5, 7)) - 1] ?? ''} ${Number(date.slice(8, 10))}, ${date.slice(0, 4)}`;
}

/** The horse and month of the page's argument; a month that isn't "YYYY-MM" is this month. */
export function statementArgument(arg: string, today: string): { uid: string; month: string } {
  const cut = arg.lastIndexOf('|');
  const uid = cut >= 0 ? arg.slice(0, cut) : arg;
  const month = cut >= 0 ? arg.slice(cut + 1) : '';
  return { uid, month: MONTH_RE.test(month) ? month : today.slice(0, 7) };
}

/** From the boarding start's month (or the asked one) to this month, newest first. */
export function statementMonths(start: string | null, asked: string, today: string): string[] {
  const thisMonth = today.slice(0, 7);
  const first = start && start.slice(0, 7) < asked ? start.slice(0, 7) : asked;
  const last = asked > thisMonth ? asked : thisMonth;
  const months: string[] = [];
  for (let m = first; m <= last; m = nextMonth(m)) months.push(m);
  return months.reverse();
}

function boardRow(unit: Unit, s: BoardStatement): string {
  const board = unit.horse!.board!;
  const monthLength = Number(s.to.slice(8, 10));
  const what = `Board - ${dollars(board.rate)} a ${board.per}` +
    (board.per === 'day' ? ` × ${s.days} days` : s.days < monthLength ? ` (${s.days} days)` : '');
  return `<tr><td>${esc(statementDate(s.from))}</td><td>${esc(what)}` +
    (board.includes ? ` <small class="muted">(${esc(board.includes)})</small>` : '') + `</td><td class="num">${esc(dollars(s.board))}</td></tr>`;
}

function statementCard(state: AppState, unit: Unit, s: BoardStatement, name: string): string {
  const farm = state.farm;
  const card = unit.horse!.card;
  const board = unit.horse!.board!;
  const left = `<div class="stfarm"><b>${esc(farm.name)}</b>` + (farm.address ? `<div class="pre">${esc(farm.address)}</div>` : '') +
    (farm.phone ? `<div>${esc(farm.phone)}</div>` : '') + (farm.email ? `<div>${esc(farm.email)}</div>` : '') + '</div>';
  const right = `<div class="stwho"><h2>Boarding statement</h2><div>${esc(name)}</div>` +
    `<div>For: <b>${esc(String(card.owner || 'Owner'))}</b></div>` + (board.email ? `<div>${esc(board.email)}</div>` : '') +
    `<div>Horse: <b>${esc(horseName(unit))}</b></div></div>`;
  const row = (date: string, what: string, amount: string): string =>
    `<tr><td>${esc(date)}</td><td>${esc(what)}</td><td class="num">${esc(amount)}</td></tr>`;
  const rows = (s.prev !== 0 ? row('', `Balance from before ${name}`, dollars(s.prev)) : '') + boardRow(unit, s) +
    s.charges.map((c) => row(statementDate(c.date), c.what, dollars(c.amount))).join('') +
    s.payments.map((p) => row(statementDate(p.date), `Payment - thank you${p.note && p.note !== 'Boarding' ? ` (${p.note})` : ''}`, `-${dollars(p.amount)}`)).join('') +
    `<tr class="sttotal"><td></td><td><b>${s.due < 0 ? 'Credit' : 'Balance due'}</b></td><td class="num"><b>${esc(dollars(Math.abs(s.due)))}</b></td></tr>`;
  return `<div class="card statement"><div class="sthead">${left}${right}</div>` +
    `<table class="tbl"><thead><tr><th>Date</th><th>What</th><th class="num">Amount</th></tr></thead><tbody>${rows}</tbody></table></div>`;
}

export function statementMarkup(state: AppState, arg: string, today: string, locale?: string): string {
  const { uid, month } = statementArgument(arg, today);
  const unit = state.units.get(uid);
  if (!unit?.horse?.board) return missingPage('Statement', 'No boarding set up.');
  const s = boardStatement(state, unit, month);
  const months = statementMonths(unit.horse.board.start, month, today);
  const picker = `<select id="stMonth" aria-label="Month">${months.map((m) =>
    `<option value="${esc(m)}"${m === month ? ' selected' : ''}>${esc(monthName(m, locale))}</option>`).join('')}</select> `;
  return `<section class="hpage" data-uid="${esc(uid)}">` +
    printBar(routeHref('animal', uid), `‹ ${horseName(unit)}`, 'Print / Save as PDF', picker) +
    statementCard(state, unit, s, monthName(month, locale)) + '</section>';
}

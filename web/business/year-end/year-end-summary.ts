// One calendar year of the farm's own money, summed for the tax preparer.
import { unitName } from '../../core/queries/units';
import type { AppState } from '../../core/state/app-state';
import type { MoneyKind } from '../../core/state/types/money';
import type { Unit } from '../../core/state/unit-types';
import { centsOf, fromCents } from '../../shared/money/cents';
import { periodMoney, type MoneyViewRow } from '../money/period-money';
import { LEFT_OFF } from '../money/tax-line-data';
import { taxLine } from '../money/tax-lines';
import { fromOutside, headCounts, type HeadCountRow } from './head-counts';
import { ownedFor } from './owned-for';
import { moneyYears } from '../money-page/page-filter';

export interface YearEndCategory {
  kind: MoneyKind;
  category: string;
  n: number;
  amount: number;
  line: string;
  qty: number | null;
  per: string;
}

export interface YearEndLine {
  kind: MoneyKind;
  line: string;
  amount: number;
}

export interface MovedAnimal {
  date: string;
  uid: string | null;
  name: string;
  what: string;
  amount: number;
  since: string;
  kind: MoneyKind;
}

export interface YearEndSummary {
  year: string;
  from: string;
  to: string;
  income: number;
  expense: number;
  net: number;
  n: number;
  withPhoto: number;
  cats: YearEndCategory[];
  byLine: YearEndLine[];
  moved: MovedAnimal[];
  heads: HeadCountRow[];
  noPhoto: MoneyViewRow[];
  /** Every farm row of the year, newest first. */
  ls: MoneyViewRow[];
}

const cents = (v: unknown): number => centsOf(v) ?? 0;
const byText = (a: string, b: string): number => (a < b ? -1 : a > b ? 1 : 0);

function categories(state: AppState, rows: readonly MoneyViewRow[]): YearEndCategory[] {
  const map = new Map<string, { cat: YearEndCategory; cents: number }>();
  for (const r of rows) {
    const key = `${r.kind}|${r.category}`;
    let entry = map.get(key);
    if (!entry) {
      const cat: YearEndCategory = { kind: r.kind, category: r.category, n: 0, amount: 0, line: taxLine(state, r.category, r.kind), qty: null, per: '' };
      map.set(key, (entry = { cat, cents: 0 }));
    }
    entry.cat.n += 1;
    entry.cents += cents(r.amount);
    // Quantities add up in the category's first unit; those in another unit are left out.
    if (r.qty !== null && Number.isFinite(r.qty) && (entry.cat.per === '' || entry.cat.per === r.per)) {
      entry.cat.qty = (entry.cat.qty ?? 0) + r.qty;
      entry.cat.per = r.per;
    }
  }
  return [...map.values()].sort((a, b) => b.cents - a.cents).map(({ cat, cents: c }) => ({ ...cat, amount: fromCents(c) }));
}

function lines(cats: readonly YearEndCategory[]): YearEndLine[] {
  const map = new Map<string, { kind: MoneyKind; line: string; cents: number }>();
  for (const c of cats) {
    if (c.line === LEFT_OFF) continue;
    const key = `${c.kind}|${c.line}`;
    const entry = map.get(key) ?? { kind: c.kind, line: c.line, cents: 0 };
    entry.cents += cents(c.amount);
    map.set(key, entry);
  }
  return [...map.values()].sort((a, b) => byText(a.line, b.line)).map((l) => ({ kind: l.kind, line: l.line, amount: fromCents(l.cents) }));
}

/** The unit's name; a group's followed by " (×<head it started with>)". */
function movedName(unit: Unit): string {
  if (unit.kind !== 'group') return unitName(unit);
  return `${unitName(unit)} (×${unit.batch ? unit.batch.started : unit.count})`;
}

function isMove(row: MoneyViewRow): boolean {
  return row.category === 'animal purchase' || row.category === 'animal sale' || (row.kind === 'income' && row.uid !== null && row.src === 'batch');
}

function moved(state: AppState, rows: readonly MoneyViewRow[]): MovedAnimal[] {
  const out: MovedAnimal[] = [];
  for (let i = rows.length - 1; i >= 0; i--) {
    const r = rows[i]!;
    if (!isMove(r)) continue;
    const unit = r.uid ? state.units.get(r.uid) : undefined;
    const purchase = r.category === 'animal purchase';
    let since = '';
    if (unit) {
      if (purchase) since = '-';
      else if (fromOutside(unit)) since = `${unit.acquired!.slice(0, 7)} (${ownedFor(unit.acquired!, r.date)})`;
      else since = 'raised here';
    }
    out.push({
      date: r.date, uid: r.uid, name: unit ? movedName(unit) : '', amount: r.amount, kind: r.kind, since,
      what: purchase ? 'Bought' : r.note || (r.kind === 'income' ? 'Sold' : ''),
    });
  }
  return out;
}

export function yearEndSummary(state: AppState, year: string | number): YearEndSummary {
  const y = String(year);
  const from = `${y}-01-01`;
  const to = `${y}-12-31`;
  const ls = periodMoney(state, from, to).filter((r) => r.pid === null);
  let income = 0;
  let expense = 0;
  for (const r of ls) {
    if (r.kind === 'income') income += cents(r.amount);
    else expense += cents(r.amount);
  }
  const cats = categories(state, ls);
  return {
    year: y, from, to, income: fromCents(income), expense: fromCents(expense), net: fromCents(income - expense), n: ls.length,
    withPhoto: ls.filter((r) => r.photo).length, cats, byLine: lines(cats), moved: moved(state, ls), heads: headCounts(state, from, to),
    noPhoto: ls.filter((r) => !r.auto && !r.photo).reverse(), ls,
  };
}

/** The years of the year list: this year, each year with an entry or a feed purchase (priced or not), latest first. */
export function yearEndYears(state: AppState, today: string): string[] {
  return moneyYears(state, today, false);
}

/** The year shown: a four-digit argument; else last year until April 15 (this year from April 16) when listed; else the latest. */
export function yearEndShownYear(state: AppState, arg: string | undefined, today: string): string {
  if (arg && /^\d{4}$/.test(arg)) return arg;
  const list = yearEndYears(state, today);
  const thisYear = Number(today.slice(0, 4));
  const wanted = String(today.slice(5, 10) < '04-16' ? thisYear - 1 : thisYear);
  return list.includes(wanted) ? wanted : list[0]!;
}

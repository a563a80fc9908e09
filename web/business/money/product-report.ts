// What each product brought in over a period, what it cost, and for eggs how many were laid.
import type { AppState } from '../../core/state/app-state';
import { itemById } from './catalogue';
import { centsOf, fromCents } from '../../shared/money/cents';
import type { MoneyViewRow } from './period-money';
import { PRODUCT_UNITS } from './tax-line-data';

export interface ProductRow {
  /** The item title, or the product category. */
  cat: string;
  /** The unit sold: the item's, else the one unit the category's sales were typed in, else the category's. */
  per: string;
  sold: number;
  /** What was sold in each unit, when the sales were typed in more than one (then `sold` and `price` mean nothing). */
  soldBy: { per: string; qty: number }[];
  income: number;
  /** Income per unit sold, or null. */
  price: number | null;
  /** Dozens of eggs laid, or null. */
  produced: number | null;
  cost: number;
  costPer: number | null;
  species: string[];
}

/** Dozens of eggs laid in the period by flocks of the species; null when none. */
function dozensOf(state: AppState, species: ReadonlySet<string>, from: string, to: string): number | null {
  let eggs = 0;
  for (const e of state.eggs) {
    if (e.date < from || e.date > to) continue;
    const sp = state.units.get(e.uid)?.species;
    if (sp && species.has(sp)) eggs += (e.count || 0) - (e.broken || 0);
  }
  return eggs > 0 ? eggs / 12 : null;
}

const cents = (v: unknown): number => centsOf(v) ?? 0;

/** The quantities sold per unit, in order of first appearance; a sale without a unit counts in `fallback`. */
function soldByUnit(income: readonly MoneyViewRow[], fallback: string): { per: string; qty: number }[] {
  const out: { per: string; qty: number }[] = [];
  for (const r of income) {
    const per = r.per || fallback;
    const entry = out.find((e) => e.per === per);
    if (entry) entry.qty += r.qty ?? 0;
    else out.push({ per, qty: r.qty ?? 0 });
  }
  return out;
}

function figures(income: readonly MoneyViewRow[], expenses: readonly MoneyViewRow[], species: ReadonlySet<string>, produced: number | null) {
  const sold = income.reduce((s, r) => s + (r.qty ?? 0), 0);
  const earned = fromCents(income.reduce((s, r) => s + cents(r.amount), 0));
  const cost = fromCents(expenses.filter((r) => species.has(r.species)).reduce((s, r) => s + cents(r.amount), 0));
  const base = produced ?? (sold !== 0 ? sold : null);
  return { sold, income: earned, cost, price: sold !== 0 ? earned / sold : null, costPer: base ? cost / base : null, produced };
}

export function productReport(state: AppState, rows: readonly MoneyViewRow[], from: string, to: string): ProductRow[] {
  const expenses = rows.filter((r) => r.kind === 'expense');
  const byItem = new Map<string, MoneyViewRow[]>();
  for (const r of rows) {
    if (r.kind !== 'income' || !r.item) continue;
    const list = byItem.get(r.item);
    if (list) list.push(r);
    else byItem.set(r.item, [r]);
  }
  const out: ProductRow[] = [];
  let eggsProduced = false;
  for (const [id, list] of byItem) {
    const item = itemById(state, id);
    if (!item) continue;
    const species = new Set([item.sp, ...list.map((r) => r.species)].filter((s) => s !== ''));
    const produced = item.cat === 'eggs' && item.unit.includes('dozen') ? dozensOf(state, species, from, to) : null;
    if (produced !== null) eggsProduced = true;
    out.push({ cat: item.title, per: item.unit, soldBy: [], species: [...species], ...figures(list, expenses, species, produced) });
  }
  for (const product of PRODUCT_UNITS) {
    const list = rows.filter((r) => r.kind === 'income' && !r.item && r.category === product.category);
    const species = new Set([...product.species, ...list.map((r) => r.species)].filter((s) => s !== ''));
    // The eggs laid are counted once: against an egg item sold by the dozen when there is one.
    const produced = product.category === 'eggs' && !eggsProduced ? dozensOf(state, species, from, to) : null;
    if (list.length === 0 && produced === null) continue;
    const units = soldByUnit(list, product.unit);
    const one = units.length <= 1;
    const per = one ? (units[0]?.per ?? product.unit) : product.unit;
    const row = figures(list, expenses, species, produced !== null && per === product.unit ? produced : null);
    out.push({
      cat: product.category, per, soldBy: one ? [] : units, species: [...species], ...row,
      ...(one ? {} : { sold: 0, price: null, costPer: row.produced !== null ? row.costPer : null }),
    });
  }
  return out;
}

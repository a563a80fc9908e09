// The rows of the summary tab: by month, by category with shares, and the scale of the month bars.
import { MONTH_ABBR } from '../../shared/calendar/names';
import type { MoneyKind } from '../../core/state/types/money';
import { centsOf } from '../../shared/money/cents';
import type { MoneySummary } from '../money/money-summary';

export interface MonthRow {
  label: string;
  income: number;
  expense: number;
  net: number;
}

const cents = (v: number): number => centsOf(v) ?? 0;

/** Twelve months of a chosen year, or for all years one row per month that has rows ("YYYY-MM"). */
export function monthRows(summary: MoneySummary, year: string): MonthRow[] {
  const byMonth = new Map(summary.months.map((m) => [m.month, m]));
  const row = (label: string, key: string): MonthRow => {
    const m = byMonth.get(key);
    const income = m?.income ?? 0;
    const expense = m?.expense ?? 0;
    return { label, income, expense, net: (cents(income) - cents(expense)) / 100 };
  };
  if (year === 'all') return summary.months.map((m) => row(m.month, m.month));
  return MONTH_ABBR.map((abbr, i) => row(abbr, `${year}-${String(i + 1).padStart(2, '0')}`));
}

/** The largest income or expense of any month row, at least 1: the full width of a bar. */
export function barScale(rows: readonly MonthRow[]): number {
  return Math.max(1, ...rows.map((r) => Math.max(r.income, r.expense)));
}

export interface CategoryRow {
  category: string;
  n: number;
  amount: number;
  /** Whole percent of the kind's total; null when the total is 0. */
  share: number | null;
}

export function categoryRows(summary: MoneySummary, kind: MoneyKind): CategoryRow[] {
  const total = kind === 'income' ? summary.income : summary.expense;
  return summary.cats.filter((c) => c.kind === kind).map((c) => ({
    category: c.category, n: c.n, amount: c.amount, share: total !== 0 ? Math.round((c.amount / total) * 100) : null,
  }));
}

// Totals of a list of money rows: by kind, month, category and species. Every amount is added in
// whole cents, so a total equals the sum of the amounts listed with it.
import type { MoneyKind } from '../../core/state/types/money';
import { centsOf, fromCents } from '../../shared/money/cents';
import type { MoneyViewRow } from './period-money';

export interface MonthMoney {
  month: string;
  income: number;
  expense: number;
}

export interface CategoryMoney {
  kind: MoneyKind;
  category: string;
  amount: number;
  n: number;
}

export interface SpeciesMoney {
  /** "" stands for the whole farm. */
  species: string;
  income: number;
  expense: number;
}

export interface MoneySummary {
  income: number;
  expense: number;
  net: number;
  months: MonthMoney[];
  cats: CategoryMoney[];
  species: SpeciesMoney[];
}

type Sides = { income: number; expense: number };

function add(map: Map<string, Sides>, key: string, kind: MoneyKind, cents: number): void {
  let sides = map.get(key);
  if (!sides) map.set(key, (sides = { income: 0, expense: 0 }));
  sides[kind] += cents;
}

export function moneySummary(rows: readonly MoneyViewRow[]): MoneySummary {
  const total: Sides = { income: 0, expense: 0 };
  const months = new Map<string, Sides>();
  const cats = new Map<string, CategoryMoney>();
  const species = new Map<string, Sides>();
  for (const row of rows) {
    const cents = centsOf(row.amount) ?? 0;
    const kind: MoneyKind = row.kind === 'income' ? 'income' : 'expense';
    total[kind] += cents;
    add(months, row.date.slice(0, 7), kind, cents);
    add(species, row.species, kind, cents);
    const key = `${kind}|${row.category}`;
    const cat = cats.get(key);
    if (cat) {
      cat.amount += cents;
      cat.n += 1;
    } else cats.set(key, { kind, category: row.category, amount: cents, n: 1 });
  }
  const kindRank = (k: MoneyKind): number => (k === 'income' ? 0 : 1);
  return {
    income: fromCents(total.income),
    expense: fromCents(total.expense),
    net: fromCents(total.income - total.expense),
    months: [...months].sort(([a], [b]) => (a < b ? -1 : a > b ? 1 : 0))
      .map(([month, s]) => ({ month, income: fromCents(s.income), expense: fromCents(s.expense) })),
    cats: [...cats.values()].sort((a, b) => kindRank(a.kind) - kindRank(b.kind) || b.amount - a.amount)
      .map((c) => ({ ...c, amount: fromCents(c.amount) })),
    species: [...species].sort(([, a], [, b]) => b.income + b.expense - (a.income + a.expense))
      .map(([sp, s]) => ({ species: sp, income: fromCents(s.income), expense: fromCents(s.expense) })),
  };
}

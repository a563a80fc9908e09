// Category lists and tax-form lines: the usual line of a category, and the farm's own choice.
import type { AppState } from '../../core/state/app-state';
import type { MoneyKind } from '../../core/state/types/money';
import { BOOK_MONEY_CATEGORIES } from './book-categories';
import { FALLBACK_TAX_LINE, MONEY_CATEGORIES, PRODUCT_UNITS, TAX_LINE_MAP, type ProductUnit } from './tax-line-data';

const kindOf = (kind: string): MoneyKind => (kind === 'income' ? 'income' : 'expense');

/** The categories offered for an entry: the record-book list for a youth's project money, else the farm's. */
export function moneyCategories(isYouth: boolean, kind: string): readonly string[] {
  return (isYouth ? BOOK_MONEY_CATEGORIES : MONEY_CATEGORIES)[kindOf(kind)];
}

const own = (map: Readonly<Record<string, unknown>>, key: string): unknown => (Object.hasOwn(map, key) ? map[key] : undefined);

/** The usual line: by "<category>|<kind>", else by the category alone, else the kind's catch-all. */
export function defaultTaxLine(category: string, kind: string): string {
  const line = own(TAX_LINE_MAP, `${category}|${kind}`) ?? own(TAX_LINE_MAP, category);
  return typeof line === 'string' ? line : FALLBACK_TAX_LINE[kindOf(kind)];
}

/** The farm's key of a category's choice: kind first. */
export const taxLineKey = (kind: string, category: string): string => `${kind}|${category}`;

/** The farm's stored choice under "<kind>|<category>", or "" when there is none. */
export function chosenTaxLine(state: AppState, category: string, kind: string): string {
  const map = state.farm.taxLines;
  const value = map && typeof map === 'object' ? own(map as Record<string, unknown>, taxLineKey(kind, category)) : undefined;
  return typeof value === 'string' ? value : '';
}

/** The farm's choice when it has one (it may be the left-off "-"), else the usual line. */
export function taxLine(state: AppState, category: string, kind: string): string {
  return chosenTaxLine(state, category, kind) || defaultTaxLine(category, kind);
}

/** The product row of an income category; a "sale of products" category counts with no unit. */
export function productUnit(category: string): ProductUnit | null {
  const row = PRODUCT_UNITS.find((p) => p.category === category);
  if (row) return row;
  if (category.includes('sale of products')) return { category, unit: '', species: [] };
  return null;
}

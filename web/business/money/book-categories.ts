// The money categories of a youth's project record book, and how the farm's categories map to them.
import type { MoneyKind } from '../../core/state/types/money';

export const BOOK_MONEY_CATEGORIES: Readonly<Record<MoneyKind, readonly string[]>> = {
  expense: [
    'animal purchase', 'feed', 'bedding', 'vet / medicine', 'supplies / equipment', 'entry fees', 'registration', 'transport',
    'insurance', 'interest', 'other',
  ],
  income: ['animal sale', 'premium / prize money', 'sale of products (eggs, milk, fiber...)', 'breeding fees', 'award / scholarship', 'other'],
};

const PRODUCTS = 'sale of products (eggs, milk, fiber...)';

export const EXPENSE_TO_BOOK: Readonly<Record<string, string>> = {
  'animal purchase': 'animal purchase',
  feed: 'feed',
  'hay / forage': 'feed',
  bedding: 'bedding',
  'vet / medicine': 'vet / medicine',
  'farrier / hoof care': 'vet / medicine',
  'breeding / stud fees': 'other',
  'supplies / equipment': 'supplies / equipment',
  'fencing / buildings / repairs': 'supplies / equipment',
  processing: 'other',
  'show / entry fees': 'entry fees',
  'registration / testing': 'registration',
  fuel: 'transport',
  'transport / hauling': 'transport',
  insurance: 'insurance',
  interest: 'interest',
};

export const INCOME_TO_BOOK: Readonly<Record<string, string>> = {
  'animal sale': 'animal sale',
  eggs: PRODUCTS,
  'milk / dairy': PRODUCTS,
  meat: PRODUCTS,
  'honey / wax': PRODUCTS,
  'fiber / wool': PRODUCTS,
  'breeding / stud fees': 'breeding fees',
  boarding: 'other',
  'premium / prize money': 'premium / prize money',
};

/** The record-book category of a farm money category; "other" when the map has none. */
export function bookCategory(category: string, kind: string): string {
  const map = kind === 'income' ? INCOME_TO_BOOK : EXPENSE_TO_BOOK;
  return Object.hasOwn(map, category) ? map[category]! : 'other';
}

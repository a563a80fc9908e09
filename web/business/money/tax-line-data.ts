// Money categories, the usual tax-form line of each, the lines a farm may pick instead, and the
// counting unit of the product categories.
import type { MoneyKind } from '../../core/state/types/money';

export const MONEY_CATEGORIES: Readonly<Record<MoneyKind, readonly string[]>> = {
  expense: [
    'animal purchase', 'feed', 'hay / forage', 'bedding', 'vet / medicine', 'farrier / hoof care', 'breeding / stud fees',
    'supplies / equipment', 'fencing / buildings / repairs', 'processing', 'show / entry fees', 'registration / testing',
    'fuel', 'utilities', 'transport / hauling', 'insurance', 'interest', 'hired labor', 'rent / lease', 'taxes / licenses', 'other',
  ],
  income: [
    'animal sale', 'eggs', 'milk / dairy', 'meat', 'honey / wax', 'fiber / wool', 'breeding / stud fees', 'boarding',
    'premium / prize money', 'other',
  ],
};

const PRODUCTS = 'Line 2 - Sales of products you raised';
const OTHER_INCOME = 'Line 8 - Other income';
const OTHER_EXPENSES = 'Line 32 - Other expenses';
const VET = 'Line 31 - Vet, breeding, and medicine';

/** The usual line of a category: keyed by the category, or "<category>|<kind>" where it stands on both sides. */
export const TAX_LINE_MAP: Readonly<Record<string, string>> = {
  'animal purchase': 'Line 1b - Cost of livestock bought for resale (Breeding stock is depreciated instead)',
  feed: 'Line 16 - Feed',
  'hay / forage': 'Line 16 - Feed',
  bedding: 'Line 28 - Supplies',
  'vet / medicine': VET,
  'breeding / stud fees|expense': VET,
  'supplies / equipment': 'Line 28 - Supplies',
  'fencing / buildings / repairs': 'Line 25 - Repairs and maintenance',
  processing: 'Line 13 - Custom hire',
  'boarding|income': OTHER_INCOME,
  'farrier / hoof care': OTHER_EXPENSES,
  'show / entry fees': OTHER_EXPENSES,
  'registration / testing': OTHER_EXPENSES,
  fuel: 'Line 19 - Gasoline, fuel, and oil',
  utilities: 'Line 30 - Utilities',
  'transport / hauling': 'Line 18 - Freight and trucking',
  insurance: 'Line 20 - Insurance',
  interest: 'Line 21 - Interest',
  'hired labor': 'Line 22 - Labor hired',
  'rent / lease': 'Line 24 - Rent or lease',
  'taxes / licenses': 'Line 29 - Taxes',
  'other|expense': OTHER_EXPENSES,
  'animal sale': 'Line 2 - Sales of livestock you raised (Line 1a if bought for resale)',
  eggs: PRODUCTS,
  'milk / dairy': PRODUCTS,
  meat: PRODUCTS,
  'honey / wax': PRODUCTS,
  'fiber / wool': PRODUCTS,
  'breeding / stud fees|income': OTHER_INCOME,
  'premium / prize money': OTHER_INCOME,
  'other|income': OTHER_INCOME,
};

/** The line a category falls back to when no map knows it. */
export const FALLBACK_TAX_LINE: Readonly<Record<MoneyKind, string>> = { income: OTHER_INCOME, expense: OTHER_EXPENSES };

/** The lines of the farm tax form a farm may pick for a category. */
export const SCHEDULE_F_LINES: Readonly<Record<MoneyKind, readonly string[]>> = {
  income: [
    'Line 1a - Sales of livestock bought for resale', 'Line 2 - Sales of livestock / products you raised',
    'Line 3 - Cooperative distributions', 'Line 4 - Agricultural program payments', 'Line 6 - Crop insurance',
    'Line 7 - Custom hire income', 'Line 8 - Other income',
  ],
  expense: [
    'Line 1b - Cost of livestock bought for resale', 'Line 10 - Car and truck', 'Line 12 - Conservation', 'Line 13 - Custom hire',
    'Line 14 - Depreciation', 'Line 16 - Feed', 'Line 17 - Fertilizers and lime', 'Line 18 - Freight and trucking',
    'Line 19 - Gasoline, fuel, oil', 'Line 20 - Insurance', 'Line 21 - Interest', 'Line 22 - Labor hired', 'Line 24 - Rent / lease',
    'Line 25 - Repairs and maintenance', 'Line 26 - Seeds and plants', 'Line 27 - Storage', 'Line 28 - Supplies', 'Line 29 - Taxes',
    'Line 30 - Utilities', 'Line 31 - Vet, breeding, medicine', 'Line 32 - Other expenses',
  ],
};

/** The line value that leaves a category off the year-end totals. */
export const LEFT_OFF = '-';

/** Longest line of the farm's own. */
export const OWN_LINE_MAX = 80;

export interface ProductUnit {
  category: string;
  unit: string;
  species: readonly string[];
}

/** The income categories that count a product: its unit and the species it comes from. */
export const PRODUCT_UNITS: readonly ProductUnit[] = [
  { category: 'eggs', unit: 'dozen', species: ['poultry', 'duck', 'quail'] },
  { category: 'milk / dairy', unit: 'gallon', species: ['goat', 'cattle', 'sheep'] },
  { category: 'honey / wax', unit: 'lb', species: ['bee'] },
  { category: 'meat', unit: 'lb', species: [] },
  { category: 'fiber / wool', unit: 'lb', species: ['sheep', 'goat', 'rabbit', 'alpaca'] },
];

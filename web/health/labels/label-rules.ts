// What a picked label row gives the treatment form, and which rows count as labeled.
import { LABEL_PRODUCTS } from './label-products';
import type { LabelProduct } from './types';

/** The row is labeled for an animal of the species: its species list names it, nothing else counts. */
export function isLabeledFor(row: LabelProduct, species: string): boolean {
  return row.species.includes(species);
}

const LABEL_NAMES: ReadonlySet<string> = new Set(LABEL_PRODUCTS.map((row) => row.name.toLowerCase()));

/** A typed product name that is some row's name, case ignored. */
export function isLabelName(name: string): boolean {
  return LABEL_NAMES.has(String(name ?? '').trim().toLowerCase());
}

/** The values a picked row puts into the treatment form's boxes (box texts; "" leaves a box empty). */
export interface LabelFill {
  name: string;
  active: string;
  route: string;
  meat_days: string;
  milk_hours: string;
  egg_days: string;
  /** The row's hive rule, when it has one. */
  hive: { days: string; wait_after: string; supers: boolean; max_days: number | null } | null;
  not_lactating: boolean;
}

function box(value: number | string | null): string {
  return typeof value === 'number' ? String(value) : '';
}

/** The boxes a row fills for an animal of the species; an unlabeled row empties the withdrawal boxes. */
export function labelFill(row: LabelProduct, species: string): LabelFill {
  const labeled = isLabeledFor(row, species);
  return {
    name: row.name,
    active: row.active,
    route: row.route,
    meat_days: labeled ? box(row.meat_days) : '',
    milk_hours: labeled ? box(row.milk) : '',
    egg_days: labeled ? box(row.egg_days) : '',
    hive: row.honey
      ? { days: box(row.honey.days), wait_after: box(row.honey.wait_after), supers: row.honey.supers, max_days: row.honey.max_days ?? null }
      : null,
    not_lactating: row.milk === 'not_lactating',
  };
}

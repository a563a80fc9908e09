// The treatment form's product picker: the farm's own products, the label rows labeled for the
// species, the rows that would be extra-label, and "Other". A label row's value is its index.
import { speciesPack } from '../../animals';
import type { AppState } from '../../core/state/app-state';
import type { MyProduct } from '../../core/state/types/health';
import { isLabeledFor, LABEL_PRODUCTS, type LabelProduct } from '../labels';
import { medicineSpeciesLabel } from '../medicine/species-label';

export const OTHER_VALUE = 'other';
const MINE_PREFIX = 'my:';

export interface PickerOption {
  value: string;
  text: string;
}

export interface PickerGroup {
  label: string;
  options: PickerOption[];
}

/** What a picker value stands for. */
export type Pick =
  | { kind: 'none' }
  | { kind: 'other' }
  | { kind: 'label'; index: number; row: LabelProduct }
  | { kind: 'mine'; product: MyProduct };

export function packLabel(species: string): string {
  return speciesPack(species)?.label ?? medicineSpeciesLabel(species);
}

export function productOptionText(p: MyProduct): string {
  return p.name + (p.active ? ` (${p.active})` : '') +
    (p.species.length ? ` - ${p.species.map(medicineSpeciesLabel).join(', ')}` : '');
}

const byName = (a: MyProduct, b: MyProduct): number => a.name.localeCompare(b.name);

/** The picker's groups for an animal of the species; empty groups are left out. */
export function pickerGroups(state: AppState, species: string): PickerGroup[] {
  const mine = [...state.myProducts.values()];
  const forSpecies = mine.filter((p) => p.species.length === 0 || p.species.includes(species)).sort(byName);
  const others = mine.filter((p) => p.species.length > 0 && !p.species.includes(species)).sort(byName);
  const labeled: PickerOption[] = [];
  const extra: PickerOption[] = [];
  LABEL_PRODUCTS.forEach((row, index) => {
    if (isLabeledFor(row, species)) labeled.push({ value: String(index), text: `${row.name} (${row.active})` });
    else extra.push({ value: String(index), text: `${row.name} (${row.species.join(', ')})` });
  });
  const own = (p: MyProduct): PickerOption => ({ value: MINE_PREFIX + p.id, text: productOptionText(p) });
  const label = packLabel(species);
  return [
    { label: `Your farm's products - ${medicineSpeciesLabel(species)}`, options: forSpecies.map(own) },
    { label: "Your farm's products - Other animals", options: others.map(own) },
    { label: `Labeled for ${label}`, options: labeled },
    { label: `Not labeled for ${label} - vet only (Extra-label)`, options: extra },
  ].filter((g) => g.options.length > 0);
}

/** The value of a farm product's option. */
export function mineValue(id: string): string {
  return MINE_PREFIX + id;
}

/** What the picked value stands for; anything unknown counts as nothing picked. */
export function readPick(state: AppState, value: string): Pick {
  if (value === OTHER_VALUE) return { kind: 'other' };
  if (value.startsWith(MINE_PREFIX)) {
    const product = state.myProducts.get(value.slice(MINE_PREFIX.length));
    return product ? { kind: 'mine', product } : { kind: 'none' };
  }
  if (/^\d+$/.test(value)) {
    const index = Number(value);
    const row = LABEL_PRODUCTS[index];
    if (row) return { kind: 'label', index, row };
  }
  return { kind: 'none' };
}

/** A labeled row for the species was picked. */
export function labeledPick(pick: Pick, species: string): pick is Extract<Pick, { kind: 'label' }> {
  return pick.kind === 'label' && isLabeledFor(pick.row, species);
}

// The money dialog's lists: the items and categories offered for the kind (a child's entry gets
// the record-book categories), the how-many row, the tax line, and the species an item, an animal
// or a project names.
import { bookCategory } from './book-categories';
import { itemById } from './catalogue';
import { categoryOptions, itemOptions, speciesTitle, taxLineText } from './money-form-markup';
import type { MoneyDialog } from './money-form-dialog';
import { moneyText } from './money-form-view';
import { moneyCategories, productUnit } from './tax-lines';

/** The how-many row shows for a product sold, a quantity typed or an item picked. */
export function showQtyRow(d: MoneyDialog): void {
  const product = d.kind() === 'income' && productUnit(d.value('mCat'));
  d.el('mQtyRow').hidden = !(product || d.value('mQty').trim() !== '' || d.value('mItem') !== '');
}

export function showTax(d: MoneyDialog): void {
  d.el('mTax').textContent = taxLineText(d.state, d.value('mCat'), d.kind(), d.child());
}

/** Offers the categories for the kind and the child part, `keep` chosen. */
export function fillCategories(d: MoneyDialog, keep: string): void {
  d.el<HTMLSelectElement>('mCat').innerHTML = categoryOptions(d.kind(), d.child(), keep);
  showQtyRow(d);
  showTax(d);
}

/** Offers the items for the kind; the row hides when there are none. */
export function fillItems(d: MoneyDialog): void {
  const html = itemOptions(d.state, d.kind(), d.value('mItem'));
  d.el<HTMLSelectElement>('mItem').innerHTML = html;
  d.el('mItemRow').hidden = html === '';
}

/** The category in the list now offered: a farm category becomes its record-book one. */
export function categoryFor(d: MoneyDialog, category: string): string {
  return d.child() ? bookCategory(category, d.kind()) : category;
}

/** Chooses the species, adding it to the list when the list lacks it. */
export function setSpecies(d: MoneyDialog, sp: string): void {
  const select = d.el<HTMLSelectElement>('mSp');
  if (![...select.options].some((o) => o.value === sp)) {
    const added = document.createElement('option');
    added.value = sp;
    added.textContent = speciesTitle(sp);
    select.append(added);
  }
  select.value = sp;
}

function kindChanged(d: MoneyDialog): void {
  fillItems(d);
  const current = d.value('mCat');
  const offered = moneyCategories(d.child(), d.kind());
  fillCategories(d, offered.includes(current) ? current : (offered[0] ?? current));
}

function categoryChanged(d: MoneyDialog): void {
  const unit = productUnit(d.value('mCat'));
  const per = d.el<HTMLInputElement>('mPer');
  if (unit?.unit && per.value.trim() === '') per.value = unit.unit;
  showQtyRow(d);
  showTax(d);
}

/** An item picked fills its category, unit, species and price, then the amount from how many. */
function itemChanged(d: MoneyDialog, amountFromQty: () => void): void {
  const item = itemById(d.state, d.value('mItem'));
  if (item) {
    fillCategories(d, categoryFor(d, item.cat));
    d.el<HTMLInputElement>('mPer').value = item.unit;
    if (item.sp) setSpecies(d, item.sp);
    d.el<HTMLInputElement>('mEach').value = moneyText(item.price);
    const note = d.el<HTMLInputElement>('mNote');
    if (note.value === '') note.placeholder = item.title;
    amountFromQty();
  }
  showQtyRow(d);
}

/** Wires the type, category, item and animal lists. */
export function wireLists(d: MoneyDialog, amountFromQty: () => void): void {
  d.el('mType').addEventListener('change', () => kindChanged(d));
  d.el('mCat').addEventListener('change', () => categoryChanged(d));
  d.el('mItem').addEventListener('change', () => itemChanged(d, amountFromQty));
  d.el('mUnit').addEventListener('change', () => {
    const sp = d.state.units.get(d.value('mUnit'))?.species;
    if (sp) setSpecies(d, sp);
  });
}

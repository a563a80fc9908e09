// The money dialog across the camera screen: its boxes collected before the camera takes the page
// away, and put back when the dialog opens again.
import { parseDate, usDate } from '../../core/dates';
import { $ } from '../../core/kit/dom';
import { toast } from '../../core/kit/toast';
import { fillCategories, fillItems, setSpecies, showQtyRow, showTax } from './money-form-lists';
import type { MoneyDialog } from './money-form-dialog';

/** The fields collected before the camera takes the page away. */
export type Restore = Partial<Record<RestoreKey, string>>;

type RestoreKey = 'kind' | 'date' | 'item' | 'qty' | 'per' | 'each' | 'category' | 'amount' | 'uid' | 'species' | 'note' | 'prj' | 'paidBy';

/** The boxes put back as they are, after the type, item and category. */
const PLAIN_BOXES = [['mQty', 'qty'], ['mPer', 'per'], ['mEach', 'each'], ['mAmt', 'amount'], ['mUnit', 'uid'], ['mNote', 'note'], ['mPaid', 'paidBy']] as const;

/** The boxes as typed; the child part's boxes only where the dialog draws them. */
export function collectRestore(d: MoneyDialog): Restore {
  const v = (id: string): string | undefined => $<HTMLInputElement>(`#${id}`, d.box)?.value;
  return {
    kind: d.kind(), date: v('mDate'), item: v('mItem'), qty: v('mQty'), per: v('mPer'), each: v('mEach'), category: v('mCat'),
    amount: v('mAmt'), uid: v('mUnit'), species: v('mSp'), note: v('mNote'), prj: v('mPrj'), paidBy: v('mPaid'),
  };
}

/** Puts the collected boxes back: the type first, so that the lists offered fit the values. */
export function putBack(d: MoneyDialog, r: Restore): void {
  const set = (id: string, value: string | undefined): void => {
    const box = $<HTMLInputElement>(`#${id}`, d.box);
    if (box && value !== undefined) box.value = value;
  };
  if (r.kind) d.el<HTMLSelectElement>('mType').value = r.kind === 'income' ? 'income' : 'expense';
  fillItems(d);
  set('mItem', r.item);
  fillCategories(d, r.category ?? d.value('mCat'));
  const date = r.date ? parseDate(r.date) : null;
  set('mDate', date ? usDate(date) : r.date);
  for (const [id, key] of PLAIN_BOXES) set(id, r[key]);
  if (r.species) setSpecies(d, r.species);
  set('mPrj', r.prj);
  showQtyRow(d);
  showTax(d);
  toast(d.photo ? '📷 The receipt is in - Check it and press Save' : 'Your entry is back - Finish it and press Save');
}

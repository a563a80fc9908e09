// The open money dialog as its wiring sees it: its boxes, the kind and children chosen, the
// receipt picture, and its fields read as typed.
import { $, $$ } from '../../core/kit/dom';
import type { AppState } from '../../core/state/app-state';
import type { MoneyKind } from '../../core/state/types/money';
import type { FormView } from './money-form-markup';
import type { MoneyFields } from './money-form-read';

export interface MoneyDialog {
  box: HTMLElement;
  state: AppState;
  view: FormView;
  /** The receipt picture's id, or null while there is none. */
  photo: string | null;
  /** The dialog's element with this id (one the markup always draws). */
  el: <T extends HTMLElement = HTMLElement>(id: string) => T;
  /** A box's value, or "" for a box the markup left out. */
  value: (id: string) => string;
  kind: () => MoneyKind;
  /** The children picked, in chip order (none while the project switch is off). */
  picked: () => string[];
  /** Whether the entry goes to a child's project. */
  child: () => boolean;
}

export function moneyDialog(box: HTMLElement, state: AppState, view: FormView): MoneyDialog {
  const el = <T extends HTMLElement = HTMLElement>(id: string): T => $<T>(`#${id}`, box)!;
  const youthOn = (): boolean => view.youth !== 'hidden' && Boolean($<HTMLInputElement>('#mYouth', box)?.checked);
  const picked = (): string[] => (youthOn() ? $$<HTMLButtonElement>('[data-kid].on', box).map((c) => c.dataset.kid ?? '') : []);
  return {
    box, state, view, photo: view.photo, el,
    value: (id) => $<HTMLInputElement>(`#${id}`, box)?.value ?? '',
    kind: () => (el<HTMLSelectElement>('mType').value === 'income' ? 'income' : 'expense'),
    picked,
    child: () => picked().length > 0,
  };
}

/** The dialog's fields as typed, for `readMoneyForm`. */
export function typedFields(d: MoneyDialog): MoneyFields {
  const v = d.value;
  return {
    kind: d.kind(), date: v('mDate'), category: v('mCat'), amount: v('mAmt'), unit: v('mUnit'), species: v('mSp'), note: v('mNote'),
    qty: v('mQty'), per: v('mPer'), item: v('mItem'), prj: v('mPrj'), newProject: v('mNewPrj'), paidBy: v('mPaid'), pids: d.picked(),
    shares: $$<HTMLElement>('[data-share]', d.box).map((row) => ({
      pid: row.dataset.share ?? '', text: $<HTMLInputElement>('.mShare', row)?.value ?? '', prj: $<HTMLSelectElement>('.mSharePrj', row)?.value ?? '',
    })),
  };
}

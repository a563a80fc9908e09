// The money dialog's amount: how many × price each makes it, and a changed amount splits again.
import { centsOf, centsText, fromCents } from '../../shared/money/cents';
import { SIGNED_AMOUNT, typedOrNull } from '../../shared/typed-number';
import type { MoneyDialog } from './money-form-dialog';
import type { SplitBox } from './money-form-split';
import { typedCents } from './split';

/** Wires how many, price each and the amount; answers the step that fills the amount from the other two. */
export function wireAmount(d: MoneyDialog, split: SplitBox): () => void {
  const amountFromQty = (): void => {
    const qty = typedOrNull(d.value('mQty'), SIGNED_AMOUNT) ?? 0;
    const each = fromCents(typedCents(d.value('mEach')) ?? 0);
    if (qty > 0 && each > 0) {
      d.el<HTMLInputElement>('mAmt').value = centsText(centsOf(qty * each) ?? 0);
      split.amountChanged();
    }
  };
  d.el('mQty').addEventListener('input', amountFromQty);
  d.el('mEach').addEventListener('input', amountFromQty);
  d.el('mAmt').addEventListener('input', split.amountChanged);
  return amountFromQty;
}

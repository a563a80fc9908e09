// How a fixed feeding or feed purchase keeps its derived fields true to what was typed.
import type { FixKindHooks } from '../../core/fixes/fix-hooks';
import { readNumber } from '../../core/state/event-data';

/** A feeding whose amount changed no longer carries the chore count it was taken from. */
export const feedingFixHooks: FixKindHooks = {
  fieldRead: (data, original, key, value) => {
    if (key === 'amount' && readNumber(original.amount) !== value) {
      delete data.n;
      delete data.qty;
    }
  },
};

/** A purchase's amount is always its bags times the size of a bag. */
export const purchaseFixHooks: FixKindHooks = {
  formRead: (data) => {
    data.amount = (readNumber(data.bags) ?? 0) * (readNumber(data.size) ?? 0);
  },
};

// The label table with the note printed at the foot of the treatment form.
import { deepFreeze } from '../../animals';
import { LABEL_PRODUCTS } from './label-products';
import type { LabelProduct } from './types';

export const LABEL_NOTE =
  'US label values for the labeled species only; every row verify label. Extra-label use = vet-assigned withdrawal (FARAD). Withdrawal clear date = treatment date + days + 1.';

export const MEDICATIONS: { readonly note: string; readonly products: readonly LabelProduct[] } = deepFreeze({
  note: LABEL_NOTE,
  products: LABEL_PRODUCTS,
});

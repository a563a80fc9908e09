// The medicine label table and what the treatment form reads from it.
export { LABEL_PRODUCTS } from './label-products';
export { LABEL_NOTE, MEDICATIONS } from './medications';
export { isLabeledFor, isLabelName, labelFill } from './label-rules';
export type { LabelFill } from './label-rules';
export { labelSummary } from './label-summary';
export type { SummaryAnimal } from './label-summary';
export type { HiveLabelRule, LabelProduct, LabelRx, LabelStatus } from './types';

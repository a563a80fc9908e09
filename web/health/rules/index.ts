// Prohibited drugs, treatment words, warning lines and the rules page.
export { FDA_RULE_LINK, PROHIBITED_DRUGS } from './prohibited-drugs';
export type { ProhibitedGroup } from './prohibited-drugs';
export { prohibitedMatches } from './prohibited';
export { DOSE_PATTERN, TREATMENT_WORDS } from './treatment-words';
export type { TreatmentWord } from './treatment-words';
export { readsLikeTreatment, treatmentWordMatches, treatmentsOf, unrecordedTreatment } from './treatment-text';
export type { TreatmentMatch } from './treatment-text';
export { treatmentHint } from './treatment-hint';
export { warnLine, whyLink } from './why';
export { rulesPage } from './rules-page';

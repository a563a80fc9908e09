// The terms of use and the gate in front of the pages.
export { TERMS_TEXT, TERMS_VERSION } from './terms-text';
export type { TermsRun } from './terms-text';
export { termsMarkup } from './terms-markup';
export { termsGate } from './terms-gate';

// Pedigrees: the lines to the ancestors, the inbreeding coefficient, the chart positions and the
// extra charts of a printed pedigree. Pure functions of the farm state; nothing here writes.
export { ancestorPaths, type AncestorPath } from './paths';
export { pairingInbreeding, inbreedingOf, DEFAULT_GENERATIONS, type InbreedingResult } from './inbreeding';
export { pedigreeDepth } from './depth';
export { pedigreeSlots, pathWords, type PedigreeSlot } from './slots';
export { deeperAncestors, pedigreePages, EXTRA_CHART_LIMIT, ROWS_PER_PAGE, type ExtraChart } from './extra-charts';
export { coiClass, coiPercent } from './coi-words';

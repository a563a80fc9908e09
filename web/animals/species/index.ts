// Species knowledge of the farm: packs, rules, vocabularies and care milestones. Imports nothing
// outside this folder, so every other part of the pages may depend on it.

export * from './types';
export { SPECIES_PACKS, SPECIES_IDS } from './species-packs';
export {
  speciesPack, bearsLiveYoung, incubationFor, breedSlug, gestationFor, breedGestationRange, overdueAfterDays,
} from './species-rules';
export type { GestationChoice } from './species-rules';
export { checkSpeciesPacks } from './pack-check';
export { ANCHOR_DESCRIPTIONS } from './packs/anchors';
export { BREEDS } from './breeds';
export { breedsFor, MIXED_BREED } from './breed-list';
export type { CustomBreeds } from './breed-list';
export { POULTRY_KINDS } from './poultry-kinds';
export type { CodeLabel } from './poultry-kinds';
export { PURPOSES } from './purposes';
export {
  LOSS_REASONS, SPECIES_LOSS_REASONS, CULL_REASONS, PROCESSING_REASON, SALE_REASONS, MISSING_REASONS,
} from './reasons';
export { reasonsFor, OTHER_REASON } from './reasons-for';
export { REGIONAL_SETTINGS } from './regional-settings';
export { sentenceCase, statusLabel, reasonWords } from './words';
export { parseCondition, conditionHolds, CONDITION_KEYS } from './conditions';
export type { ConditionKey, ConditionTerm, ConditionSubject } from './conditions';

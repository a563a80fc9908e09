// The animals subsystem's face to the other subsystems: everything they may use, and nothing else.
export { registerAddForm } from './add/add-forms';
export { registerNoteHint } from './forms/note-hint';
export { eggKindLabel, eggKindSelect } from './egg-kinds';
export { weightSummary } from './growth';
export { MILK_SPECIES } from './milk-species';
export { treatmentCostEvent } from './money/auto-entries';
export { pricePaidEvent } from './money/price-paid';
export { registerAnimalAction, registerAnimalCard } from './page/slots';
export { loadPhotos } from './pictures/load-photos';
export { type BeeSeason, conditionHolds, gestationFor, incubationFor, type IncubationKind, type Milestone, type MilestoneKind, overdueAfterDays, SPECIES_PACKS, type SpeciesId, type SpeciesPack } from './species';
export { deepFreeze } from './species/deep-freeze';
export { REGIONAL_SETTINGS, checkSpeciesPacks } from './species';
export { speciesPack } from './species/species-rules';
export { SPECIES_IDS } from './species';
export { sentenceCase, statusLabel } from './species/words';
export { speciesCount, speciesLabel } from './unit-words';
export { CONTACT_ROLES } from './page/contact-roles';
export { PURPOSES, POULTRY_KINDS } from './species';

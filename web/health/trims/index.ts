// Hoof and nail trims: the rules, the dialog, the notes that read like trims and the settings card.
export {
  TRIM_MILESTONES, trimMilestone, trimDaysFor, hasTrimMilestone, getsTrims, trimWord, lastTrim, ownTrimDays,
} from './trim-rules';
export { typedTrimDays, farmTrimDays } from './trim-days';
export { trimForm, trimOthers } from './trim-form';
export type { TrimPrefill } from './trim-form';
export { TRIM_NOTE_WORDS, trimNoteOffer, wireTrimNoteOffer } from './trim-notes';
export { trimSettingsCard, wireTrimSettings } from './trim-settings';
export { trimDetailsRow, trimButton, wireTrimButton } from './animal-trim';

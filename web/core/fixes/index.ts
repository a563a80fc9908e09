// Record fixes and change requests: every page's fix buttons and dialogs.
export { FIX_WORDS, FIX_FIELDS, UNDO_TEXTS, fixWord } from './fix-words';
export type { FixField, FixFieldType, UndoText } from './fix-words';
export { fixMode, canFix, hasWaitingRequest } from './fix-mode';
export type { FixMode } from './fix-mode';
export { fixButtons, fixActions, fixWindowNote } from './fix-buttons';
export { wireFixMenus } from './fix-menus';
export { onFixBreeding, onFixBirth } from './correction-forms';
export { findEvent, seriesIds, fixTargetUnit, fixLabel, animalWord } from './fix-targets';
export {
  requestChange, approvalBanner, wireApprovalBanner, reviewChanges, myDecisionsBanner,
} from './change-requests';
export { approvalEvents } from './approval';
export { changeSummary, deviceLabel } from './change-summary';

// The page kit: every page builds its markup as text and wires it with these.
import { localToday } from '../dates';

export { esc } from './escape';
export { $, $$ } from './dom';
export { setRender } from './render-hook';
export { modal, closeModal, closeModalRender, isModalOpen, ask, askStacked, askText, tell } from './modal';
export { toast } from './toast';
export { dIn, wireFields, val, badDate, readPastDate } from './date-fields';
export { stepper, wireSteppers } from './stepper';
export { tameManual } from './manual';
export { chime, lowChime, alarmBurst, repeatAlarm, tone, installSoundUnlock } from './sounds';
export { troubleLog, readTroubleLog, installTroubleListeners } from './trouble-log';
export { exportWindow } from './export-window';
export { nextTask } from './next-task';
export { refusal, isRefusal, refuse, refuseOnPage, showRefusal, clearRefusal, type Refusal } from './refusal';
export { numberField, requiredText } from './field-readers';
export { saveRecords, saveNow, saveOnPage, settle, reportSaveFailure, couldntSaveText, type SaveOptions } from './save';
export { BOOK_DISCLAIMER, BOOK_FOOTER, CARE_DISCLAIMER, DOSE_REMINDER, TAX_DISCLAIMER } from './disclaimers';
export { usDate, parseDate } from '../dates';

/** Today's local calendar date. */
export function T0(): string {
  return localToday();
}
export { noteLine, noteThread, noteHistory, currentPerson, personName, noteWhen } from './notes';
export { voiceField, wireVoiceFields, canListen, setVoiceInput, type VoiceInput } from './voice-hook';

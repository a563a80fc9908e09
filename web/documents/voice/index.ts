// Voice input and the phone diagnostics writer.
export { phoneDiag, DIAG_DAY_LIMIT } from './phone-diag';
export { canListen, listenOnce, answerVoice } from './listen';
export { voiceField, wireVoiceFields, addWords } from './voice-field';

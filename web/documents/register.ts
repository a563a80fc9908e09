// The documents subsystem's services and hooks (camera, voice input, phone hand-offs).
import { setVoiceInput } from '../core/kit/voice-hook';
import { registerService } from '../core/shell/service-registry';
import { answerPhoto, pendingCameraPhoto } from './camera';
import { answerVoice, canListen, voiceField, wireVoiceFields } from './voice';

setVoiceInput({ voiceField, wireVoiceFields, canListen });
registerService('pendingCameraPhoto', pendingCameraPhoto);

// The phone shell answers the camera and the speech recogniser through these page callbacks.
Object.assign(globalThis, { __wbqPhoto: answerPhoto, __wbqVoice: answerVoice });

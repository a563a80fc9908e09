// The documents subsystem's services and hooks: the record export's files and folder name, the
// camera, voice input and the phone's answers.
import { setVoiceInput } from '../core/kit/voice-hook';
import { registerPage } from '../core/shell/page-registry';
import { registerService } from '../core/shell/service-registry';
import { answerPhoto, pendingCameraPhoto } from './camera';
import { exportFileSet, exportFolderName } from './export/export-set';
import { answerVoice, canListen, voiceField, wireVoiceFields } from './voice';

registerService('exportFileSet', exportFileSet);
registerService('exportFolderName', exportFolderName);
setVoiceInput({ voiceField, wireVoiceFields, canListen });
registerService('pendingCameraPhoto', pendingCameraPhoto);

// The phone shell answers the camera and the speech recogniser through these page callbacks.
Object.assign(globalThis, { __wbqPhoto: answerPhoto, __wbqVoice: answerVoice });


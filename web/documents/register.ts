// The documents subsystem's services and hooks: the record export's files and folder name, the
// camera, voice input and the phone's answers.
import { setVoiceInput } from '../core/kit/voice-hook';
import { registerPage } from '../core/shell/page-registry';
import { registerCard } from '../core/shell/card-registry';
import { registerService } from '../core/shell/service-registry';
import { currentPerson } from '../core/kit/notes';
import { fillPictures } from '../core/store/fill-pictures';
import { answerPhoto, pendingCameraPhoto } from './camera';
import { exportFileSet, exportFolderName } from './export/export-set';
import { mySubmissions } from './pictures/my-submissions';
import { photosToReview, wirePhotosToReview } from './pictures/review-strip';
import { sendPictureDialog } from './pictures/send-picture-dialog';
import { picturesPage } from './pictures/pictures-page';
import { picturesOfMe } from './pictures/kid-picture-cards';
import { dailyPhotoCleanup } from './pictures/daily-cleanup';
import { photosCardHtml, wirePhotosCard } from './pictures/photos-card';
import { deviceId } from '../core/store/records';
import { answerVoice, canListen, voiceField, wireVoiceFields } from './voice';

registerService('exportFileSet', exportFileSet);
registerService('exportFolderName', exportFolderName);
setVoiceInput({ voiceField, wireVoiceFields, canListen });
registerService('pendingCameraPhoto', pendingCameraPhoto);
registerPage('picturesPage', picturesPage);
registerService('dailyPhotoCleanup', () => dailyPhotoCleanup());
registerCard('settings', { key: 'photos', order: 5, parentOnly: true, html: photosCardHtml, wire: (root, redraw) => wirePhotosCard(root, () => redraw()) });
registerService('sendPictureDialog', (draft, after) => sendPictureDialog(draft, after));
registerCard('home', { key: 'photoReview', order: 3, parentOnly: true, html: (state) => photosToReview(state), wire: (root, redraw) => wirePhotosToReview(root, () => redraw()) });
registerCard('kids', {
  key: 'picturesOfMe', order: 41, html: (state) => picturesOfMe(state, currentPerson()),
  wire: (root) => fillPictures(root, { within: '.picsofme' }),
});
registerCard('kids', {
  key: 'mySubmissions', order: 40, html: (state) => mySubmissions(state, currentPerson(), deviceId()),
  wire: (root) => fillPictures(root, { within: '.mysubs' }),
});

// The phone shell answers the camera and the speech recogniser through these page callbacks.
Object.assign(globalThis, { __wbqPhoto: answerPhoto, __wbqVoice: answerVoice });


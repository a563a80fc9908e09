// Proof photos: the camera screen, stamping, the phone's camera and its drafts.
export { cameraScreen } from './camera-screen';
export { stampPhoto } from './stamp-photo';
export { stampLines } from './stamp-lines';
export { nativeTakePhoto, answerPhoto } from './native-photo';
export { saveCameraDraft, pendingCameraPhoto } from './camera-draft';
export { pictureSource, type PictureSource } from './picture-source';
export { pictureButtonLabel, CHOOSE_FILE_LINE } from './picture-words';

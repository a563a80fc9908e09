import type { KindTable } from './kind-table';
import { farmPictureKinds } from './pictures/farm-pictures';
import { pictureStoreKinds } from './pictures/picture-store';
import { submissionKinds } from './pictures/submissions';

export { notePicture } from './pictures/picture-refs';
export type { PictureHolder } from './pictures/picture-holders';

/** Reducer cases of farm pictures, picture submissions and the picture store's marks. */
export const pictureKinds: KindTable = { ...farmPictureKinds, ...submissionKinds, ...pictureStoreKinds };

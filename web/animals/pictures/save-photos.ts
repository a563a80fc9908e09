// Storing picked picture files, and who may put a picture in an animal's own slots.
import { tell } from '../../core/kit/modal';
import { isParentMode } from '../../core/authority/parent-mode';
import { errorText } from '../../core/error-text';
import { toast } from '../../core/kit/toast';
import { shrinkPicture } from '../../core/store/picture-images';
import { savePicture } from '../../core/store/pictures';
import { settle } from '../../core/kit/save';

export const MAX_PICKED = 8;
export const PICTURE_SIDE = 1280;
export const SEND_FOR_APPROVAL = 'Send it with 📷 Send an animal photo - a parent approves the main and tag pictures';

export interface SavedPictures {
  /** The stored pictures' ids, in the order picked. */
  ids: string[];
  /** The first failure's message, when a file couldn't be stored. */
  failure: string | null;
}

/** Stores the first 8 picked files, each scaled to 1280 px at most; a file that fails is skipped. */
export async function savePickedPhotos(input: HTMLInputElement): Promise<SavedPictures> {
  const files = [...(input.files ?? [])].slice(0, MAX_PICKED);
  const out: SavedPictures = { ids: [], failure: null };
  for (const file of files) {
    try {
      out.ids.push(await savePicture(await shrinkPicture(file, PICTURE_SIDE)));
    } catch (err) {
      out.failure ??= errorText(err);
    }
  }
  return out;
}

/** True on a parent device out of kids mode; otherwise says how to send the picture instead. */
export function mayAddPhotosDirectly(): boolean {
  if (isParentMode()) return true;
  toast(SEND_FOR_APPROVAL);
  return false;
}

export function pictureFailed(message: string): void {
  settle(tell('Picture', `Couldn't save the picture: ${message}`));
}

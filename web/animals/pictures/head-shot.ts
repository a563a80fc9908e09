// The round head-shot slot at the top of the animal page.
import { $ } from '../../core/kit/dom';
import { esc } from '../../core/kit/escape';
import { toast } from '../../core/kit/toast';
import { errorText } from '../../core/error-text';
import { unitPhoto } from '../../core/records/animals/unit-photos';
import type { Unit } from '../../core/state/unit-types';
import { shrinkPicture } from '../../core/store/picture-images';
import { savePicture } from '../../core/store/pictures';
import { appendEvents } from '../../core/store/records';
import { loadPhotos } from './load-photos';
import { mayAddPhotosDirectly, PICTURE_SIDE, pictureFailed } from './save-photos';
import { settle } from '../../core/kit/save';

function addSign(unit: Unit): string {
  if (unit.kind === 'colony') return '⬡';
  if (unit.kind === 'eggs') return '◯';
  return '📷';
}

export function avatarSlot(unit: Unit): string {
  const title = unit.photo ? 'Change the picture' : 'Add a picture';
  const inside = unit.photo
    ? `<img class="avimg" data-photo="${esc(unit.photo)}" alt="">`
    : `<span class="avadd"><b>${esc(addSign(unit))}</b>Add photo</span>`;
  return `<label class="avatar" title="${esc(title)}">${inside}<input type="file" id="aPhotoFile" accept="image/*" hidden></label>`;
}

/** Stores the first picked file and writes it into one of the unit's own slots. */
export async function saveSlotPicture(input: HTMLInputElement, unit: Unit, slot?: 'main' | 'id' | 'id2'): Promise<void> {
  const file = input.files?.[0];
  if (!file) return;
  if (!mayAddPhotosDirectly()) {
    input.value = '';
    return;
  }
  try {
    const photo = await savePicture(await shrinkPicture(file, PICTURE_SIDE));
    await appendEvents(unitPhoto(slot ? { uid: unit.uid, photo, slot } : { uid: unit.uid, photo }));
    toast('Picture saved');
  } catch (err) {
    pictureFailed(errorText(err));
  } finally {
    input.value = '';
  }
}

export function wireMainPhoto(root: ParentNode, unit: Unit): void {
  const slot = $('label.avatar', root);
  if (!slot) return;
  loadPhotos(slot);
  const input = $<HTMLInputElement>('#aPhotoFile', slot);
  input?.addEventListener('change', () => settle(saveSlotPicture(input, unit)));
}

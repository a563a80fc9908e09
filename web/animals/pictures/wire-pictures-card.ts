// What the Pictures card's slots, gallery buttons and add button do.
import { isParentMode } from '../../core/authority/parent-mode';
import { localToday } from '../../core/dates';
import { $, $$ } from '../../core/kit/dom';
import { ask, askText } from '../../core/kit/modal';
import { saveNow } from '../../core/kit/save';
import { unitPhoto } from '../../core/records/animals/unit-photos';
import { photoKeep } from '../../core/records/pictures/picture-store';
import type { Unit } from '../../core/state/unit-types';
import { saveSlotPicture } from './head-shot';
import { loadPhotos } from './load-photos';
import { mayAddPhotosDirectly, pictureFailed, savePickedPhotos } from './save-photos';
import { settle } from '../../core/kit/save';

export const CAPTION_PROMPT = 'Caption for the picture(s) (Optional) - Record books use it';
export const TAKE_OUT_QUESTION =
  'Take this picture off the page? (The picture itself is kept - tap it, then 🗑 Delete for good, to delete it everywhere.)';

/** Adds the picked pictures to the gallery, with one caption for them all. */
async function addToGallery(input: HTMLInputElement, unit: Unit): Promise<void> {
  const saved = await savePickedPhotos(input);
  input.value = '';
  if (saved.ids.length > 0) {
    const caption = (await askText('Caption', CAPTION_PROMPT, '')) ?? '';
    const date = localToday();
    await saveNow(saved.ids.map((photo) => unitPhoto({ uid: unit.uid, photo, slot: 'gallery', caption, date })),
      { toast: `${saved.ids.length} picture${saved.ids.length > 1 ? 's' : ''} added` });
  }
  if (saved.failure !== null) pictureFailed(saved.failure);
}

async function makeOfficial(unit: Unit, photo: string): Promise<void> {
  if (!mayAddPhotosDirectly()) return;
  await saveNow([unitPhoto({ uid: unit.uid, photo, keepOld: true }), photoKeep({ photo, keep: true })], { toast: '🏅 Now the official head shot' });
}

async function takeOut(unit: Unit, photo: string): Promise<void> {
  if (!isParentMode()) {
    mayAddPhotosDirectly();
    return;
  }
  if (!(await ask('Take it off the page?', TAKE_OUT_QUESTION, 'Take it off'))) return;
  await saveNow([unitPhoto({ uid: unit.uid, slot: 'gallery', remove: photo })]);
}

export function wirePicturesCard(root: ParentNode, unit: Unit): void {
  const card = $('section.pics', root);
  if (!card) return;
  for (const input of $$<HTMLInputElement>('input[data-slot]', card)) {
    const slot = input.dataset.slot as 'main' | 'id' | 'id2';
    input.addEventListener('change', () => settle(saveSlotPicture(input, unit, slot)));
  }
  const gallery = $<HTMLInputElement>('#pGalleryFile', card);
  gallery?.addEventListener('change', () => settle(addToGallery(gallery, unit)));
  for (const button of $$<HTMLButtonElement>('button.pmain', card)) {
    button.addEventListener('click', () => settle(makeOfficial(unit, button.dataset.id ?? '')));
  }
  for (const button of $$<HTMLButtonElement>('button.pout', card)) {
    button.addEventListener('click', () => settle(takeOut(unit, button.dataset.id ?? '')));
  }
  loadPhotos(card);
}

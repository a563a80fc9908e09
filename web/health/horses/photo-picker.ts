// A one-picture field: its thumbnail, a file pick and a clear button; a picked picture is stored at once.
import { errorText } from '../../core/error-text';
import { esc } from '../../core/kit/escape';
import { tell } from '../../core/kit/modal';
import { shrinkPicture } from '../../core/store/picture-images';
import { pictureUrl, savePicture } from '../../core/store/pictures';
import { settle } from '../../core/kit/save';

/** Longest side of a stored paper, bill or signed form. */
export const DOCUMENT_SIDE = 1800;

export function photoPickerField(id: string, picture: string | null): string {
  return `<div class="hpick" data-pick="${esc(id)}" data-photo="${esc(picture ?? '')}">` +
    `<img class="hthumb${picture ? '' : ' hidden'}" alt="">` +
    `<label class="btn ghost">📷 <span class="hpword">${picture ? 'Change the photo' : 'Add a photo'}</span>` +
    `<input type="file" accept="image/*" class="hidden"></label>` +
    `<button type="button" class="mini${picture ? '' : ' hidden'}" data-clear title="No photo">✕</button></div>`;
}

/** The picture id the field holds, or null. */
export function pickedPhoto(root: ParentNode, id: string): string | null {
  const field = root.querySelector<HTMLElement>(`[data-pick="${CSS.escape(id)}"]`);
  return field?.dataset.photo || null;
}

function show(field: HTMLElement, picture: string | null): void {
  field.dataset.photo = picture ?? '';
  const img = field.querySelector<HTMLImageElement>('img.hthumb')!;
  img.classList.toggle('hidden', !picture);
  field.querySelector('[data-clear]')?.classList.toggle('hidden', !picture);
  field.querySelector('.hpword')!.textContent = picture ? 'Change the photo' : 'Add a photo';
  if (!picture) img.removeAttribute('src');
  else settle(pictureUrl(picture, true).then((url) => { if (url) img.src = url; }));
}

export function wirePhotoPicker(root: ParentNode, id: string, onChange: (picture: string | null) => void = () => undefined): void {
  const field = root.querySelector<HTMLElement>(`[data-pick="${CSS.escape(id)}"]`);
  if (!field) return;
  show(field, field.dataset.photo || null);
  const input = field.querySelector<HTMLInputElement>('input[type="file"]')!;
  input.addEventListener('change', async () => {
    const file = input.files?.[0];
    if (!file) return;
    try {
      const picture = await savePicture(await shrinkPicture(file, DOCUMENT_SIDE));
      show(field, picture);
      onChange(picture);
    } catch (err) {
      await tell('Photo', errorText(err));
    } finally {
      input.value = '';
    }
  });
  field.querySelector('[data-clear]')?.addEventListener('click', () => {
    show(field, null);
    onChange(null);
  });
}

// The farm logo on the "Farm" card: loaded after drawing, changed from a picked file, removed.
import { $ } from '../../core/kit/dom';
import { clearRefusal, refusal } from '../../core/kit/refusal';
import { refuseInCard } from './card-refusal';
import { saveNow } from '../../core/kit/save';
import { errorText } from '../../core/error-text';
import { fillPictures } from '../../core/store/fill-pictures';
import { flattenPicture } from '../../core/store/picture-images';
import { savePicture } from '../../core/store/pictures';

export function wireLogo(root: HTMLElement, redraw: () => void): void {
  const card = $<HTMLElement>('#farmCard', root);
  if (!card) return;
  fillPictures(card);
  const file = $<HTMLInputElement>('#sLogoFile', card);
  file?.addEventListener('change', async () => {
    const picked = file.files?.[0];
    if (!picked) return;
    clearRefusal(card);
    let id: string;
    try {
      id = await savePicture(await flattenPicture(picked));
    } catch (err) {
      // A file that is no picture, or one the host couldn't keep: said on the card, nothing written.
      refuseInCard(card, refusal(errorText(err), '#sLogoFile'));
      return;
    }
    if (await saveNow([{ kind: 'farm.set', data: { logo: id } }], { toast: 'Logo saved' })) redraw();
  });
  $('#sLogoRemove', card)?.addEventListener('click', async () => {
    if (await saveNow([{ kind: 'farm.set', data: { logo: null } }], { toast: 'Logo removed' })) redraw();
  });
}

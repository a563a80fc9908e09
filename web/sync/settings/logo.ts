// The farm logo on the "Farm" card: loaded after drawing, changed from a picked file, removed.
import { $ } from '../../core/kit/dom';
import { toast } from '../../core/kit/toast';
import { errorText } from '../../core/error-text';
import { appendEvents } from '../../core/store/records';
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
    try {
      const id = await savePicture(await flattenPicture(picked));
      await appendEvents({ kind: 'farm.set', data: { logo: id } });
      toast('Logo saved');
      redraw();
    } catch (err) {
      alert(errorText(err));
    }
  });
  $('#sLogoRemove', card)?.addEventListener('click', async () => {
    try {
      await appendEvents({ kind: 'farm.set', data: { logo: null } });
      toast('Logo removed');
      redraw();
    } catch (err) {
      alert("Couldn't save: " + errorText(err));
    }
  });
}

// The money dialog's receipt picture: taken with the camera (the dialog is put back afterwards),
// chosen from the photos, shown small, or dropped.
import { errorText } from '../../core/error-text';
import { settle } from '../../core/kit/save';
import { toast } from '../../core/kit/toast';
import { shrinkPicture } from '../../core/store/picture-images';
import { pictureUrl, savePicture } from '../../core/store/pictures';
import type { CameraDraft } from '../../core/shell/service-registry';
import { cameraScreen } from '../../documents';
import { sentenceCase } from '../../animals';
import type { MoneyDialog } from './money-form-dialog';

const RECEIPT_SIDE = 1600;

/** Shows the picture (or its absence) and names the camera button after it. */
async function showPhoto(d: MoneyDialog): Promise<void> {
  d.el('mPicBox').hidden = !d.photo;
  d.el('mCam').textContent = d.photo ? '📷 Retake' : '📷 Take a picture';
  if (!d.photo) return;
  const url = await pictureUrl(d.photo, true).catch(() => null);
  if (url) d.el<HTMLImageElement>('mPic').src = url;
}

/** Keeps the picture the step made (none when it made none), or says why it failed. */
async function takePicture(d: MoneyDialog, make: () => Promise<string | null>): Promise<void> {
  try {
    const picture = await make();
    if (!picture) return;
    d.photo = await savePicture(picture);
    settle(showPhoto(d));
  } catch (err) {
    toast(errorText(err));
  }
}

/** Wires the picture buttons; `draft` is what brings the dialog back after the camera screen. */
export function wireReceipt(d: MoneyDialog, draft: () => CameraDraft): void {
  d.el('mPicX').addEventListener('click', () => {
    d.photo = null;
    settle(showPhoto(d));
  });
  d.el('mChoose').addEventListener('click', () => d.el<HTMLInputElement>('mFile').click());
  d.el('mFile').addEventListener('change', () => {
    const file = d.el<HTMLInputElement>('mFile').files?.[0];
    if (file) settle(takePicture(d, () => shrinkPicture(file, RECEIPT_SIDE)));
  });
  d.el('mCam').addEventListener('click', () => {
    const line = d.value('mNote').trim() || sentenceCase(d.value('mCat'));
    settle(takePicture(d, () => cameraScreen('Receipt', line, draft())));
  });
  settle(showPhoto(d));
}

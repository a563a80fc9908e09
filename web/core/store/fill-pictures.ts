// Fills the picture thumbnails of a drawn page: every `img[data-pic]` under a root gets the picture
// whose id it carries, as it loads from the store: the preview, or the full picture where the image
// also carries `data-full`. The id only ever reaches the store; the page gets the picture's data URL.
import { pictureUrl } from './pictures';
import { settle } from '../kit/save';

export interface FillPicturesOptions {
  /** Only the images inside elements matching this selector (the root itself may match). */
  within?: string;
  /** Takes an image out of the page when this device hasn't got its picture; else it stays as drawn. */
  dropMissing?: boolean;
}

export function fillPictures(root: ParentNode, options: FillPicturesOptions = {}): void {
  const selector = options.within ? `${options.within} img[data-pic]` : 'img[data-pic]';
  for (const img of root.querySelectorAll<HTMLImageElement>(selector)) {
    settle(pictureUrl(img.dataset.pic ?? '', img.dataset.full === undefined).then((url) => {
      if (url) img.src = url;
      else if (options.dropMissing) img.remove();
    }));
  }
}

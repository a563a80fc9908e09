// The full-screen picture view opened from a preview: the preview at once, the full picture when it
// arrives, and for parents the way to delete the picture everywhere.
import { isParentMode } from '../../core/authority/parent-mode';
import { $, elementFrom } from '../../core/kit/dom';
import { esc } from '../../core/kit/escape';
import { onlyPreviewLeft, pictureUrl } from '../../core/store/pictures';
import { deletePictureForGood } from '../../documents';
import { settle } from '../../core/kit/save';

export const PREVIEW_ONLY_LINE = 'This phone keeps a small preview. The full-size picture is on the PC and parent phones.';

/** Opens the view of a picture over the page; `shown` is the address of what is shown now. */
export async function openLightbox(id: string, shown: string): Promise<void> {
  for (const old of document.querySelectorAll('.lightbox')) old.remove();
  const previewOnly = await onlyPreviewLeft(id).catch(() => false);
  const layer = elementFrom(
    `<div class="lightbox"><img alt="" src="${esc(shown)}">` +
      (previewOnly ? `<p class="lbnote">${esc(PREVIEW_ONLY_LINE)}</p>` : '') +
      '<div class="lbbar">' +
      (isParentMode() ? '<button type="button" class="btn" id="lbDelete">🗑 Delete for good</button>' : '') +
      '<button type="button" class="btn ghost" id="lbClose">Close</button></div></div>',
  );
  layer.addEventListener('click', () => layer.remove());
  $('#lbDelete', layer)?.addEventListener('click', (ev) => {
    ev.stopPropagation();
    layer.remove();
    settle(deletePictureForGood(id));
  });
  document.body.append(layer);
  if (previewOnly) return;
  try {
    const full = await pictureUrl(id, false);
    const img = $<HTMLImageElement>('img', layer);
    if (full && img && layer.isConnected) img.src = full;
  } catch {
    // the preview stays
  }
}

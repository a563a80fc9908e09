// Fills the picture placeholders of a drawn page from the picture store. An element to fill carries
// the picture id in `data-photo`; with the class `thumb` it is a preview, which opens the picture view
// when tapped. A picture this device doesn't have yet is offered for fetching over sync.
import { toast } from '../../core/kit/toast';
import { service } from '../../core/shell/service-registry';
import { pictureUrl } from '../../core/store/pictures';
import { openLightbox } from './lightbox';
import { LOADING, LOADING_ROUND, TAP_TO_LOAD, TAP_TO_LOAD_ROUND } from './placeholders';
import { settle } from '../../core/kit/save';

export const MISSING_ALT = 'picture not here yet';

const FETCH_FAILED: Readonly<Record<string, string>> = {
  none: "That picture hasn't reached the farm yet - it comes when the phone that took it syncs.",
  nosync: "This phone isn't syncing with the farm, so it only has its own pictures.",
};
const FETCH_ERROR = "Couldn't load it right now - check the signal and tap again.";

type TapHandler = HTMLElement['onclick'];

function show(el: HTMLElement, src: string): void {
  if (el instanceof HTMLImageElement) el.src = src;
  else el.style.backgroundImage = `url("${src}")`;
}

function shownSource(el: HTMLElement): string {
  return el instanceof HTMLImageElement ? el.src : '';
}

async function fetchNow(id: string): Promise<string> {
  const fetch = service('fetchPhotoNow');
  if (!fetch) return 'nosync';
  try {
    return await fetch(id);
  } catch {
    return 'error';
  }
}

/** Puts the fetch offer in front of the element's tap handler until the picture is here. */
function offerFetch(el: HTMLElement, id: string, thumb: boolean): void {
  // A round slot (the head shot) gets stand-ins drawn for a circle, so its corners cut no words.
  const round = el.closest('.avatar') !== null;
  const tapToLoad = round ? TAP_TO_LOAD_ROUND : TAP_TO_LOAD;
  el.classList.add('missing');
  if (el instanceof HTMLImageElement) el.alt = MISSING_ALT;
  show(el, tapToLoad);
  const earlier: TapHandler = el.onclick;
  let busy = false;
  el.onclick = async (ev: PointerEvent) => {
    ev.stopPropagation();
    ev.preventDefault();
    if (busy) return;
    busy = true;
    show(el, round ? LOADING_ROUND : LOADING);
    const result = await fetchNow(id);
    const url = result === 'ok' ? await pictureUrl(id, thumb).catch(() => null) : null;
    busy = false;
    if (!url) {
      show(el, tapToLoad);
      toast(FETCH_FAILED[result] ?? FETCH_ERROR);
      return;
    }
    show(el, url);
    el.classList.remove('missing');
    if (el instanceof HTMLImageElement) el.alt = '';
    el.onclick = earlier;
    if (earlier) earlier.call(el, ev);
    else toast('Picture loaded');
  };
}

async function fill(el: HTMLElement, id: string): Promise<void> {
  const thumb = el.classList.contains('thumb');
  if (thumb) el.onclick = () => settle(openLightbox(id, shownSource(el)));
  const url = await pictureUrl(id, thumb).catch(() => null);
  if (url) show(el, url);
  else offerFetch(el, id, thumb);
}

/** Fills and wires every picture placeholder under the root; the pictures arrive as they load. */
export function loadPhotos(root: ParentNode): void {
  for (const el of root.querySelectorAll<HTMLElement>('[data-photo]')) {
    const id = el.dataset.photo;
    if (id) settle(fill(el, id));
  }
}

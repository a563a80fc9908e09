// The map's viewport: the zoom it shows, applied to the picture and its lines, and the picture
// fitted to the window as it loads and as the window changes size.
import { loadPhotos } from '../../animals';
import { placeMapLabels } from './map-labels';
import { fittedWidth, limitZoom, zoomAbout, zoomTransform, type Zoom } from './map-zoom';

export interface MapViewport {
  view: HTMLElement;
  /** The zoom shown now. */
  zoom: () => Zoom;
  /** Shows the zoom, held to the view's limits. */
  apply: (next: Zoom) => void;
  /** Zooms by f about the view's point (px, py). */
  zoomAbout: (f: number, px: number, py: number) => void;
  size: () => { W: number; H: number };
  /** The event's point in the view's own pixels. */
  local: (e: { clientX: number; clientY: number }) => [number, number];
}

export function mapViewport(view: HTMLElement, wrap: HTMLElement): MapViewport {
  let zoom: Zoom = { z: 1, tx: 0, ty: 0 };
  const size = (): { W: number; H: number } => ({ W: view.offsetWidth, H: view.offsetHeight });
  const apply = (next: Zoom): void => {
    const { W, H } = size();
    zoom = limitZoom(next, W, H);
    wrap.style.transform = zoomTransform(zoom);
    view.classList.toggle('zoomed', zoom.z > 1.01);
    view.dataset.z = String(zoom.z);
    // Lines keep their width on screen: the zoom's scale is taken off their stroke.
    view.style.setProperty('--map-line', `${2.5 / zoom.z}px`);
  };
  return {
    view,
    zoom: () => zoom,
    apply,
    zoomAbout: (f, px, py) => {
      const { W, H } = size();
      apply(zoomAbout(zoom, f, px, py, W, H));
    },
    size,
    local: (e) => {
      const r = view.getBoundingClientRect();
      return [e.clientX - r.left, e.clientY - r.top];
    },
  };
}

/** Fits the view to the picture's shape and the window, now, as the picture loads and on resizing. */
export function wireFit(card: HTMLElement, vp: MapViewport, pic: HTMLImageElement): void {
  const view = vp.view;
  const fit = (): void => {
    if (!pic.naturalWidth || !pic.naturalHeight || !view.isConnected) return;
    const top = view.getBoundingClientRect().top + window.scrollY;
    view.style.maxWidth = `${fittedWidth(window.innerHeight, top, pic.naturalWidth / pic.naturalHeight)}px`;
    requestAnimationFrame(() => {
      placeMapLabels(view);
      vp.apply(vp.zoom());
    });
  };
  pic.addEventListener('load', fit);
  const onResize = (): void => {
    if (!view.isConnected) window.removeEventListener('resize', onResize);
    else fit();
  };
  window.addEventListener('resize', onResize);
  loadPhotos(card);
  if (pic.complete) fit();
}

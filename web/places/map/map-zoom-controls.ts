// The map's zoom controls: the +, − and reset buttons, and the mouse wheel about the pointer.
import { $$ } from '../../core/kit/dom';
import type { MapViewport } from './map-viewport';

const STEP = 1.5;
const WHEEL_STEP = 1.2;

export function wireZoomButtons(card: HTMLElement, vp: MapViewport): void {
  const aboutCentre = (f: number): void => {
    const { W, H } = vp.size();
    vp.zoomAbout(f, W / 2, H / 2);
  };
  for (const b of $$<HTMLElement>('[data-zoom]', card)) {
    b.addEventListener('click', () => {
      if (b.dataset.zoom === 'in') aboutCentre(STEP);
      else if (b.dataset.zoom === 'out') aboutCentre(1 / STEP);
      else vp.apply({ z: 1, tx: 0, ty: 0 });
    });
  }
}

export function wireWheel(vp: MapViewport): void {
  vp.view.addEventListener(
    'wheel',
    (e) => {
      e.preventDefault();
      const [px, py] = vp.local(e);
      vp.zoomAbout(e.deltaY < 0 ? WHEEL_STEP : 1 / WHEEL_STEP, px, py);
    },
    { passive: false },
  );
}

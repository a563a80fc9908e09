// The map's view wired: the picture fitted to the window, zoom buttons, the wheel, pan and pinch,
// taps that open a place or (while outlining) add a corner, and on editing devices label dragging.
import { loadPhotos } from '../../animals';
import { $, $$ } from '../../core/kit/dom';
import { saveNow, settle } from '../../core/kit/save';
import { navigate } from '../../core/shell/location';
import { pointInPolygon, type Point } from './geometry';
import { cornerAt, pinLabelEvent } from './map-edits';
import { drawLeaders, labelCorners, placeMapLabels } from './map-labels';
import type { MapEditorContext } from './map-editor';
import { fittedWidth, limitZoom, zoomAbout, zoomTransform, type Zoom } from './map-zoom';

const MOVE_SLOP = 5;
const STEP = 1.5;
const WHEEL_STEP = 1.2;

/** The outline being drawn, as the view needs it: whether one is, and a tapped corner. */
export interface OutlineTaps {
  active: () => boolean;
  corner: (p: Point) => void;
}

/** Wires the card's map view; false when the card has no map picture to wire. */
export function wireMapView(card: HTMLElement, ctx: MapEditorContext, outline: OutlineTaps): boolean {
  const view = $('.mapView', card);
  const wrap = $('.mapZoom', card);
  const pic = $<HTMLImageElement>('.mapPic', card);
  if (!view || !wrap || !pic) return false;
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
  const fit = (): void => {
    if (!pic.naturalWidth || !pic.naturalHeight || !view.isConnected) return;
    const top = view.getBoundingClientRect().top + window.scrollY;
    view.style.maxWidth = `${fittedWidth(window.innerHeight, top, pic.naturalWidth / pic.naturalHeight)}px`;
    requestAnimationFrame(() => {
      placeMapLabels(view);
      apply(zoom);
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

  const local = (e: { clientX: number; clientY: number }): [number, number] => {
    const r = view.getBoundingClientRect();
    return [e.clientX - r.left, e.clientY - r.top];
  };
  const zoomCentre = (f: number): void => {
    const { W, H } = size();
    apply(zoomAbout(zoom, f, W / 2, H / 2, W, H));
  };
  for (const b of $$<HTMLElement>('[data-zoom]', card)) {
    b.addEventListener('click', () => {
      if (b.dataset.zoom === 'in') zoomCentre(STEP);
      else if (b.dataset.zoom === 'out') zoomCentre(1 / STEP);
      else apply({ z: 1, tx: 0, ty: 0 });
    });
  }
  view.addEventListener(
    'wheel',
    (e) => {
      e.preventDefault();
      const [px, py] = local(e);
      const { W, H } = size();
      apply(zoomAbout(zoom, e.deltaY < 0 ? WHEEL_STEP : 1 / WHEEL_STEP, px, py, W, H));
    },
    { passive: false },
  );

  // Pointers on the map: one pans while zoomed, two pinch, a tap opens an area or adds a corner.
  const pointers = new Map<number, [number, number]>();
  let down: { x: number; y: number; area: string | null; label: string | null } | null = null;
  let gesture = false;
  view.addEventListener('pointerdown', (e) => {
    if ((e.target as Element).closest('.mapZoomBtns')) return;
    pointers.set(e.pointerId, local(e));
    if (pointers.size === 1) {
      const [x, y] = local(e);
      const target = e.target as Element;
      down = {
        x,
        y,
        area: target.closest('.mapArea')?.getAttribute('data-loc') ?? null,
        label: target.closest<HTMLElement>('.mapLabel')?.dataset.loc ?? null,
      };
      gesture = false;
    } else {
      gesture = true;
    }
    view.setPointerCapture?.(e.pointerId);
  });
  view.addEventListener('pointermove', (e) => {
    const before = pointers.get(e.pointerId);
    if (!before) return;
    const now = local(e);
    const { W, H } = size();
    if (pointers.size >= 2) {
      const others = [...pointers].filter(([id]) => id !== e.pointerId).map(([, p]) => p);
      const other = others[0]!;
      const d0 = Math.hypot(before[0] - other[0], before[1] - other[1]);
      const d1 = Math.hypot(now[0] - other[0], now[1] - other[1]);
      if (d0 > 0 && d1 > 0) apply(zoomAbout(zoom, d1 / d0, (now[0] + other[0]) / 2, (now[1] + other[1]) / 2, W, H));
      gesture = true;
    } else if (down && zoom.z > 1.01 && !outline.active()) {
      if (gesture || Math.abs(now[0] - down.x) + Math.abs(now[1] - down.y) > MOVE_SLOP) {
        gesture = true;
        apply({ z: zoom.z, tx: zoom.tx + now[0] - before[0], ty: zoom.ty + now[1] - before[1] });
      }
    }
    pointers.set(e.pointerId, now);
  });
  const end = (e: PointerEvent, cancelled: boolean): void => {
    if (!pointers.delete(e.pointerId)) return;
    if (pointers.size > 0) return;
    const start = down;
    down = null;
    if (cancelled || gesture || !start) return;
    if (outline.active()) {
      const [x, y] = local(e);
      const { W, H } = size();
      outline.corner(cornerAt((x - zoom.tx) / zoom.z, (y - zoom.ty) / zoom.z, W, H));
    } else if (start.label ?? start.area) {
      navigate('loc', start.label ?? start.area ?? '');
    }
  };
  view.addEventListener('pointerup', (e) => end(e, false));
  view.addEventListener('pointercancel', (e) => end(e, true));

  if (ctx.mayEdit) wireLabelDrag(view, ctx, () => zoom, outline.active);
  return true;
}

/** Labels follow a drag on editing devices and keep the place where they are let go. */
function wireLabelDrag(view: HTMLElement, ctx: MapEditorContext, zoom: () => Zoom, outlining: () => boolean): void {
  for (const el of $$<HTMLElement>('.mapLabel', view)) {
    let start: { x: number; y: number; left: number; top: number; id: number } | null = null;
    let dragged = false;
    el.addEventListener('pointerdown', (e) => {
      if (e.button !== 0 || outlining()) return;
      e.stopPropagation();
      el.setPointerCapture?.(e.pointerId);
      start = { x: e.clientX, y: e.clientY, left: el.offsetLeft, top: el.offsetTop, id: e.pointerId };
      dragged = false;
    });
    el.addEventListener('pointermove', (e) => {
      if (!start || e.pointerId !== start.id) return;
      e.stopPropagation();
      const z = zoom().z;
      const dx = (e.clientX - start.x) / z;
      const dy = (e.clientY - start.y) / z;
      if (!dragged && Math.abs(dx) + Math.abs(dy) < MOVE_SLOP / z) return;
      dragged = true;
      const W = view.offsetWidth;
      const H = view.offsetHeight;
      const left = Math.max(0, Math.min(W - el.offsetWidth, start.left + dx));
      const top = Math.max(0, Math.min(H - el.offsetHeight, start.top + dy));
      el.style.left = `${left}px`;
      el.style.top = `${top}px`;
      const cx = (left + el.offsetWidth / 2) / W;
      const cy = (top + el.offsetHeight / 2) / H;
      el.classList.toggle('inside', pointInPolygon(cx, cy, labelCorners(el)));
      drawLeaders(view);
    });
    const release = (e: PointerEvent): void => {
      if (!start || e.pointerId !== start.id) return;
      e.stopPropagation();
      start = null;
      const loc = el.dataset.loc ?? '';
      if (!dragged) {
        navigate('loc', loc);
        return;
      }
      const pinned = pinLabelEvent(ctx.state(), loc, el.offsetLeft, el.offsetTop, view.offsetWidth, view.offsetHeight);
      settle(saveNow([pinned]).then((saved) => {
        if (saved) ctx.rerender();
      }));
    };
    el.addEventListener('pointerup', release);
    el.addEventListener('pointercancel', (e) => {
      if (start && e.pointerId === start.id) start = null;
    });
  }
}

// Pointers on the map: one pans while zoomed, two pinch, and a tap opens the place under it or,
// while an outline is drawn, adds a corner there.
import { navigate } from '../../core/shell/location';
import type { Point } from './geometry';
import { cornerAt } from './map-edits';
import type { MapViewport } from './map-viewport';

/** How far (in screen pixels) a pointer may move and still count as a tap. */
export const MOVE_SLOP = 5;

/** The outline being drawn, as the view needs it: whether one is, and a tapped corner. */
export interface OutlineTaps {
  active: () => boolean;
  corner: (p: Point) => void;
}

/** Where the first pointer went down, and the place under it. */
interface Down {
  x: number;
  y: number;
  area: string | null;
  label: string | null;
}

type Spot = [number, number];

function downAt(vp: MapViewport, e: PointerEvent): Down {
  const [x, y] = vp.local(e);
  const target = e.target as Element;
  return {
    x,
    y,
    area: target.closest('.mapArea')?.getAttribute('data-loc') ?? null,
    label: target.closest<HTMLElement>('.mapLabel')?.dataset.loc ?? null,
  };
}

/** Two pointers: the zoom follows their distance, about their middle. */
function pinch(vp: MapViewport, before: Spot, now: Spot, other: Spot): void {
  const d0 = Math.hypot(before[0] - other[0], before[1] - other[1]);
  const d1 = Math.hypot(now[0] - other[0], now[1] - other[1]);
  if (d0 > 0 && d1 > 0) vp.zoomAbout(d1 / d0, (now[0] + other[0]) / 2, (now[1] + other[1]) / 2);
}

/** One pointer on a zoomed map: the map follows it once it has moved past a tap. */
function pan(vp: MapViewport, before: Spot, now: Spot): void {
  const zoom = vp.zoom();
  vp.apply({ z: zoom.z, tx: zoom.tx + now[0] - before[0], ty: zoom.ty + now[1] - before[1] });
}

/** A tap: a corner while outlining, else the place under it opens. */
function tap(vp: MapViewport, outline: OutlineTaps, e: PointerEvent, start: Down): void {
  if (outline.active()) {
    const [x, y] = vp.local(e);
    const { W, H } = vp.size();
    const zoom = vp.zoom();
    outline.corner(cornerAt((x - zoom.tx) / zoom.z, (y - zoom.ty) / zoom.z, W, H));
  } else if (start.label ?? start.area) {
    navigate('loc', start.label ?? start.area ?? '');
  }
}

export function wirePointers(vp: MapViewport, outline: OutlineTaps): void {
  const view = vp.view;
  const pointers = new Map<number, Spot>();
  let down: Down | null = null;
  let gesture = false;
  view.addEventListener('pointerdown', (e) => {
    if ((e.target as Element).closest('.mapZoomBtns')) return;
    pointers.set(e.pointerId, vp.local(e));
    if (pointers.size === 1) {
      down = downAt(vp, e);
      gesture = false;
    } else {
      gesture = true;
    }
    view.setPointerCapture?.(e.pointerId);
  });
  view.addEventListener('pointermove', (e) => {
    const before = pointers.get(e.pointerId);
    if (!before) return;
    const now = vp.local(e);
    if (pointers.size >= 2) {
      const other = [...pointers].find(([id]) => id !== e.pointerId)![1];
      pinch(vp, before, now, other);
      gesture = true;
    } else if (down && vp.zoom().z > 1.01 && !outline.active()) {
      if (gesture || Math.abs(now[0] - down.x) + Math.abs(now[1] - down.y) > MOVE_SLOP) {
        gesture = true;
        pan(vp, before, now);
      }
    }
    pointers.set(e.pointerId, now);
  });
  const end = (e: PointerEvent, cancelled: boolean): void => {
    if (!pointers.delete(e.pointerId) || pointers.size > 0) return;
    const start = down;
    down = null;
    if (!cancelled && !gesture && start) tap(vp, outline, e, start);
  };
  view.addEventListener('pointerup', (e) => end(e, false));
  view.addEventListener('pointercancel', (e) => end(e, true));
}

// Dragging a place's label on editing devices: it follows the pointer, and where it is let go is
// saved; a label tapped without moving opens its place.
import { $$ } from '../../core/kit/dom';
import { saveNow, settle } from '../../core/kit/save';
import { navigate } from '../../core/shell/location';
import { pointInPolygon } from './geometry';
import type { MapEditorContext } from './map-editor';
import { pinLabelEvent } from './map-edits';
import { drawLeaders, labelCorners } from './map-labels';
import { MOVE_SLOP } from './map-pointers';
import type { MapViewport } from './map-viewport';

/** Where a drag started: the pointer, and the label's place then. */
interface DragStart {
  x: number;
  y: number;
  left: number;
  top: number;
  id: number;
}

/** Puts the label at the drag's place, kept inside the view, and marks whether it sits in its area. */
function moveLabel(view: HTMLElement, el: HTMLElement, start: DragStart, dx: number, dy: number): void {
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
}

/** Saves where the label was let go, then draws the card again. */
function pinLabel(view: HTMLElement, el: HTMLElement, ctx: MapEditorContext): void {
  const pinned = pinLabelEvent(ctx.state(), el.dataset.loc ?? '', el.offsetLeft, el.offsetTop, view.offsetWidth, view.offsetHeight);
  settle(
    saveNow([pinned]).then((saved) => {
      if (saved) ctx.rerender();
    }),
  );
}

function wireLabel(vp: MapViewport, el: HTMLElement, ctx: MapEditorContext, outlining: () => boolean): void {
  let start: DragStart | null = null;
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
    const z = vp.zoom().z;
    const dx = (e.clientX - start.x) / z;
    const dy = (e.clientY - start.y) / z;
    if (!dragged && Math.abs(dx) + Math.abs(dy) < MOVE_SLOP / z) return;
    dragged = true;
    moveLabel(vp.view, el, start, dx, dy);
  });
  el.addEventListener('pointerup', (e) => {
    if (!start || e.pointerId !== start.id) return;
    e.stopPropagation();
    start = null;
    if (dragged) pinLabel(vp.view, el, ctx);
    else navigate('loc', el.dataset.loc ?? '');
  });
  el.addEventListener('pointercancel', (e) => {
    if (start && e.pointerId === start.id) start = null;
  });
}

/** Labels follow a drag on editing devices and keep the place where they are let go. */
export function wireLabelDrag(vp: MapViewport, ctx: MapEditorContext, outlining: () => boolean): void {
  for (const el of $$<HTMLElement>('.mapLabel', vp.view)) wireLabel(vp, el, ctx, outlining);
}

// The map's view wired: the picture fitted to the window (map-viewport.ts), zoom buttons and the
// wheel (map-zoom-controls.ts), pan, pinch and taps that open a place or (while outlining) add a
// corner (map-pointers.ts), and on editing devices label dragging (map-label-drag.ts).
import { $ } from '../../core/kit/dom';
import type { MapEditorContext } from './map-editor';
import { wireLabelDrag } from './map-label-drag';
import { wirePointers, type OutlineTaps } from './map-pointers';
import { mapViewport, wireFit } from './map-viewport';
import { wireWheel, wireZoomButtons } from './map-zoom-controls';

/** Wires the card's map view; false when the card has no map picture to wire. */
export function wireMapView(card: HTMLElement, ctx: MapEditorContext, outline: OutlineTaps): boolean {
  const view = $('.mapView', card);
  const wrap = $('.mapZoom', card);
  const pic = $<HTMLImageElement>('.mapPic', card);
  if (!view || !wrap || !pic) return false;
  const vp = mapViewport(view, wrap);
  wireFit(card, vp, pic);
  wireZoomButtons(card, vp);
  wireWheel(vp);
  wirePointers(vp, outline);
  if (ctx.mayEdit) wireLabelDrag(vp, ctx, outline.active);
  return true;
}

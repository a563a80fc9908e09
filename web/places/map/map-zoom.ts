// The map's zoom: a scale z from 1 to 8 and an offset, applied from the top-left corner.

export interface Zoom {
  z: number;
  tx: number;
  ty: number;
}

export const MIN_ZOOM = 1;
export const MAX_ZOOM = 8;

const clamp = (v: number, lo: number, hi: number): number => Math.max(lo, Math.min(hi, v));

/** The zoom held to 1 … 8 and the offset to the map's edges. */
export function limitZoom(zoom: Zoom, W: number, H: number): Zoom {
  const z = clamp(zoom.z, MIN_ZOOM, MAX_ZOOM);
  return { z, tx: clamp(zoom.tx, W - W * z, 0), ty: clamp(zoom.ty, H - H * z, 0) };
}

/** Zooms by f about the view's point (px, py), which stays where it is. */
export function zoomAbout(zoom: Zoom, f: number, px: number, py: number, W: number, H: number): Zoom {
  const z = clamp(zoom.z * f, MIN_ZOOM, MAX_ZOOM);
  return limitZoom({ z, tx: px - ((px - zoom.tx) * z) / zoom.z, ty: py - ((py - zoom.ty) * z) / zoom.z }, W, H);
}

export function zoomTransform(zoom: Zoom): string {
  return `translate(${zoom.tx}px, ${zoom.ty}px) scale(${zoom.z})`;
}

/** The view's largest width for the picture's shape and the window: m is the view's distance from the top. */
export function fittedWidth(windowHeight: number, top: number, ratio: number): number {
  const m = Math.min(700, Math.max(150, Math.round(top) + 90));
  return Math.max(280, (windowHeight - m) * Math.round(ratio * 10_000) / 10_000);
}

// Plane geometry of the map: polygons as lists of corners, rectangles as {x, y, w, h}.

export type Point = readonly [number, number];

export interface Rect {
  x: number;
  y: number;
  w: number;
  h: number;
}

/** Signed area and centre; a polygon of no area is centred on the mean of its corners. */
export function polygonCentroid(points: readonly Point[]): { area: number; cx: number; cy: number } {
  let a = 0;
  let sx = 0;
  let sy = 0;
  points.forEach(([x0, y0], i) => {
    const [x1, y1] = points[(i + 1) % points.length]!;
    const c = x0 * y1 - x1 * y0;
    a += c;
    sx += (x0 + x1) * c;
    sy += (y0 + y1) * c;
  });
  if (Math.abs(a) < 0.000001) {
    const [mx, my] = meanPoint(points);
    return { area: 0, cx: mx, cy: my };
  }
  return { area: Math.abs(a / 2), cx: sx / (3 * a), cy: sy / (3 * a) };
}

export function meanPoint(points: readonly Point[]): [number, number] {
  const n = Math.max(1, points.length);
  return [points.reduce((s, p) => s + p[0], 0) / n, points.reduce((s, p) => s + p[1], 0) / n];
}

/** Even-odd rule. */
export function pointInPolygon(x: number, y: number, points: readonly Point[]): boolean {
  let inside = false;
  for (let i = 0, j = points.length - 1; i < points.length; j = i++) {
    const [xi, yi] = points[i]!;
    const [xj, yj] = points[j]!;
    if (yi > y !== yj > y && x < ((xj - xi) * (y - yi)) / (yj - yi) + xi) inside = !inside;
  }
  return inside;
}

function side(a: Point, b: Point, p: Point): number {
  return (b[0] - a[0]) * (p[1] - a[1]) - (b[1] - a[1]) * (p[0] - a[0]);
}

/** True when a–b and c–d cross properly: each segment's ends strictly on both sides of the other's line. */
export function segmentsCross(a: Point, b: Point, c: Point, d: Point): boolean {
  return side(c, d, a) * side(c, d, b) < 0 && side(a, b, c) * side(a, b, d) < 0;
}

/** Distance from a point to the segment a–b (to a when the segment has no length). */
export function segmentDistance(p: Point, a: Point, b: Point): number {
  const dx = b[0] - a[0];
  const dy = b[1] - a[1];
  const len2 = dx * dx + dy * dy;
  const t = len2 === 0 ? 0 : Math.min(1, Math.max(0, ((p[0] - a[0]) * dx + (p[1] - a[1]) * dy) / len2));
  return Math.hypot(p[0] - (a[0] + t * dx), p[1] - (a[1] + t * dy));
}

export function rectOverlap(r1: Rect, r2: Rect): number {
  const w = Math.min(r1.x + r1.w, r2.x + r2.w) - Math.max(r1.x, r2.x);
  const h = Math.min(r1.y + r1.h, r2.y + r2.h) - Math.max(r1.y, r2.y);
  return w > 0 && h > 0 ? w * h : 0;
}

export function nearestRectPoint(rect: Rect, x: number, y: number): [number, number] {
  return [Math.min(rect.x + rect.w, Math.max(rect.x, x)), Math.min(rect.y + rect.h, Math.max(rect.y, y))];
}

export function boundingBox(points: readonly Point[]): Rect {
  const xs = points.map((p) => p[0]);
  const ys = points.map((p) => p[1]);
  const x = Math.min(...xs);
  const y = Math.min(...ys);
  return { x, y, w: Math.max(...xs) - x, h: Math.max(...ys) - y };
}

/** The edges of a closed polygon, the last corner joined to the first. */
export function edgesOf(points: readonly Point[]): [Point, Point][] {
  return points.map((p, i) => [p, points[(i + 1) % points.length]!]);
}

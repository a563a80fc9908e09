// Where each area's label goes: a pinned label where it was put, else inside its area where it fits,
// else beside it at the cheapest of the candidate spots, with a leader line back to the area.
import {
  boundingBox,
  meanPoint,
  nearestRectPoint,
  pointInPolygon,
  polygonCentroid,
  rectOverlap,
  segmentsCross,
  type Point,
  type Rect,
} from './geometry';

export interface LabelInput {
  /** The area's corners in pixels. */
  pts: readonly Point[];
  /** The pinned top-left corner as fractions of W and H, or null. */
  lab: readonly [number, number] | null;
  w: number;
  h: number;
}

export interface LabelPlace {
  x: number;
  y: number;
  inside: boolean;
  /** The anchor in pixels. */
  ax: number;
  ay: number;
}

const DISTANCES = [10, 22, 40, 65, 100, 150] as const;
const DIRECTIONS: readonly (readonly [number, number])[] = [
  [1, 0], [-1, 0], [0, -1], [0, 1], [1, -1], [-1, -1], [1, 1], [-1, 1], [1, 2], [-1, 2], [1, -2], [-1, -2],
];
const MARGIN = 2;

interface Prepared {
  pts: readonly Point[];
  area: number;
  ax: number;
  ay: number;
  box: Rect;
  w: number;
  h: number;
}

function prepare(input: LabelInput): Prepared {
  const c = polygonCentroid(input.pts);
  const [ax, ay] = pointInPolygon(c.cx, c.cy, input.pts) ? [c.cx, c.cy] : meanPoint(input.pts);
  return { pts: input.pts, area: c.area, ax, ay, box: boundingBox(input.pts), w: input.w, h: input.h };
}

const clamp = (v: number, lo: number, hi: number): number => Math.max(lo, Math.min(hi, v));

function centreInside(r: Rect, pts: readonly Point[]): boolean {
  return pointInPolygon(r.x + r.w / 2, r.y + r.h / 2, pts);
}

function insideCandidates(p: Prepared): Rect[] {
  const out: { r: Rect; d: number }[] = [];
  for (let i = 0; i <= 8; i++) {
    for (let k = 0; k <= 8; k++) {
      const r = { x: p.box.x + ((p.box.w - p.w) * i) / 8, y: p.box.y + ((p.box.h - p.h) * k) / 8, w: p.w, h: p.h };
      out.push({ r, d: Math.hypot(r.x + r.w / 2 - p.ax, r.y + r.h / 2 - p.ay) });
    }
  }
  return out.sort((a, b) => a.d - b.d).map((c) => c.r);
}

function fitsInside(r: Rect, p: Prepared): boolean {
  const inset = 3;
  const corners: Point[] = [
    [r.x + inset, r.y + inset],
    [r.x + r.w - inset, r.y + inset],
    [r.x + inset, r.y + r.h - inset],
    [r.x + r.w - inset, r.y + r.h - inset],
    [r.x + r.w / 2, r.y + r.h / 2],
  ];
  return corners.every(([x, y]) => pointInPolygon(x, y, p.pts));
}

function outsideSpot(p: Prepared, d: number, sx: number, sy: number): Rect {
  const { box, w, h } = p;
  const x = sx === 1 ? box.x + box.w + d : sx === -1 ? box.x - d - w : p.ax - w / 2;
  const y =
    sy === 2 ? box.y : sy === -2 ? box.y + box.h - h : sy === 1 ? box.y + box.h + d : sy === -1 ? box.y - d - h : p.ay - h / 2;
  return { x, y, w, h };
}

function crossesRect(a: Point, b: Point, r: Rect): boolean {
  return (
    segmentsCross(a, b, [r.x, r.y], [r.x + r.w, r.y + r.h]) || segmentsCross(a, b, [r.x + r.w, r.y], [r.x, r.y + r.h])
  );
}

/**
 * Places every label on a W × H map; nothing with either side 0. `keepOut` is a part of the map that
 * something else covers (the zoom buttons): no label is put there unless its own pin says so.
 */
export function placeLabels(inputs: readonly LabelInput[], W: number, H: number, keepOut: Rect | null = null): LabelPlace[] | null {
  if (!(W > 0) || !(H > 0)) return null;
  const areas = inputs.map(prepare);
  const result: (LabelPlace | undefined)[] = new Array(areas.length);
  const placed: Rect[] = keepOut ? [keepOut] : [];
  const leaders: [Point, Point][] = [];
  const put = (i: number, r: Rect, inside: boolean): void => {
    const p = areas[i]!;
    result[i] = { x: r.x, y: r.y, inside, ax: p.ax, ay: p.ay };
    placed.push(r);
    if (!inside) leaders.push([[p.ax, p.ay], nearestRectPoint(r, p.ax, p.ay)]);
  };

  // 1. Pinned labels.
  inputs.forEach((input, i) => {
    if (!input.lab) return;
    const p = areas[i]!;
    const r = { x: clamp(input.lab[0] * W, 0, W - p.w), y: clamp(input.lab[1] * H, 0, H - p.h), w: p.w, h: p.h };
    put(i, r, centreInside(r, p.pts));
  });

  // 2. Inside, largest areas first.
  const byArea = (dir: 1 | -1) => [...areas.keys()].filter((i) => !result[i]).sort((a, b) => dir * (areas[a]!.area - areas[b]!.area));
  for (const i of byArea(-1)) {
    const p = areas[i]!;
    if (p.box.w < 1.15 * p.w || p.box.h < 1.8 * p.h) continue;
    const fit = insideCandidates(p).find(
      (r) =>
        fitsInside(r, p) &&
        !areas.some((o, j) => j !== i && o.area < p.area && rectOverlap(o.box, r) > 0) &&
        !placed.some((q) => rectOverlap(q, r) > 0),
    );
    if (fit) put(i, fit, true);
  }

  // 3. Outside, smallest areas first, at the cheapest spot.
  for (const i of byArea(1)) {
    const p = areas[i]!;
    const anchor: Point = [p.ax, p.ay];
    let best: Rect | null = null;
    let bestCost = Infinity;
    for (const d of DISTANCES) {
      for (const [sx, sy] of DIRECTIONS) {
        const r = outsideSpot(p, d, sx, sy);
        if (r.x < MARGIN || r.y < MARGIN || r.x + r.w > W - MARGIN || r.y + r.h > H - MARGIN) continue;
        const c = nearestRectPoint(r, p.ax, p.ay);
        let cost = 0.5 * Math.hypot(c[0] - p.ax, c[1] - p.ay);
        for (const q of placed) {
          const o = rectOverlap(q, r);
          if (o > 0) cost += 1000 + o;
        }
        areas.forEach((o, j) => {
          if (j === i) return;
          cost += (rectOverlap(o.box, r) / (r.w * r.h || 1)) * (o.area < 4 * p.area ? 300 : 15);
          if (o.ax >= r.x - 6 && o.ax <= r.x + r.w + 6 && o.ay >= r.y - 6 && o.ay <= r.y + r.h + 6) cost += 400;
        });
        for (const [a, b] of leaders) if (segmentsCross(anchor, c, a, b)) cost += 120;
        for (const q of placed) if (crossesRect(anchor, c, q)) cost += 200;
        if (cost < bestCost) {
          bestCost = cost;
          best = r;
        }
      }
    }
    put(i, best ?? { x: Math.min(W - p.w - MARGIN, p.box.x + p.box.w + 10), y: Math.max(MARGIN, p.ay - p.h / 2), w: p.w, h: p.h }, false);
  }
  return result as LabelPlace[];
}

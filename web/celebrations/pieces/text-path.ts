// The inked points of a banner in writing order: column by column (columns `width` wide, by
// round(x / width)), down the even columns and up the odd ones.

export interface Point {
  x: number;
  y: number;
}

export function serpentine(points: readonly Point[], width: number): Point[] {
  const column = (p: Point): number => Math.round(p.x / width);
  return [...points].sort((a, b) => {
    const ca = column(a);
    const cb = column(b);
    if (ca !== cb) return ca - cb;
    return ca % 2 === 0 ? a.y - b.y || a.x - b.x : b.y - a.y || a.x - b.x;
  });
}

/** The points cut into n runs of equal length (the last ones one shorter when they do not share out). */
export function runs<T>(list: readonly T[], n: number): T[][] {
  const size = Math.ceil(list.length / n);
  return Array.from({ length: n }, (_, i) => list.slice(i * size, (i + 1) * size));
}

/** The points pressed together about x = centre when they spread wider than room (a wide font or a long text). */
export function fitWidth(points: readonly Point[], centre: number, room: number): Point[] {
  if (points.length === 0) return [];
  const xs = points.map((p) => p.x);
  const span = Math.max(...xs) - Math.min(...xs);
  if (span <= room) return [...points];
  const k = room / span;
  return points.map((p) => ({ x: centre + (p.x - centre) * k, y: p.y }));
}

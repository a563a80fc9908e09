// Colours for the outlined areas: neighbours differ in colour, and areas of one colour in hatching.
import { edgesOf, pointInPolygon, segmentDistance, segmentsCross, type Point } from './geometry';
import { HATCHES, MAP_COLOURS } from './map-palette';

export interface AreaColour {
  colour: number;
  hatch: number;
}

/** Closer than this (in fractions of the picture) to an edge of another area counts as touching it. */
const TOUCH = 0.02;

function near(corners: readonly Point[], other: readonly Point[]): boolean {
  const edges = edgesOf(other);
  return corners.some((p) => pointInPolygon(p[0], p[1], other) || edges.some(([a, b]) => segmentDistance(p, a, b) < TOUCH));
}

export function areNeighbours(a: readonly Point[], b: readonly Point[]): boolean {
  if (near(a, b) || near(b, a)) return true;
  const eb = edgesOf(b);
  return edgesOf(a).some(([p, q]) => eb.some(([r, s]) => segmentsCross(p, q, r, s)));
}

export function colourAreas(areas: readonly { pts: readonly Point[] }[]): AreaColour[] {
  const n = areas.length;
  const neighbours: number[][] = areas.map(() => []);
  for (let i = 0; i < n; i++) {
    for (let j = i + 1; j < n; j++) {
      if (areNeighbours(areas[i]!.pts, areas[j]!.pts)) {
        neighbours[i]!.push(j);
        neighbours[j]!.push(i);
      }
    }
  }
  // Most neighbours first; the sort keeps the list order among equals.
  const order = [...areas.keys()].sort((a, b) => neighbours[b]!.length - neighbours[a]!.length);
  const used = MAP_COLOURS.map(() => 0);
  const result: (AreaColour | undefined)[] = new Array(n);
  for (const i of order) {
    const around = MAP_COLOURS.map(() => 0);
    for (const j of neighbours[i]!) {
      const c = result[j];
      if (c) around[c.colour]! += 1;
    }
    const fewest = Math.min(...around);
    let best = -1;
    around.forEach((count, c) => {
      if (count === fewest && (best < 0 || used[c]! < used[best]!)) best = c;
    });
    result[i] = { colour: best, hatch: used[best]! % HATCHES.length };
    used[best]! += 1;
  }
  return result as AreaColour[];
}

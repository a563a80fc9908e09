import { describe, expect, test } from 'vitest';
import { areNeighbours, colourAreas } from '../../../../web/places/map/colour-areas';
import { nearestRectPoint, pointInPolygon, polygonCentroid, rectOverlap, segmentsCross, type Point } from '../../../../web/places/map/geometry';
import { placeLabels } from '../../../../web/places/map/label-placement';
import { mapAreas } from '../../../../web/places/map/map-areas';
import { HATCHES, MAP_COLOURS } from '../../../../web/places/map/map-palette';

const square = (x0: number, y0: number, x1: number, y1: number): Point[] => [[x0, y0], [x1, y0], [x1, y1], [x0, y1]];

describe('geometry', () => {
  test.each([
    ['crossing', [0, 0], [1, 1], [0, 1], [1, 0], true],
    ['an end on the other segment (touching)', [0, 0], [1, 0], [0.5, 0], [0.5, 1], false],
    ['collinear and overlapping', [0, 0], [1, 0], [0.5, 0], [2, 0], false],
    ['parallel', [0, 0], [1, 0], [0, 1], [1, 1], false],
    ['apart', [0, 0], [1, 1], [2, 0], [3, -1], false],
  ] as const)('segments %s', (_what, a, b, c, d, want) => {
    expect(segmentsCross(a, b, c, d)).toBe(want);
    expect(segmentsCross(c, d, a, b)).toBe(want);
  });

  test.each([
    [0.5, 0.5, true],
    [1.5, 0.5, false],
    [0.5, -0.1, false],
  ])('point (%f, %f) in the unit square: %s', (x, y, want) => {
    expect(pointInPolygon(x, y, square(0, 0, 1, 1))).toBe(want);
  });

  test('centroid of a square, of a triangle, and of a polygon without area', () => {
    expect(polygonCentroid(square(0, 0, 2, 2))).toEqual({ area: 4, cx: 1, cy: 1 });
    const t = polygonCentroid([[0, 0], [3, 0], [0, 3]]);
    expect([t.area, t.cx, t.cy]).toEqual([4.5, 1, 1]);
    expect(polygonCentroid([[0, 0], [1, 1], [2, 2]])).toEqual({ area: 0, cx: 1, cy: 1 });
  });

  test('rectangles: overlap area and the nearest point', () => {
    expect(rectOverlap({ x: 0, y: 0, w: 10, h: 10 }, { x: 5, y: 5, w: 10, h: 10 })).toBe(25);
    expect(rectOverlap({ x: 0, y: 0, w: 10, h: 10 }, { x: 10, y: 0, w: 10, h: 10 })).toBe(0);
    expect(nearestRectPoint({ x: 10, y: 10, w: 20, h: 10 }, 0, 15)).toEqual([10, 15]);
    expect(nearestRectPoint({ x: 10, y: 10, w: 20, h: 10 }, 40, 40)).toEqual([30, 20]);
    expect(nearestRectPoint({ x: 10, y: 10, w: 20, h: 10 }, 15, 15)).toEqual([15, 15]);
  });
});

describe('colouring', () => {
  test.each([
    ['touching at a corner', square(0, 0, 0.5, 0.5), square(0.5, 0.5, 1, 1), true],
    ['sharing an edge', square(0, 0, 0.5, 0.5), square(0.5, 0, 1, 0.5), true],
    ['0.01 apart', square(0, 0, 0.5, 0.5), square(0.51, 0, 1, 0.5), true],
    ['one inside the other', square(0, 0, 1, 1), square(0.4, 0.4, 0.6, 0.6), true],
    ['edges crossing, no corner inside', [[0.4, 0], [0.6, 0], [0.6, 1], [0.4, 1]] as Point[], [[0, 0.4], [1, 0.4], [1, 0.6], [0, 0.6]] as Point[], true],
    ['apart', square(0, 0, 0.3, 0.3), square(0.6, 0.6, 0.9, 0.9), false],
  ])('two areas %s: neighbours %s', (_what, a, b, touching) => {
    expect(areNeighbours(a, b)).toBe(touching);
    expect(areNeighbours(b, a)).toBe(touching);
    // Three copies of the second: touching ones never share the first's colour.
    const colours = colourAreas([{ pts: a }, { pts: b }, { pts: b }, { pts: b }]);
    if (touching) expect(colours.slice(1).some((c) => c.colour === colours[0]!.colour)).toBe(false);
  });

  test('nine mutually touching wedges use every colour once; the ninth takes colour 0 with the second hatch', () => {
    const wedges = Array.from({ length: 9 }, (_, i) => {
      const a0 = (i / 9) * 2 * Math.PI;
      const a1 = ((i + 1) / 9) * 2 * Math.PI;
      const pts: Point[] = [[0.5, 0.5], [0.5 + 0.4 * Math.cos(a0), 0.5 + 0.4 * Math.sin(a0)], [0.5 + 0.4 * Math.cos(a1), 0.5 + 0.4 * Math.sin(a1)]];
      return { pts };
    });
    const colours = colourAreas(wedges);
    expect(colours.map((c) => c.colour)).toEqual([0, 1, 2, 3, 4, 5, 6, 7, 0]);
    expect(colours.map((c) => c.hatch)).toEqual([0, 0, 0, 0, 0, 0, 0, 0, 1]);
    expect(HATCHES[colours[8]!.hatch]).toEqual([-45, 12]);
    expect(MAP_COLOURS).toHaveLength(8);
  });

  test('an isolated area takes the least-used colour; most neighbours go first', () => {
    const colours = colourAreas([
      { pts: square(0.8, 0.8, 0.9, 0.9) },
      { pts: square(0, 0, 0.2, 0.2) },
      { pts: square(0.2, 0, 0.4, 0.2) },
      { pts: square(0.4, 0, 0.6, 0.2) },
    ]);
    // The middle square has two neighbours and is coloured first.
    expect(colours.map((c) => c.colour)).toEqual([3, 1, 0, 2]);
  });
});

describe('stored areas', () => {
  test('areas without three finite corner pairs are left out; a bad pinned label is absent', () => {
    const areas = mapAreas({
      mapAreas: [
        { loc: 'A', pts: [[0, 0], [1, 0], [1, 1]], lab: [0.1, 'x'] },
        { loc: 'B', pts: [[0, 0], [1, 0]] },
        { loc: 'C', pts: [[0, 0], [1, NaN], [1, 1]] },
        { loc: 'D', pts: 'nope' },
        null,
        { loc: 'E', pts: [[0, 0], [1, 0], [1, 1]], lab: [0.25, 0.5] },
      ] as never,
    });
    expect(areas.map((a) => [a.loc, a.lab])).toEqual([['A', null], ['E', [0.25, 0.5]]]);
    expect(mapAreas({ mapAreas: 'broken' as never })).toEqual([]);
  });
});

describe('label placement', () => {
  const W = 400;
  const H = 400;

  test('nothing is placed on a map without size', () => {
    expect(placeLabels([{ pts: square(0, 0, 10, 10), lab: null, w: 10, h: 10 }], 0, 400)).toBeNull();
  });

  test('a label that fits goes inside, near the centre', () => {
    const [p] = placeLabels([{ pts: square(100, 100, 300, 300), lab: null, w: 60, h: 20 }], W, H)!;
    expect(p!.inside).toBe(true);
    expect([p!.x + 30, p!.y + 10]).toEqual([200, 200]);
  });

  test.each([
    ['too narrow', square(100, 100, 168, 300)],
    ['too low', square(100, 100, 300, 135)],
  ])('an area %s gets an outside label beside it', (_what, pts) => {
    const [p] = placeLabels([{ pts, lab: null, w: 60, h: 20 }], W, H)!;
    expect(p!.inside).toBe(false);
    expect(rectOverlap({ x: p!.x, y: p!.y, w: 60, h: 20 }, { x: pts[0]![0], y: pts[0]![1], w: pts[2]![0] - pts[0]![0], h: pts[2]![1] - pts[0]![1] })).toBe(0);
  });

  // On a phone the zoom buttons cover the map's top right corner: a label never goes under them.
  test.each([
    ['an area under the buttons gets its label beside them', square(300, 0, 400, 60)],
    ['an area beside the buttons puts its label clear of them', square(240, 30, 300, 60)],
  ])('%s', (_what, pts) => {
    const buttons = { x: 290, y: 2, w: 108, h: 36 };
    const [p] = placeLabels([{ pts, lab: null, w: 60, h: 20 }], W, H, buttons)!;
    expect(rectOverlap({ x: p!.x, y: p!.y, w: 60, h: 20 }, buttons)).toBe(0);
  });

  test('equal costs keep the first candidate: right of the box, level with the anchor', () => {
    const [p] = placeLabels([{ pts: square(190, 190, 210, 210), lab: null, w: 40, h: 20 }], W, H)!;
    expect(p).toEqual({ x: 220, y: 190, inside: false, ax: 200, ay: 200 });
  });

  test('candidates off the 2 px margin are skipped; with none left the label goes beside the box', () => {
    const [p] = placeLabels([{ pts: square(0, 0, 10, 10), lab: null, w: 40, h: 20 }], W, H)!;
    expect(p!.x >= 2 && p!.y >= 2 && p!.x + 40 <= W - 2 && p!.y + 20 <= H - 2).toBe(true);
    const [q] = placeLabels([{ pts: square(0, 0, 10, 10), lab: null, w: 40, h: 20 }], 44, 30)!;
    expect(q).toEqual({ x: 2, y: 2, inside: false, ax: 5, ay: 5 });
  });

  test('an L-shaped area is anchored at the mean of its corners', () => {
    const L: Point[] = [[0, 0], [400, 0], [400, 40], [40, 40], [40, 400], [0, 400]];
    const [p] = placeLabels([{ pts: L, lab: null, w: 60, h: 20 }], W, H)!;
    expect([p!.ax, p!.ay]).toEqual([880 / 6, 880 / 6]);
  });

  test('a pinned label keeps its place; outside its area it keeps a leader', () => {
    const [inside, outside] = placeLabels(
      [
        { pts: square(0, 0, 200, 200), lab: [0.1, 0.1], w: 60, h: 20 },
        { pts: square(200, 200, 400, 400), lab: [0.99, 0.0], w: 60, h: 20 },
      ],
      W,
      H,
    )!;
    expect(inside).toMatchObject({ x: 40, y: 40, inside: true });
    expect(outside).toMatchObject({ x: 340, y: 0, inside: false });
  });

  test('labels of neighbouring areas do not overlap', () => {
    const inputs = [
      { pts: square(0, 0, 200, 200), lab: null, w: 80, h: 30 },
      { pts: square(200, 0, 400, 200), lab: null, w: 80, h: 30 },
      { pts: square(150, 200, 170, 220), lab: null, w: 80, h: 30 },
      { pts: square(175, 200, 195, 220), lab: null, w: 80, h: 30 },
    ];
    const placed = placeLabels(inputs, W, H)!;
    const rects = placed.map((p, i) => ({ x: p.x, y: p.y, w: inputs[i]!.w, h: inputs[i]!.h }));
    for (let i = 0; i < rects.length; i++) for (let j = i + 1; j < rects.length; j++) expect(rectOverlap(rects[i]!, rects[j]!)).toBe(0);
    expect(placed.map((p) => p.inside)).toEqual([true, true, false, false]);
  });
});

import { describe, expect, test } from 'vitest';
import { fittedWidth, limitZoom, zoomAbout, zoomTransform } from '../../../../web/places/map/map-zoom';

const W = 800;
const H = 400;

describe('map zoom', () => {
  test.each([
    ['in about the centre', { z: 1, tx: 0, ty: 0 }, 1.5, 400, 200, { z: 1.5, tx: -200, ty: -100 }],
    ['in about the top-left corner', { z: 1, tx: 0, ty: 0 }, 2, 0, 0, { z: 2, tx: 0, ty: 0 }],
    ['held to 8', { z: 6, tx: -100, ty: -100 }, 2, 0, 0, { z: 8, tx: -133.33333333333334, ty: -133.33333333333334 }],
    ['out below 1 goes back to the whole map', { z: 1.2, tx: -50, ty: -40 }, 0.5, 400, 200, { z: 1, tx: 0, ty: 0 }],
    ['the pan held to the far edge', { z: 2, tx: -800, ty: -400 }, 1 / 1.5, 0, 0, { z: 4 / 3, tx: -266.66666666666663, ty: -133.33333333333331 }],
  ])('zoom %s', (_what, from, f, px, py, want) => {
    const got = zoomAbout(from, f, px, py, W, H);
    expect(got.z).toBeCloseTo(want.z);
    expect(got.tx).toBeCloseTo(want.tx);
    expect(got.ty).toBeCloseTo(want.ty);
  });

  test('the offset stays within the map at every scale', () => {
    expect(limitZoom({ z: 2, tx: 50, ty: -1000 }, W, H)).toEqual({ z: 2, tx: 0, ty: -400 });
    expect(limitZoom({ z: 0.5, tx: -10, ty: 0 }, W, H)).toEqual({ z: 1, tx: 0, ty: 0 });
    expect(zoomTransform({ z: 2, tx: -5, ty: -6 })).toBe('translate(-5px, -6px) scale(2)');
  });

  test.each([
    ['m = top + 90', 900, 200, 2, (900 - 290) * 2],
    ['m held to 150', 900, 10, 2, (900 - 150) * 2],
    ['m held to 700; never below 280', 800, 1000, 2, 280],
    ['the ratio to 4 decimals', 2000, 110, 1 / 3, (2000 - 200) * 0.3333],
  ])('fitted width: %s', (_what, windowHeight, top, ratio, want) => {
    expect(fittedWidth(windowHeight, top, ratio)).toBeCloseTo(want, 6);
  });
});

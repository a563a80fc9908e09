import { describe, expect, test } from 'vitest';
import { CELEBRATIONS } from '../../../web/celebrations/catalogue/celebrations';
import { DRAWN_SCENES, DRAWN_SCENE_MS } from '../../../web/celebrations/scenes/drawn-scenes';
import { hatchLayout } from '../../../web/celebrations/scenes/hatch';
import { collieLayout } from '../../../web/celebrations/scenes/collie';
import { wobbleAfterLanding } from '../../../web/celebrations/scenes/sheep';
import { goatRoofPose } from '../../../web/celebrations/scenes/goat-roof';
import { frogPose } from '../../../web/celebrations/scenes/rodeo';
import { PUFFS } from '../../../web/celebrations/scenes/shear';
import { PINS } from '../../../web/celebrations/scenes/bowling';
import { fitWidth, runs, serpentine } from '../../../web/celebrations/pieces/text-path';

// The drawn scenes' registry and the pure parts of their timelines and layouts.
describe('the drawn scenes', () => {
  test('every drawn scene is a catalogue row and has a duration of its own', () => {
    const keys = new Set(CELEBRATIONS.map((row) => row.key));
    for (const key of Object.keys(DRAWN_SCENES)) {
      expect(keys.has(key)).toBe(true);
      expect(DRAWN_SCENE_MS[key]).toBeGreaterThanOrEqual(6800);
      expect(DRAWN_SCENE_MS[key]).toBeLessThanOrEqual(7800);
    }
    expect(Object.keys(DRAWN_SCENE_MS)).toEqual(Object.keys(DRAWN_SCENES));
  });
});

describe('layouts', () => {
  test('hatch: seven eggs 48.6 apart for HOORAY!, eight 42.5 apart for a long text, centred on 200', () => {
    const seven = hatchLayout('HOORAY!');
    expect(seven.letters).toEqual(['H', 'O', 'O', 'R', 'A', 'Y', '!']);
    expect(seven.gap).toBeCloseTo(48.57, 2);
    expect(seven.xs[3]).toBe(200);
    const long = hatchLayout('ABCDEFGHIJKLMNO');
    expect(long.letters.join('')).toBe('ABCDEFGH');
    expect(long.gap).toBe(42.5);
    expect((long.xs[0]! + long.xs[7]!) / 2).toBe(200);
    expect(hatchLayout('AB').gap).toBe(52);
  });

  test('collie: WELL DONE! takes widths 42, 30, 30, 30, 14, 30, 30, 30, 30, 14 from x 60', () => {
    const line = collieLayout('WELL DONE!');
    expect(line.map((l) => l.width)).toEqual([42, 30, 30, 30, 14, 30, 30, 30, 30, 14]);
    expect(line[0]!.x - 21).toBe(60);
    expect(line[9]!.x + 7).toBe(340);
  });

  test('shear: sixteen puffs on the ellipse of 34 by 22; bowling: the six standing bales', () => {
    expect(PUFFS).toHaveLength(16);
    for (const p of PUFFS) expect((p.x / 34) ** 2 + (p.y / 22) ** 2).toBeCloseTo(1, 9);
    expect(PINS).toEqual([[290, 268], [314, 266], [318, 270], [338, 264], [342, 268], [346, 272]]);
  });

  test('text points in writing order: columns left to right, down the even ones and up the odd ones', () => {
    const pts = [{ x: 9, y: 5 }, { x: 0, y: 9 }, { x: 9, y: 1 }, { x: 0, y: 1 }, { x: 18, y: 3 }];
    expect(serpentine(pts, 9)).toEqual([{ x: 0, y: 1 }, { x: 0, y: 9 }, { x: 9, y: 5 }, { x: 9, y: 1 }, { x: 18, y: 3 }]);
    expect(runs([1, 2, 3, 4, 5, 6, 7], 3)).toEqual([[1, 2, 3], [4, 5, 6], [7]]);
    expect(fitWidth([{ x: 0, y: 1 }, { x: 400, y: 2 }], 200, 200)).toEqual([{ x: 100, y: 1 }, { x: 300, y: 2 }]);
    expect(fitWidth([{ x: 150, y: 1 }, { x: 250, y: 2 }], 200, 200)).toEqual([{ x: 150, y: 1 }, { x: 250, y: 2 }]);
  });
});

describe('timelines', () => {
  test('sheep: the pile wobble never exceeds 9 whatever the landings add', () => {
    let w = 0;
    for (let i = 0; i < 4; i++) w = wobbleAfterLanding(w, i);
    expect(w).toBe(9);
    expect(wobbleAfterLanding(0, 0)).toBe(4);
  });

  test('goat on the roof: on the ground, at the peak while dancing, beside the barn after the drop', () => {
    expect(goatRoofPose(0)).toMatchObject({ y: 262 });
    expect(goatRoofPose(3000)).toMatchObject({ x: 200, rot: 0 });
    expect(goatRoofPose(2800).face).toBe(-1);
    expect(goatRoofPose(5650)).toMatchObject({ x: 318, rot: 0 });
  });

  test('rodeo: the frog rides until 4200, is highest half way through the throw, and is back on at 5400', () => {
    expect(frogPose(4100, 5).rot).toBe(5);
    expect(frogPose(4800, 0).y).toBeCloseTo(frogPose(4100, 0).y - 140 + Math.abs(Math.sin(4100 / 110)) * 10, 6);
    expect(frogPose(5400, 0)).toEqual(frogPose(6000, 0));
  });
});

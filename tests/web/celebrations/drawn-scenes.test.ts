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
import { FIRST_HIT, weaselX } from '../../../web/celebrations/scenes/egg-aim';
import { crestX, surface } from '../../../web/celebrations/scenes/surfer';
import { barY } from '../../../web/celebrations/scenes/lifter';
import { tileColour } from '../../../web/celebrations/scenes/disco';
import { pyramidSway, PYRAMID_PLACES } from '../../../web/celebrations/scenes/pyramid';
import { yogaWobble } from '../../../web/celebrations/scenes/yoga';
import { henHeight } from '../../../web/celebrations/scenes/trampoline';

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

describe('more timelines', () => {
  test('egg-cellent aim: yolk from the first hit at 2320; the weasel reaches 220 at 2700 and has fled by 4200', () => {
    expect(FIRST_HIT).toBe(2320);
    expect([weaselX(0), weaselX(2700), weaselX(2900), weaselX(4200)]).toEqual([-60, 220, 220, -80]);
  });

  test('pig surfer: the crest crosses from -40 to 440; the hump is 46 at the crest and gone 90 away', () => {
    expect([crestX(300), crestX(5200)]).toEqual([-40, 440]);
    const t = 2000;
    const c = crestX(t);
    expect(238 + 5 * Math.sin(t / 40 + c / 300) - surface(t, c)).toBeCloseTo(46, 9);
    expect(surface(t, c + 95)).toBeCloseTo(238 + 5 * Math.sin(t / 40 + (c + 95) / 300), 9);
  });

  test('weightlifter: the bar rises 15 % while he strains, reaches the chest by 3000 and is overhead at 3900', () => {
    expect(barY(2000) - barY(700)).toBeCloseTo(-0.15 * (barY(700) - barY(3000)), 6);
    expect(barY(3000)).toBe(barY(3300));
    expect(barY(3900)).toBeLessThan(barY(3300) - 50);
  });

  test('disco tiles step through six colours every 250 ms; pyramid and yoga sway die out on time; hens bounce higher', () => {
    expect(tileColour(0, 0)).toBe(tileColour(0, 1500));
    expect(tileColour(0, 0)).not.toBe(tileColour(0, 250));
    expect(Math.abs(pyramidSway(3500, PYRAMID_PLACES[5]![1]))).toBeGreaterThan(Math.abs(pyramidSway(3500, PYRAMID_PLACES[0]![1])));
    expect([pyramidSway(3100, 198), pyramidSway(4400, 198), yogaWobble(2500), yogaWobble(4200)]).toEqual([0, 0, 0, 0]);
    expect(henHeight(0, 350)).toBeCloseTo(30 + 60 * (350 / 4000), 6);
    expect(henHeight(2, 230 * 2 + 410 + 820 * 5)).toBeCloseTo(140, 6);
    expect(henHeight(1, 200)).toBe(0);
  });
});

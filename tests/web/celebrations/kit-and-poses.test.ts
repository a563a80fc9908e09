import { describe, expect, test } from 'vitest';
import { back, clamp, ease, elastic, inn, lerp, out, seg } from '../../../web/celebrations/kit/easing';
import { pick, rnd, setRandomSource } from '../../../web/celebrations/kit/random';
import { seededRandom } from '../../../web/shared/seeded-random';
import { HEART, STAR } from '../../../web/celebrations/kit/shapes';
import { layOut, letterPose } from '../../../web/celebrations/kit/words';
import { citySkyline } from '../../../web/celebrations/pieces/city-set';
import { cowPose } from '../../../web/celebrations/scenes/cow';
import { PIG_PHASES, pigEyeShut, pigOpacity, pigPose } from '../../../web/celebrations/scenes/pig-dive';
import { bunnyPose, starBrightness, starColour } from '../../../web/celebrations/scenes/rabbit-fireworks';
import { FIREWORK_KINDS, FIREWORK_LAUNCHES } from '../../../web/celebrations/scenes/firework-shells';

// The kit's maths and shapes, and the three built scenes' timelines at their beats.
describe('easing and interpolation', () => {
  test('the ends and the middle', () => {
    expect([seg(-5, 0, 10), seg(5, 0, 10), seg(50, 0, 10)]).toEqual([0, 0.5, 1]);
    expect([elastic(0), elastic(1), elastic(-1), elastic(2)]).toEqual([0, 1, 0, 1]);
    expect(ease(0.5)).toBe(0.5);
    expect([ease(0), ease(1), out(0), out(1), inn(0), inn(1), back(1)]).toEqual([0, 1, 0, 1, 0, 1, 1]);
    expect(back(0)).toBeCloseTo(0, 12);
    expect(Math.max(...[0.5, 0.7, 0.8, 0.9].map(back))).toBeGreaterThan(1);
    expect(Math.max(...[0.2, 0.3, 0.4].map(elastic))).toBeGreaterThan(1);
    expect([clamp(-1), clamp(2), clamp(5, 0, 10), lerp(2, 4, 1.5)]).toEqual([0, 1, 5, 5]);
    expect(out(0.5)).toBe(0.875);
    expect(inn(0.5)).toBe(0.125);
  });

  test('a seeded source repeats its draws; rnd and pick take from it', () => {
    const a = seededRandom(3);
    const b = seededRandom(3);
    const first = [a(), a(), a()];
    expect([b(), b(), b()]).toEqual(first);
    for (const v of first) expect(v >= 0 && v < 1).toBe(true);
    setRandomSource(() => 0.5);
    expect([rnd(2, 4), pick(['a', 'b', 'c', 'd'])]).toEqual([3, 'c']);
    setRandomSource();
  });
});

describe('shapes, banner layout and the skyline', () => {
  test('the star: ten corners, the first straight up, inner corners at 0.45 r', () => {
    const path = STAR(10);
    expect(path.startsWith('M0 -10 L')).toBe(true);
    expect(path.endsWith(' Z')).toBe(true);
    expect(path.match(/L/g)).toHaveLength(9);
    expect(path).toContain('L0 4.5');
  });

  test('the heart starts at its point and closes', () => {
    expect(HEART(20)).toBe('M0 6 C-2 2 -11 1 -10 -6 C-9 -12 -1 -12 0 -6 C1 -12 9 -12 10 -6 C11 1 2 2 0 6 Z');
  });

  test('letters are laid out centred on x, one unit apart', () => {
    // centres 5, 21, 37; the cursor ends at 43 (each letter's width + 1)
    expect(layOut([10, 20, 10], 200)).toEqual([183.5, 199.5, 215.5]);
  });

  test.each([
    // t, letter k, shown, the fall left, the tilt
    [0, 0, false, -70, -5],
    [1, 0, true, -69.875, -4.99],
    [70, 1, false, -70, 5],
    [141, 2, true, -69.875, -4.99],
    [560, 0, true, 0, 0],
  ] as const)('a popping letter at %d ms, letter %d', (t, k, shown, dy, rot) => {
    const pose = letterPose(t, k, 70, 70, 5);
    expect(pose.shown).toBe(shown);
    expect(pose.dy).toBeCloseTo(dy, 2);
    expect(pose.rot).toBeCloseTo(rot, 2);
  });

  test('a settled letter bobs by at most 2.5 units', () => {
    for (let t = 631; t < 5000; t += 37) expect(Math.abs(letterPose(t, 1, 70, 70, 5).dy)).toBeLessThanOrEqual(2.5);
  });

  test('the skyline: one seed, one skyline; two seeds, two', () => {
    expect(citySkyline(210, 1)).toBe(citySkyline(210, 1));
    expect(citySkyline(222, 3)).not.toBe(citySkyline(222, 7));
    const first = /<rect x="0" y="(\d+)" width="(\d+)"/.exec(citySkyline(210, 1))!;
    // seed 1: state 58598 → draws 58598·9301+49297 mod 233280 …
    let state = 1 * 9301 + 49297;
    const draw = (): number => (state = (state * 9301 + 49297) % 233280) / 233280;
    const w = 34 + Math.floor(draw() * 40);
    const h = 50 + Math.floor(draw() * 110);
    expect([Number(first[1]), Number(first[2])]).toEqual([210 - h, w - 3]);
  });
});

describe('the cow at her beats', () => {
  test.each([
    [0, -70, 232, 0],
    [750, 6, null, 0],
    [1900, 82, 232, -18],
    [2500, 201, 42, 0],
    [3100, 320, 232, 0],
    [5250, 320, 232, 0],
  ] as const)('at %d ms she is at x %d', (t, x, y, rot) => {
    const pose = cowPose(t);
    expect(pose.x).toBeCloseTo(x, 0);
    if (y !== null) expect(pose.y).toBeCloseTo(y, 0);
    expect(pose.rot).toBeCloseTo(rot, 5);
  });

  test('the crouch keeps her feet down; the front leg waves from 3350 to 5600 only', () => {
    const crouch = cowPose(1899);
    expect(crouch.sy).toBeCloseTo(0.84, 2);
    expect(crouch.drop).toBeCloseTo(36 * 0.16, 1);
    expect(cowPose(3350 + 350).legs[3]).toBeCloseTo(-120, 5);
    expect(cowPose(5700).legs[3]).toBeCloseTo(0, 9);
    expect(cowPose(3200).legs[3]).toBeCloseTo(0, 9);
  });
});

describe('the pig at her beats', () => {
  test.each([
    [0, -60, 122, 0],
    [1299, 142, 122, 0],
    [1300, 142, 131.8, 0],
    [2950, 292, 246, 360],
    [3100, 292, 276, 0],
    [3225, 292, 296, 0],
    [4000, 292, 235, Math.sin(25) * 4],
  ] as const)('at %d ms she is at (%d, %d) turned %d', (V, x, y, rot) => {
    const pose = pigPose(V);
    expect(pose.x).toBeCloseTo(x, 0);
    expect(Math.abs(pose.y - y)).toBeLessThanOrEqual(2.5);
    const turn = (a: number): number => ((((a + 180) % 360) + 360) % 360) - 180;
    expect(turn(pose.rot)).toBeCloseTo(turn(rot), 1);
  });

  test('on the board she is squashed and the board dips 7°; in the air it springs back', () => {
    const onBoard = pigPose(1301);
    expect([onBoard.board, onBoard.sx, onBoard.sy, onBoard.legs]).toEqual([7, 1.12, 0.86, 0]);
    const inAir = pigPose(1300 + 850 * 0.72);
    expect([inAir.sx, inAir.sy, inAir.legs]).toEqual([0.94, 1.08, -18]);
    expect(inAir.board).toBe(0);
  });

  test('the somersault ends a little before the flight does; under the mud she is out of sight', () => {
    expect(pigPose(2150 + 800 / 1.15 + 1).rot).toBeCloseTo(360, 3);
    expect(pigPose(3400).y).toBeGreaterThan(250 + 20);
  });

  test('the eye shuts once in the hold, from 4500 to 4640; the container fades from 6600 to 7100', () => {
    const shut = [];
    for (let V = 4000; V < 7100; V += 10) if (pigEyeShut(V)) shut.push(V);
    expect([shut[0], shut.at(-1)]).toEqual([4500, 4630]);
    expect([pigOpacity(6600), pigOpacity(6850), pigOpacity(7100)]).toEqual([1, 0.5, 0]);
    expect(PIG_PHASES.end - 4700).toBe(2400);
  });

  test('the banner of nine letters: the last starts at 4560 and is settled at 5120', () => {
    expect(letterPose(4560 - 4000, 8, 70, 70, 4).shown).toBe(false);
    expect(letterPose(4561 - 4000, 8, 70, 70, 4).shown).toBe(true);
    expect(letterPose(5120 - 4000, 8, 70, 70, 4).dy).toBeCloseTo(0, 5);
  });
});

describe('the rabbit', () => {
  test('the shells and launches as told', () => {
    expect(Object.keys(FIREWORK_KINDS)).toEqual(['peony', 'chrys', 'willow', 'blue', 'crackle', 'pink']);
    expect(FIREWORK_LAUNCHES.map((l) => l.at)).toEqual([600, 1250, 1900, 2550, 3100, 3700, 3700, 3760]);
    expect(FIREWORK_KINDS.peony.life * 0.85).toBe(1275);
    expect(FIREWORK_KINDS.peony.life * 1.1).toBeCloseTo(1650, 6);
  });

  test('a star is white at birth and the kind colour from 180 ms', () => {
    expect(starColour('#ff4060', 0)).toBe('#ffffff');
    expect(starColour('#ff4060', 90)).toBe('#ffa0b0');
    expect(starColour('#ff4060', 180)).toBe('#ff4060');
    expect(starColour('#ff4060', 900)).toBe('#ff4060');
  });

  test('brightness falls from 1 to 0 and flickers after 60 % of life', () => {
    expect(starBrightness(0, 1000, 0)).toBe(1);
    expect(starBrightness(1000, 1000, 0)).toBe(0);
    expect(starBrightness(500, 1000, 3)).toBeCloseTo(1 - 0.5 ** 1.6, 6);
    const late = starBrightness(700, 1000, 0);
    expect(late).toBeCloseTo((1 - 0.7 ** 1.6) * (0.6 + 0.4 * Math.sin(700 / 40)), 6);
  });

  test('the bunny pops up, hops after a launch and grins from 4200', () => {
    expect(bunnyPose(0, -1e9).scale).toBeCloseTo(0, 12);
    expect(bunnyPose(450, -1e9).scale).toBe(1);
    const hop = bunnyPose(730, 600);
    expect(hop.hop).toBeCloseTo(9, 0);
    expect([bunnyPose(650, 600).sx, bunnyPose(650, 600).earsBack, bunnyPose(700, 600).sx]).toEqual([1.1, true, 1]);
    expect([bunnyPose(4199, 3760).grin, bunnyPose(4200, 3760).grin, bunnyPose(5000, 3760).eyes]).toEqual([false, true, 0.3]);
  });
});

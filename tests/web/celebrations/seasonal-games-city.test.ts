import { describe, expect, test } from 'vitest';
import { numeralAt, FIREWORKS } from '../../../web/celebrations/scenes/countdown';
import { PRESENT_DROPS, sleighAt } from '../../../web/celebrations/scenes/sleigh';
import { ballPose, BALL_RADII } from '../../../web/celebrations/scenes/snowman';
import { ringPlace, RING_BATS } from '../../../web/celebrations/scenes/bats';
import { cutsShown } from '../../../web/celebrations/scenes/pumpkin';
import { broomPath } from '../../../web/celebrations/scenes/witch-hen';
import { fanSize } from '../../../web/celebrations/scenes/turkey-strut';
import { boardTilt } from '../../../web/celebrations/scenes/pie';
import { bulbColour, BULB_COLOURS } from '../../../web/celebrations/scenes/lights';
import { hornOut } from '../../../web/celebrations/scenes/party-pig';
import { CLIP_MS, HURDLES, TAPE_MS as HURDLES_TAPE_MS, hurdlerHop, hurdlerX } from '../../../web/celebrations/scenes/fg-hurdles';
import { chickX } from '../../../web/celebrations/scenes/fg-sprint';
import { jumperPose } from '../../../web/celebrations/scenes/fg-high-jump';
import { pumpkinFlight } from '../../../web/celebrations/scenes/fg-put';
import { BLOCKS, MEDALS, climberAt } from '../../../web/celebrations/scenes/fg-podium';
import { depth } from '../../../web/celebrations/scenes/fg-synchro';
import { runnerX, TAPE_MS as RELAY_TAPE_MS } from '../../../web/celebrations/scenes/fg-relay';
import { stoneX } from '../../../web/celebrations/scenes/fg-curling';
import { tapeLabel } from '../../../web/celebrations/scenes/fg-long-jump';
import { citySkyline, mixColour } from '../../../web/celebrations/pieces/city-set';
import { tomatoAt, tomatoMoment } from '../../../web/celebrations/scenes/u-rooftop';
import { WINDOWS, windowLit } from '../../../web/celebrations/scenes/u-balcony';
import { bikeX } from '../../../web/celebrations/scenes/u-bike';
import { BEDS, bunnyX, sunflowerStart } from '../../../web/celebrations/scenes/u-community';
import { cityBeeAt, CITY_BEES } from '../../../web/celebrations/scenes/u-bees';
import { herbStart } from '../../../web/celebrations/scenes/u-window';
import { crosserAt } from '../../../web/celebrations/scenes/u-crosswalk';
import { lettuceStart, lightOn } from '../../../web/celebrations/scenes/u-vertical';

// The pure parts of the seasonal, Farm Games and city scenes' timelines and layouts.
describe('seasonal scenes', () => {
  test('countdown: no numeral before 600, "3" from 600, "2" from 1500, "1" from 2400, none from 3300', () => {
    expect([599, 600, 1499, 1500, 2399, 2400, 3299, 3300].map((t) => numeralAt(t)?.text ?? null)).toEqual([null, '3', '3', '2', '2', '1', '1', null]);
    // Each pops in over its first 300 ms and fades over its last 30 %.
    expect(numeralAt(600)!.scale).toBeCloseTo(0, 9);
    expect(numeralAt(900)!.scale).toBe(1);
    expect(numeralAt(1100)!.opacity).toBe(1);
    expect(numeralAt(1499)!.opacity).toBeLessThan(0.01);
    expect(FIREWORKS.map((f) => [f.at, f.x, f.y])).toEqual([[3300, 90, 70], [3800, 320, 60], [4300, 160, 40], [4900, 270, 90]]);
  });

  test('sleigh: four presents at 1200, 1800, 2400 and 3000; the team crosses from -260 to 480, 60 higher at mid-sky', () => {
    expect(PRESENT_DROPS).toEqual([1200, 1800, 2400, 3000]);
    expect(sleighAt(0).x).toBe(-260);
    expect(sleighAt(4600).x).toBe(480);
    expect(sleighAt(0).y - sleighAt(2300).y).toBeCloseTo(60, 9);
  });

  test('snowman: the balls start rolling at 200, 1500 and 2800, grow from 0.4, and stand stacked at 230', () => {
    expect(BALL_RADII).toEqual([34, 25, 18]);
    for (const [i, start] of [200, 1500, 2800].entries()) {
      expect(ballPose(i, start - 1).shown).toBe(false);
      expect(ballPose(i, start)).toMatchObject({ shown: true, x: 40, scale: 0.4 });
      expect(ballPose(i, start + 900)).toMatchObject({ x: 230, scale: 1 });
    }
    const stack = [0, 1, 2].map((i) => ballPose(i, 5000).y);
    expect(stack[0]).toBeGreaterThan(stack[1]!);
    expect(stack[1]).toBeGreaterThan(stack[2]!);
  });

  test('bats: seventy places on the oval ring round (200, 120), stretched 1.25 across and 0.8 up', () => {
    expect(RING_BATS).toBe(70);
    expect(ringPlace(0, 0, 80)).toEqual({ x: 300, y: 120 });
    const quarter = ringPlace(17.5, 0, 80);
    expect(quarter.x).toBeCloseTo(200, 9);
    expect(quarter.y).toBeCloseTo(184, 9);
  });

  test('pumpkin: the four cut-outs appear one by one as the wand goes round', () => {
    expect([1800, 2010, 2030, 2370, 2400, 2740, 2760, 3100, 3120].map(cutsShown)).toEqual([0, 0, 1, 1, 2, 2, 3, 3, 4]);
  });

  test('witch hen: in from the left, a loop round (170, 100), down to (140, 214)', () => {
    expect(broomPath(200)).toMatchObject({ x: -80 });
    expect(broomPath(200 + 0.35 * 3400)).toMatchObject({ x: 170, y: 150 });
    expect(broomPath(3600)).toEqual({ x: 140, y: 214, rot: 0 });
  });

  test('turkey fan, seesaw, Christmas bulbs and the party horn', () => {
    expect(fanSize(2400)).toBeCloseTo(0.4, 9);
    expect(fanSize(3200)).toBeCloseTo(1.15, 9);
    expect([boardTilt(1499), boardTilt(1640)]).toEqual([16, -16]);
    expect(bulbColour(0, 2599)).toBe('#555');
    expect(bulbColour(0, 2600)).toBe(BULB_COLOURS[0]);
    expect(bulbColour(0, 2860)).toBe(BULB_COLOURS[1]);
    expect(bulbColour(0, 2600 + 6 * 260)).toBe(BULB_COLOURS[0]);
    expect([hornOut(1199), hornOut(1450), hornOut(1700), hornOut(2450), hornOut(3450)]).toEqual([0, 1, 0, 1, 1]);
  });
});

describe('Farm Games scenes', () => {
  test('hurdles: the pig runs -70 to 360, clips the last hurdle at x 255 and reaches the tape at 335', () => {
    expect([hurdlerX(0), hurdlerX(4300)]).toEqual([-70, 360]);
    expect(hurdlerX(CLIP_MS)).toBeCloseTo(255, 9);
    expect(hurdlerX(HURDLES_TAPE_MS)).toBeCloseTo(335, 9);
    expect(hurdlerHop(HURDLES[0]!)).toBe(46);
    expect(hurdlerHop(HURDLES[2]!)).toBe(30);
    expect(hurdlerHop(150)).toBe(0);
  });

  test('sprint: the chick reaches mid-track at 2600 and is past the line at 3500', () => {
    expect(chickX(2600)).toBe(190);
    expect(chickX(3500)).toBe(370);
  });

  test('high jump: 150 high over the bar, on her back on landing, upright again by 3800', () => {
    expect(jumperPose(2000).y).toBeLessThan(jumperPose(1500).y - 100);
    expect(jumperPose(2500).rot).toBe(-180);
    expect(jumperPose(3800).rot).toBe(-360);
  });

  test('pumpkin put: it flies from 120 to 330 with two turns', () => {
    expect(pumpkinFlight(2100)).toMatchObject({ x: 120, rot: 0 });
    expect(pumpkinFlight(3300)).toMatchObject({ x: 330, rot: 720 });
  });

  test('podium: each animal lands on its block exactly 600 ms after its hop starts; the medals in their order', () => {
    const tops = [BLOCKS[2].h, BLOCKS[0].h, BLOCKS[1].h];
    for (const [i, start] of [300, 900, 1500].entries()) {
      const landed = climberAt(i, start + 600);
      expect(climberAt(i, start + 599).y).not.toBe(landed.y);
      expect(climberAt(i, start + 2000)).toEqual(landed);
      expect(272 - landed.y).toBeGreaterThan(tops[i]!);
    }
    expect(MEDALS.map((m) => [m.at, m.x, m.y, m.label])).toEqual([[2000, 287, 216, '3'], [2200, 129, 218, '2'], [2400, 211, 182, '1']]);
  });

  test('synchronized swimming: afloat until 2400, under from 2700, back up by 4200', () => {
    [0, 1, 1, 0].forEach((d, i) => expect(depth([2400, 2700, 3800, 4200][i]!)).toBeCloseTo(d, 9));
  });

  test('relay: each runner takes the baton in turn and the goat reaches the tape at x 318', () => {
    expect([runnerX(0, 1400), runnerX(1, 1200), runnerX(2, 2600)]).toEqual([120, 100, 210]);
    expect(runnerX(2, RELAY_TAPE_MS)).toBeCloseTo(318, 9);
  });

  test('curling: the stone glides from 62 and stops dead at 320 at 4200', () => {
    expect(stoneX(900)).toBe(62);
    expect(stoneX(4200)).toBe(320);
    expect(stoneX(4199) - stoneX(4198)).toBeLessThan(0.001);
  });

  test('long jump: the label is empty before 3200, counts up, and reads 9.9 ft! from 4000', () => {
    expect(tapeLabel(3199)).toBe('');
    expect(tapeLabel(3200)).toBe('0.0 ft!');
    expect(tapeLabel(4000)).toBe('9.9 ft!');
    expect(tapeLabel(6000)).toBe('9.9 ft!');
  });
});

describe('city scenes', () => {
  test('the four skylines are the same on every draw and differ from one another', () => {
    const skylines = [[222, 3], [214, 7], [250, 11], [196, 5]].map(([base, seed]) => citySkyline(base, seed));
    expect(citySkyline(222, 3)).toBe(skylines[0]);
    expect(new Set(skylines).size).toBe(4);
  });

  test('rooftop: the last tomato starts ripening at 3400 and is red at 3900', () => {
    expect(tomatoMoment(2, 2)).toBe(3400);
    expect(tomatoAt(2, 2, 2799).r).toBe(3);
    expect(tomatoAt(2, 2, 3400)).toEqual({ r: 7, colour: '#8fd16a' });
    expect(tomatoAt(2, 2, 3900).colour).toBe('#e24a3a');
    expect(mixColour('#000000', '#ffffff', 0.5)).toBe('#808080');
  });

  test('balcony: ten windows in grid order, lit at 3200, 3310, … 4190', () => {
    expect(WINDOWS).toHaveLength(10);
    expect(WINDOWS.slice(0, 4)).toEqual([[82, 46], [148, 46], [214, 46], [280, 46]]);
    expect(WINDOWS.slice(8)).toEqual([[82, 170], [280, 170]]);
    expect(windowLit(0, 3199)).toBe(false);
    expect(windowLit(0, 3200)).toBe(true);
    expect(windowLit(9, 4189)).toBe(false);
    expect(windowLit(9, 4190)).toBe(true);
  });

  test('bike: rides in to 190 by 2400, stands until 4200, and is gone by 6400', () => {
    expect([bikeX(0), bikeX(2400), bikeX(4200)]).toEqual([-90, 190, 190]);
    expect(bikeX(6400)).toBeGreaterThan(420);
  });

  test('community garden: the sunflower of the bed at x starts growing at (x − 20) / 325 × 4200 + 200', () => {
    expect(sunflowerStart(BEDS[0]!)).toBeCloseTo(846.15, 1);
    expect(sunflowerStart(BEDS[3]!)).toBeCloseTo(3947.7, 1);
    expect([bunnyX(0), bunnyX(4200)]).toEqual([20, 345]);
  });

  test('city bees: eight bees, each out of the hive for 3600 ms from 180 ms apart', () => {
    expect(CITY_BEES).toBe(8);
    expect(cityBeeAt(3, 540).out).toBe(false);
    expect(cityBeeAt(3, 600).out).toBe(true);
    expect(cityBeeAt(3, 540 + 3600).out).toBe(false);
  });

  test('window herbs every 200 ms from 300; crosswalk nearer as she crosses; shelves light at 400 + 600 k', () => {
    expect([herbStart(0), herbStart(7)]).toEqual([300, 1700]);
    expect(crosserAt(2000)).toEqual({ x: 60, y: 222, scale: 0.8 });
    expect(crosserAt(4600).scale).toBe(1.05);
    expect([0, 1, 2, 3].map(lightOn)).toEqual([400, 1000, 1600, 2200]);
    expect([lettuceStart(0, 0), lettuceStart(3, 4)]).toEqual([700, 2860]);
  });
});

import { afterEach, beforeEach, describe, expect, test } from 'vitest';
import { createAppClock, useAppClock } from '../../../web/core/clock';
import { CELEBRATIONS } from '../../../web/celebrations/catalogue/celebrations';
import { CELEB_SEASONS, ROTATION, SCENE_SEASON } from '../../../web/celebrations/catalogue/seasons';
import {
  celebDayNumber, currentFive, inWindow, isAvailable, isNewScene, nextRotation, offeredRows, rotationStep, sceneSeason, seasonEnds,
} from '../../../web/celebrations/catalogue/schedule';

// The catalogue and what is on offer on a day: the seasons' windows, the always-on scenes and the
// rotation of the everyday scenes, on a fixed clock.
const pinToday = (iso: string): void => {
  const t = Date.parse(iso);
  useAppClock(createAppClock({ deviceNow: () => t, monotonicNow: () => 0, storage: null }));
};
beforeEach(() => pinToday('2026-12-14T15:00:00Z'));
afterEach(() => pinToday(new Date().toISOString()));

const HALLOWEEN = ['pumpkin', 'ghostcow', 'bats', 'witchhen'];
const THANKSGIVING = ['tkdisguise', 'tkstrut', 'pie', 'leaves'];

describe('the catalogue', () => {
  test('63 scenes with unique keys; 24 seasonal, 37 in the rotation, pig and rabbit in neither', () => {
    const keys = CELEBRATIONS.map((r) => r.key);
    expect(keys).toHaveLength(63);
    expect(new Set(keys).size).toBe(63);
    expect(Object.keys(SCENE_SEASON)).toHaveLength(24);
    expect(ROTATION.order).toHaveLength(37);
    expect(new Set(ROTATION.order).size).toBe(37);
    const counted = Object.values(SCENE_SEASON).reduce<Record<string, number>>((n, s) => ({ ...n, [s]: (n[s] ?? 0) + 1 }), {});
    expect(counted).toEqual({ halloween: 4, fall: 1, thanksgiving: 4, christmas: 4, newyear: 2, farmgames: 9 });
    const always = keys.filter((k) => !SCENE_SEASON[k] && !ROTATION.order.includes(k));
    expect(always).toEqual(['pig', 'rabbit']);
    for (const row of CELEBRATIONS) expect(row.title && row.blurb && row.emoji).toBeTruthy();
    expect(CELEBRATIONS[2]).toEqual({ key: 'cow', emoji: '🐄', title: 'Cow Over the Moon', blurb: 'She leaps the crescent moon and the stars spell SUPER STAR!' });
    expect(Object.keys(CELEB_SEASONS)).toEqual(['halloween', 'fall', 'thanksgiving', 'christmas', 'newyear', 'farmgames']);
  });
});

describe('windows and seasons', () => {
  test.each([
    ['2026-10-15', ['10-01', '10-31'], true],
    ['2026-11-01', ['10-01', '10-31'], false],
    ['2026-12-31', ['12-27', '01-05'], true],
    ['2027-01-05', ['12-27', '01-05'], true],
    ['2027-01-06', ['12-27', '01-05'], false],
    ['2026-12-26', ['12-27', '01-05'], false],
    ['2026-11-16', ['2026-11-01', '2026-11-16'], true],
    ['2027-11-10', ['2026-11-01', '2026-11-16'], false],
  ] as const)('%s in %j: %s', (date, win, inside) => {
    expect(inWindow(date, win)).toBe(inside);
  });

  test.each([
    // date, the seasonal scenes on offer, and the end shown for the first of them
    ['2026-11-10', [...HALLOWEEN, 'scarecrow'], 'pumpkin', '2026-11-16'],
    ['2027-11-10', ['scarecrow'], 'scarecrow', '2027-11-30'],
    ['2026-11-20', ['scarecrow', ...THANKSGIVING], 'tkstrut', '2026-11-30'],
    ['2026-12-25', ['sleigh', 'snowman', 'present', 'lights'], 'lights', '2026-12-26'],
    ['2026-12-28', ['countdown', 'partypig'], 'countdown', '2027-01-05'],
    ['2027-01-03', ['countdown', 'partypig'], 'partypig', '2027-01-05'],
    ['2027-01-06', [], 'countdown', null],
    ['2027-08-01', ['fghurdles', 'fgsprint', 'fghighjump', 'fgput', 'fgpodium', 'fgsynchro', 'fgrelay', 'fgcurling', 'fglongjump'], 'fgrelay', '2027-08-31'],
    ['2027-06-01', [], 'fgrelay', null],
  ] as const)('on %s the seasonal scenes on offer are %j', (date, offered, key, end) => {
    expect(Object.keys(SCENE_SEASON).filter((k) => isAvailable(k, date)).sort()).toEqual([...offered].sort());
    expect(seasonEnds(key, date)).toBe(end);
  });

  test('sceneSeason: the key in season, null out of it, "" for a scene that is not seasonal', () => {
    expect(sceneSeason('pumpkin', '2026-10-31')).toBe('halloween');
    expect(sceneSeason('pumpkin', '2027-11-10')).toBeNull();
    expect(sceneSeason('cow', '2026-10-31')).toBe('');
    expect(sceneSeason('pig', '2026-10-31')).toBe('');
    expect(seasonEnds('cow', '2026-10-31')).toBeNull();
  });

  test('pig and rabbit are offered on every date of two years', () => {
    for (let d = celebDayNumber('2026-01-01'); d < celebDayNumber('2028-01-01'); d += 1) {
      const date = new Date(d * 86_400_000 + 43_200_000).toISOString().slice(0, 10);
      expect(isAvailable('pig', date) && isAvailable('rabbit', date)).toBe(true);
    }
  });
});

describe('the rotation', () => {
  test.each([
    // date, step, the five on offer, the new one, the next rotation
    ['2026-07-18', -1, ['hen', 'cow', 'tractor', 'sheep', 'barn'], null, null],
    ['2026-07-19', -1, ['hen', 'cow', 'tractor', 'sheep', 'barn'], null, '2026-11-16'],
    ['2026-11-15', -1, ['hen', 'cow', 'tractor', 'sheep', 'barn'], null, '2026-11-16'],
    ['2026-11-16', 0, ['cow', 'tractor', 'sheep', 'barn', 'goatroof'], 'goatroof', '2026-11-30'],
    ['2026-11-29', 0, ['cow', 'tractor', 'sheep', 'barn', 'goatroof'], 'goatroof', '2026-11-30'],
    ['2026-11-30', 1, ['tractor', 'sheep', 'barn', 'goatroof', 'eggaim'], 'eggaim', '2026-12-14'],
    ['2026-12-13', 1, ['tractor', 'sheep', 'barn', 'goatroof', 'eggaim'], 'eggaim', '2026-12-14'],
    ['2026-12-14', 2, ['sheep', 'barn', 'goatroof', 'eggaim', 'moonwalk'], 'moonwalk', '2026-12-28'],
    ['2028-01-24', 31, ['uwindow', 'ubalcony', 'uvertical', 'ucommunity', 'ubees'], 'ubees', null],
    ['2028-02-07', 32, ['ubalcony', 'uvertical', 'ucommunity', 'ubees', 'hen'], null, null],
    ['2028-04-03', 36, ['hen', 'cow', 'tractor', 'sheep', 'barn'], null, null],
  ] as const)('%s: step %d, on offer %j, new %s, next %s', (date, step, five, fresh, next) => {
    expect(rotationStep(date)).toBe(step);
    expect(currentFive(date)).toEqual(five);
    expect(ROTATION.order.filter((k) => isNewScene(k, date))).toEqual(fresh ? [fresh] : []);
    expect(nextRotation(date)).toBe(next);
    const everyday = ROTATION.order.filter((k) => isAvailable(k, date));
    expect(everyday.sort()).toEqual([...five].sort());
  });

  test('each step from 0 to 31 brings exactly one scene that was not on offer the step before', () => {
    for (let n = 0; n <= 31; n++) {
      const date = new Date((celebDayNumber('2026-11-16') + 14 * n) * 86_400_000 + 43_200_000).toISOString().slice(0, 10);
      const before = new Set(currentFive(new Date((celebDayNumber(date) - 1) * 86_400_000 + 43_200_000).toISOString().slice(0, 10)));
      const brought = currentFive(date).filter((k) => !before.has(k));
      expect(brought).toEqual([ROTATION.order[n + 5]]);
      expect(isNewScene(brought[0]!, date)).toBe(true);
    }
  });
});

describe('the offered list', () => {
  test('on 2026-11-20 the seasonal rows come first, then always and everyday rows in catalogue order', () => {
    expect(offeredRows('2026-11-20', () => true).map((r) => r.key)).toEqual([
      'scarecrow', 'tkdisguise', 'tkstrut', 'pie', 'leaves', 'pig', 'cow', 'tractor', 'sheep', 'barn', 'rabbit', 'goatroof',
    ]);
  });

  test('a scene not yet drawn is not offered', () => {
    const drawn = new Set(['pig', 'cow', 'rabbit']);
    expect(offeredRows('2026-11-30', (k) => drawn.has(k)).map((r) => r.key)).toEqual(['pig', 'rabbit']);
    expect(offeredRows('2026-11-15', (k) => drawn.has(k)).map((r) => r.key)).toEqual(['pig', 'cow', 'rabbit']);
  });
});

describe("the Settings tiles' tags", () => {
  test.each([
    ['pumpkin', '2026-11-10', '🎃 Halloween · until Nov 16'],
    ['countdown', '2026-12-28', '🎆 New Year · until Jan 5, 2027'],
    ['goatroof', '2026-11-20', 'NEW!'],
    ['cow', '2026-11-20', ''],
    ['pig', '2026-11-20', ''],
  ] as const)('%s on %s: "%s"', async (key, date, tag) => {
    pinToday(`${date}T15:00:00Z`);
    const { sceneTag } = await import('../../../web/celebrations/settings/celeb-card');
    expect(sceneTag(key, date)).toBe(tag);
  });
});

import { afterEach, beforeEach, describe, expect, test } from 'vitest';
import { createAppClock, useAppClock } from '../../../web/core/clock';
import { celebKit } from '../../../web/celebrations/kit/celeb-kit';
import { setRandomSource } from '../../../web/celebrations/kit/random';
import { seededRandom } from '../../../web/shared/seeded-random';
import { celebrate, enabledCelebs, pickScene, playCelebration, todaysCelebration } from '../../../web/celebrations/catalogue/celebrate';
import { setSceneOn } from '../../../web/celebrations/catalogue/device-choice';

// Choosing and playing on a fixed clock with seeded random: the biased pick, this device's choice,
// the record of the last one played and today's celebration.
function memoryStorage(): Storage {
  const m = new Map<string, string>();
  return {
    get length() { return m.size; },
    clear: () => m.clear(),
    getItem: (k) => m.get(k) ?? null,
    key: (i) => [...m.keys()][i] ?? null,
    removeItem: (k) => void m.delete(k),
    setItem: (k, v) => void m.set(k, String(v)),
  };
}
const g = globalThis as { localStorage?: Storage; document?: unknown };
const pin = (iso: string): void => {
  const t = Date.parse(iso);
  useAppClock(createAppClock({ deviceNow: () => t, monotonicNow: () => 0, storage: null }));
};
const played: string[] = [];
const prefs = (): Record<string, unknown> => JSON.parse(localStorage.getItem('wbq-device') ?? '{}');

beforeEach(() => {
  g.localStorage = memoryStorage();
  // No kids' home on screen: "Show it again" finds no heading.
  g.document = { querySelector: () => null, getElementById: () => null };
  played.length = 0;
  celebKit.scenes.clear();
  for (const key of ['pig', 'cow', 'rabbit', 'scarecrow', 'tkstrut', 'goatroof', 'tractor']) celebKit.scenes.set(key, () => void played.push(key));
  pin('2026-11-20T15:00:00Z');
  setRandomSource(seededRandom(7));
});
afterEach(() => {
  delete g.localStorage;
  delete g.document;
  setRandomSource();
  celebKit.scenes.clear();
  pin(new Date().toISOString());
});

describe('the biased pick', () => {
  test('with seasonal and new scenes: seasonal half the time, the new one 15 %, any 35 %', () => {
    setRandomSource(seededRandom(42));
    const enabled = ['scarecrow', 'tkstrut', 'pig', 'tractor', 'rabbit', 'goatroof'];
    const counts: Record<string, number> = {};
    const N = 20000;
    for (let i = 0; i < N; i++) {
      const key = pickScene(enabled, null, '2026-11-20')!;
      counts[key] = (counts[key] ?? 0) + 1;
    }
    // each seasonal: 0.5 / 2 + 0.35 / 6; the new goatroof: 0.15 + 0.35 / 6; the rest: 0.35 / 6
    const share = (k: string): number => (counts[k] ?? 0) / N;
    expect(share('scarecrow')).toBeCloseTo(0.25 + 0.35 / 6, 1);
    expect(share('goatroof')).toBeCloseTo(0.15 + 0.35 / 6, 1);
    expect(share('pig')).toBeCloseTo(0.35 / 6, 1);
    expect(Math.abs(share('goatroof') - 0.2083)).toBeLessThan(0.015);
    expect(Math.abs(share('pig') - 0.0583)).toBeLessThan(0.01);
  });

  test.each([
    [[], null, null],
    [['pig'], 'pig', 'pig'],
    [['pig', 'rabbit'], 'pig', 'rabbit'],
  ] as const)('enabled %j, last %s: %s', (enabled, last, picked) => {
    expect(pickScene(enabled, last, '2026-06-01')).toBe(picked);
  });

  test('no number is drawn for an empty list: without seasonal or new scenes one draw picks', () => {
    let draws = 0;
    setRandomSource(() => (draws++, 0.99));
    expect(pickScene(['pig', 'rabbit', 'cow'], null, '2026-06-01')).toBe('cow');
    expect(draws).toBe(1);
  });
});

describe('celebrate and the record of the last one', () => {
  test('plays one of the enabled scenes, records it for the person, and never the last one twice running', () => {
    const keys = new Set<string>();
    let last: string | null = null;
    for (let i = 0; i < 300; i++) {
      const key = celebrate('ann');
      expect(key).not.toBe(last);
      expect(played.at(-1)).toBe(key);
      expect(prefs().lastCeleb).toEqual({ k: key, at: '2026-11-20T15:00:00.000Z', pid: 'ann' });
      keys.add(key!);
      last = key;
    }
    expect([...keys].sort()).toEqual(enabledCelebs().sort());
  });

  test("this device's choice: switched-off scenes are never picked; with all off nothing plays and nothing is recorded", () => {
    for (const key of ['scarecrow', 'tkstrut', 'pig', 'tractor', 'goatroof']) setSceneOn(key, false);
    expect(enabledCelebs()).toEqual(['cow', 'rabbit']);
    for (let i = 0; i < 10; i++) expect(['cow', 'rabbit']).toContain(celebrate(null));
    setSceneOn('cow', false);
    setSceneOn('rabbit', false);
    const before = prefs().lastCeleb;
    played.length = 0;
    expect(celebrate('ann')).toBeNull();
    expect(played).toEqual([]);
    expect(prefs().lastCeleb).toEqual(before);
    setSceneOn('cow', true);
    expect(prefs().celebOff).toEqual(['scarecrow', 'tkstrut', 'pig', 'tractor', 'goatroof', 'rabbit']);
  });

  test('one enabled scene that was also the last plays again', () => {
    localStorage.setItem('wbq-device', JSON.stringify({ celebOff: ['scarecrow', 'tkstrut', 'pig', 'tractor', 'goatroof', 'cow'], lastCeleb: { k: 'rabbit', at: '2026-11-19T10:00:00Z', pid: null } }));
    expect(celebrate('ann')).toBe('rabbit');
  });

  test('an unknown key plays and records nothing; with record false nothing is recorded; a failing scene is swallowed', () => {
    playCelebration('nosuch');
    expect(prefs().lastCeleb).toBeUndefined();
    playCelebration('cow', false);
    expect(played).toEqual(['cow']);
    expect(prefs().lastCeleb).toBeUndefined();
    celebKit.scenes.set('pig', () => { throw new Error('no drawing'); });
    localStorage.setItem('wbq-device', JSON.stringify({ person: 'bo' }));
    expect(() => playCelebration('pig')).not.toThrow();
    expect(prefs().lastCeleb).toEqual({ k: 'pig', at: '2026-11-20T15:00:00.000Z', pid: 'bo' });
  });

  test.each([
    // the stored record, the person asked about, the answer
    [{ k: 'cow', at: '2026-11-20T01:00:00Z', pid: 'ann' }, 'ann', 'cow'],
    [{ k: 'cow', at: '2026-11-20T01:00:00Z', pid: 'ann' }, 'bo', null],
    [{ k: 'cow', at: '2026-11-20T01:00:00Z', pid: null }, 'bo', 'cow'],
    [{ k: 'cow', at: '2026-11-20T01:00:00Z', pid: 'ann' }, null, 'cow'],
    [{ k: 'cow', at: '2026-11-19T23:59:00Z', pid: 'ann' }, 'ann', null],
    [{ k: 'cow', at: 'garbage', pid: 'ann' }, 'ann', null],
    [{ k: 7, at: '2026-11-20T01:00:00Z' }, 'ann', null],
    ['not a record', 'ann', null],
  ] as const)('todaysCelebration with %j for %s: %s', (record, pid, key) => {
    localStorage.setItem('wbq-device', JSON.stringify({ lastCeleb: record }));
    expect(todaysCelebration(pid)).toBe(key);
  });
});

import { afterEach, describe, expect, test, vi } from 'vitest';
import { applyNewEvents, rebuildState } from '../../../web/core/log/rebuild-state';
import type { LogEvent } from '../../../web/core/log/event';
import type { NewRecord } from '../../../web/core/log/new-record';
import type { AppState } from '../../../web/core/state/app-state';
import { cleanupPlan, pictureCounts, dayCleanupPlan, sizeEstimate } from '../../../web/documents/pictures/cleanup-plan';
import { CLEANUP_KEY, dailyPhotoCleanup } from '../../../web/documents/pictures/daily-cleanup';
import { limitValue } from '../../../web/documents/pictures/photos-card';
import { ev } from '../core/support/events';

const TODAY = '2026-11-02';
const AT = '2026-01-01T00:00:00.000Z';
const day = (n: number) => new Date(Date.parse(`${TODAY}T12:00:00.000Z`) - n * 86_400_000).toISOString();

function farm(...more: LogEvent[]): AppState {
  return rebuildState([
    ev('device.set', { dev: 'pc', kind: 'pc' }, 'pc', AT),
    ev('unit.add', { uid: 'g1', kind: 'animal', species: 'goat', name: 'Daisy', status: 'active' }, 'pc', AT),
    ...more,
  ]);
}

const funPics = (n: number) => Array.from({ length: n }, (_, i) =>
  ev('unit.photo', { uid: 'g1', slot: 'fun', photo: `f${i}`, date: '2026-10-01' }, 'pc', day(100 - i)));
const kidPics = (n: number, daysOld: number) => Array.from({ length: n }, (_, i) =>
  ev('unit.photo', { uid: 'g1', slot: 'gallery', photo: `k${i}`, kid: true, date: day(daysOld).slice(0, 10) }, 'pc', day(daysOld)));
const removed = (state: AppState) => cleanupPlan(state, TODAY).remove.map((r) => r.id);

describe('the clean-up plan', () => {
  test.each([
    ['nothing special', [], ['f0', 'f1']],
    ['the oldest has ⭐ Keep', [ev('photo.keep', { photo: 'f0', keep: true }, 'pc', day(1))], ['f1']],
    ['the oldest is on the Farm pictures page', [ev('pic.add', { id: 'p', photo: 'f0', uids: ['g1'] }, 'pc', day(1))], ['f1']],
    ['the oldest is the head shot', [ev('unit.photo', { uid: 'g1', photo: 'f1' }, 'pc', day(1))], ['f0']],
    ['the fun limit is 0', [ev('farm.set', { photoKeep: { fun: 0 } }, 'pc', day(1))], []],
  ])('12 fun pictures with the limit 10, %s', (_name, extra, expected) => {
    expect(removed(farm(...funPics(12), ...extra))).toEqual(expected);
  });

  test('the current fun picture stays even among the oldest', () => {
    const state = farm(...funPics(12), ev('unit.photo', { uid: 'g1', slot: 'fun', photo: 'f0', date: TODAY }, 'pc', day(0)));
    expect(state.units.get('g1')!.funPhoto).toBe('f0');
    expect(removed(state)).toEqual(['f1', 'f2']);
  });

  test.each([
    [29, 200, []],
    [31, 200, ['k0']],
    [31, 50, []],
  ])('%i kids\' pictures %i days old, kept 100 days and at least 30', (n, age, expected) => {
    expect(removed(farm(ev('farm.set', { photoKeep: { otherDays: 100 } }, 'pc', AT), ...kidPics(n, age)))).toEqual(expected);
  });

  test.each([
    [91, 90, ['c1']],
    [89, 90, []],
    [91, 0, []],
  ])('a chore photo %i days old with choreDays %i', (age, limit, expected) => {
    const state = farm(ev('farm.set', { photoKeep: { choreDays: limit } }, 'pc', day(200)),
      ev('chore.done', { cid: 'c', date: day(age).slice(0, 10), photo: 'c1' }, 'pc', day(age)));
    expect(cleanupPlan(state, TODAY).thin).toEqual(expected);
  });

  test.each([[31, ['s-photo']], [29, []]])('a picture turned down %i days ago', (age, expected) => {
    const state = farm(ev('photo.submit', { id: 's', kind: 'tag', photo: 's-photo' }, 'pc', day(age + 1)),
      ev('photo.review', { id: 's', ok: false }, 'pc', day(age)));
    expect(cleanupPlan(state, TODAY).declined).toEqual(expected);
  });

  test('1,000 full pictures and 100 thinned ones are about 344 MB; from 1024 MB on, GB', () => {
    expect(sizeEstimate({ records: 1000, fun: 0, kid: 0, chore: 0, choreThin: 100, total: 1100 })).toBe('344 MB');
    expect(sizeEstimate({ records: 3000, fun: 0, kid: 0, chore: 0, choreThin: 0, total: 3000 })).toBe('1.0 GB');
  });

  test('the counts sort pictures by kind', () => {
    const state = farm(...funPics(2), ...kidPics(3, 10), ev('unit.photo', { uid: 'g1', photo: 'h' }, 'pc', day(1)),
      ev('chore.done', { cid: 'c', date: day(100).slice(0, 10), photo: 'c1' }, 'pc', day(100)),
      ev('chore.done', { cid: 'd', date: day(100).slice(0, 10), photo: 'c2' }, 'pc', day(100)),
      ev('photo.cleanup', { thin: ['c2'] }, 'pc', day(1)));
    expect(pictureCounts(state)).toEqual({ records: 1, fun: 2, kid: 3, chore: 1, choreThin: 1, total: 8 });
  });

  test.each([
    ['a weight', ev('weight', { uid: 'g1', date: TODAY, kg: 40 }, 'pc', day(0)), true],
    ['a money entry', ev('money.set', { mid: 'm1', date: TODAY, kind: 'expense', category: 'feed', amount: 5 }, 'pc', day(0)), true],
    ['a fun picture', ev('unit.photo', { uid: 'g1', slot: 'fun', photo: 'f-new', date: TODAY }, 'pc', day(0)), false],
    ['a check-off with a photo', ev('chore.done', { cid: 'c', date: day(100).slice(0, 10), photo: 'c9' }, 'pc', day(0)), false],
  ])('the card\'s counts and plan after %s: kept as they were, or worked out again', (_name, save, kept) => {
    const state = farm(...funPics(12));
    const counts = pictureCounts(state);
    const plan = dayCleanupPlan(state, TODAY);
    applyNewEvents(state, [save]);
    expect(pictureCounts(state) === counts && dayCleanupPlan(state, TODAY) === plan).toBe(kept);
    expect([pictureCounts(state), dayCleanupPlan(state, TODAY)]).toEqual([pictureCounts(rebuildState(state.log)), cleanupPlan(state, TODAY)]);
  });

  test.each([['', 0], ['x', 0], ['-3', 0], ['2.6', 3], [' 12 ', 12]])('a typed limit %j reads %i', (text, n) => {
    expect(limitValue(text)).toBe(n);
  });
});

describe('the daily run', () => {
  afterEach(() => localStorage.clear());
  const store = new Map<string, string>();
  vi.stubGlobal('localStorage', {
    getItem: (k: string) => store.get(k) ?? null, setItem: (k: string, v: string) => void store.set(k, v),
    removeItem: (k: string) => void store.delete(k), clear: () => store.clear(),
  });

  const deps = (state: AppState, parent = true) => {
    const batches: NewRecord[][] = [];
    return { batches, deps: { parentMode: () => parent, today: () => TODAY, state: () => state, append: async (...r: NewRecord[]) => void batches.push(r) } };
  };

  test('one batch of the clean-up and the deletes; a second automatic run the same day does nothing; a forced one runs', async () => {
    const state = farm(...funPics(12), ev('photo.submit', { id: 's', kind: 'tag', photo: 'sp' }, 'pc', day(40)), ev('photo.review', { id: 's', ok: false }, 'pc', day(35)));
    const run = deps(state);
    expect(await dailyPhotoCleanup(false, run.deps)).toBe(3);
    expect(run.batches).toEqual([[
      { kind: 'photo.cleanup', data: { remove: [{ uid: 'g1', id: 'f0' }, { uid: 'g1', id: 'f1' }], thin: [] } },
      { kind: 'photo.delete', data: { photo: 'sp', by: null, why: 'turned down 30+ days ago' } },
    ]]);
    expect(localStorage.getItem(CLEANUP_KEY)).toBe(TODAY);
    expect(await dailyPhotoCleanup(false, run.deps)).toBe(0);
    expect(await dailyPhotoCleanup(true, run.deps)).toBe(3);
    expect(run.batches).toHaveLength(2);
  });

  test('off a parent device, or with nothing to do, nothing is written', async () => {
    const child = deps(farm(...funPics(12)), false);
    expect(await dailyPhotoCleanup(true, child.deps)).toBe(0);
    const empty = deps(farm(...funPics(3)));
    expect(await dailyPhotoCleanup(true, empty.deps)).toBe(0);
    expect([...child.batches, ...empty.batches]).toEqual([]);
  });

  test('replaying the clean-up takes the pictures off the animal and marks them gone', () => {
    const state = farm(...funPics(12), ev('photo.cleanup', { remove: [{ uid: 'g1', id: 'f0' }] }, 'pc', day(0)));
    expect(state.photoGone.has('f0')).toBe(true);
    expect(state.units.get('g1')!.funPhotos!.map((p) => p.id)).not.toContain('f0');
    expect(removed(state)).toEqual(['f1']);
  });
});

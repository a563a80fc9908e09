// Events from other copies: later than everything applied they are applied in place (no rebuild);
// an earlier one, or a void, rebuilds, and either way the state equals a replay of the whole log.
import { afterEach, beforeEach, expect, test, vi } from 'vitest';
import { dropMemoryStorage, useMemoryStorage } from '../sync/memory-storage';
import { rebuildState } from '../../../web/core/log/rebuild-state';
import * as records from '../../../web/core/store/records';
import { useAppClock } from '../../../web/core/clock';

beforeEach(async () => {
  useMemoryStorage();
  vi.stubGlobal('navigator', { onLine: true, userAgent: 'Node' });
  localStorage.setItem('barnlow-log', [
    { id: 'a1', at: '2026-05-01T08:00:00.000Z', dev: 'wA', kind: 'unit.add', data: { uid: 'g1', species: 'goat', sex: 'F', name: 'Hazel' } },
    { id: 'a2', at: '2026-05-02T08:00:00.000Z', dev: 'wA', kind: 'unit.add', data: { uid: 'g2', species: 'goat', sex: 'F', name: 'Fern' } },
  ].map((e) => JSON.stringify(e) + '\n').join(''));
  await records.loadRecords();
});

afterEach(() => {
  vi.unstubAllGlobals();
  dropMemoryStorage();
});

const sameAsReplay = () => {
  const again = rebuildState(records.appState.log);
  expect([...records.appState.units.keys()].sort()).toEqual([...again.units.keys()].sort());
  expect(records.appState.log.map((e) => e.id)).toEqual(again.log.map((e) => e.id));
};

test.each([
  ['later than everything: applied in place', '2026-05-03T08:00:00.000Z', true],
  ['before an event already applied: rebuilt', '2026-04-30T08:00:00.000Z', false],
])('%s', async (_name, at, inPlace) => {
  const before = records.appState;
  const n = await records.mergeEvents([{ id: 'b1', at, dev: 'wB', kind: 'unit.add', data: { uid: 'g3', species: 'goat', sex: 'M', name: 'Oak' } }]);
  expect(n).toBe(1);
  expect(records.appState === before).toBe(inPlace);
  expect(records.appState.units.get('g3')?.name).toBe('Oak');
  sameAsReplay();
});

test('a later void rebuilds, so what it voids is gone', async () => {
  const before = records.appState;
  await records.mergeEvents([{ id: 'b2', at: '2026-05-04T08:00:00.000Z', dev: 'wA', kind: 'rec.void', data: { id: 'a2' } }]);
  expect(records.appState).not.toBe(before);
  sameAsReplay();
});

const goat = (id: string, at: string, uid: string) => ({ id, at, dev: 'wB', kind: 'unit.add', data: { uid, species: 'goat', sex: 'F', name: uid } });

test('merges held together rebuild once at the end, however many pages arrive out of order', async () => {
  const states = new Set<unknown>();
  const merged: string[][] = [];
  records.onMerged((events) => merged.push(events.map((e) => e.id)));
  merged.length = 0;
  let during = 0;
  const got = await records.mergingAsOne(async () => {
    let n = 0;
    // In order first: applied in place at once.
    n += await records.mergeEvents([goat('c0', '2026-05-05T08:00:00.000Z', 'g-c0')]);
    expect(records.appState.units.has('g-c0')).toBe(true);
    const held = records.appState;
    // Three pages, each landing before events already applied, and a void: none of them applied yet.
    n += await records.mergeEvents([goat('c1', '2026-04-01T08:00:00.000Z', 'g-c1')]);
    n += await records.mergeEvents([goat('c2', '2026-04-02T08:00:00.000Z', 'g-c2'), goat('c1', '2026-04-01T08:00:00.000Z', 'g-c1')]);
    n += await records.mergeEvents([{ id: 'c3', at: '2026-05-06T08:00:00.000Z', dev: 'wB', kind: 'rec.void', data: { id: 'a2' } }]);
    n += await records.mergeEvents([goat('c4', '2026-05-07T08:00:00.000Z', 'g-c4')]);
    states.add(records.appState);
    expect(records.appState).toBe(held);
    expect(records.appState.units.has('g-c1')).toBe(false);
    during = merged.length;
    return n;
  });
  // c1 came twice and counts once.
  expect(got).toBe(5);
  expect(during).toBe(1);
  expect(merged).toEqual([['c0'], ['c1', 'c2', 'c3', 'c4']]);
  expect(states.has(records.appState)).toBe(false);
  for (const uid of ['g-c0', 'g-c1', 'g-c2', 'g-c4']) expect(records.appState.units.has(uid)).toBe(true);
  sameAsReplay();
  // The stored file holds each arrival once, and a reload gives the same farm.
  const ids = records.appState.log.map((e) => e.id).sort();
  await records.loadRecords();
  expect(records.appState.log.map((e) => e.id).sort()).toEqual(ids);
});

test('held merges are applied when the work fails part-way', async () => {
  await expect(
    records.mergingAsOne(async () => {
      await records.mergeEvents([goat('d1', '2026-04-01T08:00:00.000Z', 'g-d1')]);
      throw new Error('relay gone');
    }),
  ).rejects.toThrow('relay gone');
  expect(records.appState.units.has('g-d1')).toBe(true);
  sameAsReplay();
});

test.each([
  ['after everything applied: in place, its name holds', '2026-05-03T08:00:00.000Z', 'Our Farm', true],
  ["before another device's record (its clock ahead): rebuilt, the later name holds", '2026-06-01T08:00:05.000Z', 'Their Farm', false],
])("this device's save %s", async (_name, theirs, name, inPlace) => {
  const at = Date.parse('2026-06-01T08:00:00.000Z');
  useAppClock({ now: () => at, setServerTime: () => {}, onClockJump: () => {} });
  await records.mergeEvents([{ id: 'f1', at: theirs, dev: 'wB', kind: 'farm.set', data: { name: 'Their Farm' } }]);
  const before = records.appState;
  await records.appendEvents({ kind: 'farm.set', data: { name: 'Our Farm' } });
  expect(records.appState === before).toBe(inPlace);
  expect(records.appState.farm.name).toBe(name);
  sameAsReplay();
  expect(rebuildState(records.appState.log).farm.name).toBe(name);
});

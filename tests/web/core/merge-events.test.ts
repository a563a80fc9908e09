// Events from other copies: later than everything applied they are applied in place (no rebuild);
// an earlier one, or a void, rebuilds, and either way the state equals a replay of the whole log.
import { afterEach, beforeEach, expect, test, vi } from 'vitest';
import { dropMemoryStorage, useMemoryStorage } from '../sync/memory-storage';
import { rebuildState } from '../../../web/core/log/rebuild-state';
import * as records from '../../../web/core/store/records';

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

// Which pictures a device that keeps only its own person's pictures holds in full.
import { afterEach, beforeEach, expect, test, vi } from 'vitest';
import { rebuildState } from '../../../web/core/log/rebuild-state';
import type { LogEvent } from '../../../web/core/log/event';
import { setDevicePrefs } from '../../../web/core/store/device-prefs';
import { keptHere } from '../../../web/sync/photos/keeper';

let n = 0;
const ev = (kind: string, data: Record<string, unknown>): LogEvent => ({
  id: `e${++n}`,
  at: `2026-06-01T08:00:${String(n).padStart(2, '0')}.000Z`,
  dev: 'pc',
  kind,
  data,
});

const stored = new Map<string, string>();
beforeEach(() => {
  stored.clear();
  vi.stubGlobal('localStorage', {
    getItem: (k: string) => stored.get(k) ?? null,
    setItem: (k: string, v: string) => void stored.set(k, v),
    removeItem: (k: string) => void stored.delete(k),
  });
});
afterEach(() => vi.unstubAllGlobals());

const farm = () =>
  rebuildState([
    ev('farm.set', { mapPhoto: 'pMAP000000001' }),
    ev('unit.add', { uid: 'own', species: 'goat', sex: 'F', name: 'Hazel', owner: 'ann', photo: 'pOWN000000001', idPhoto: 'pOWNID0000001' }),
    ev('unit.add', { uid: 'act', species: 'goat', sex: 'F', name: 'Fern', photo: 'pACT000000001' }),
    ev('unit.add', { uid: 'sold', species: 'pig', sex: 'M', name: 'Oak', photo: 'pMON000000001' }),
    ev('unit.add', { uid: 'bo', species: 'goat', sex: 'F', name: 'Birch', owner: 'bo', photo: 'pBO0000000001' }),
    ev('activity.set', { aid: 'a1', pid: 'ann', date: '2026-05-01', hours: 2, category: 'showing', text: 'Fair', uid: 'act' }),
    ev('money.set', { mid: 'm1', pid: 'ann', uid: 'sold', date: '2026-05-02', amount: 40, kind: 'income', photo: 'pRCPT00000001' }),
    ev('money.set', { mid: 'm2', pid: 'bo', date: '2026-05-02', amount: 5, kind: 'expense', photo: 'pRCPTBO000001' }),
    ev('chore.done', { cid: 'c1', date: '2026-05-03', by: 'ann', photo: 'pDONE00000001' }),
    ev('chore.done', { cid: 'c1', date: '2026-05-04', by: 'bo', photo: 'pDONEBO000001' }),
  ]);

test('a device without a person keeps only the farm map', () => {
  expect([...keptHere(farm())]).toEqual(['pMAP000000001']);
});

test("a device of one person keeps the map, its animals' pictures, its check-off and money photos, not another's", () => {
  setDevicePrefs({ person: 'ann' });
  expect([...keptHere(farm())].sort()).toEqual([
    'pACT000000001', 'pDONE00000001', 'pMAP000000001', 'pMON000000001', 'pOWN000000001', 'pOWNID0000001', 'pRCPT00000001',
  ]);
});

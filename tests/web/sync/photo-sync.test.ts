// Which pictures the farm uses, which this device took, and how a full copy is made small enough for the relay.
import { expect, test } from 'vitest';
import { rebuildState } from '../../../web/core/log/rebuild-state';
import type { LogEvent } from '../../../web/core/log/event';
import { ownPictures, picturesInUse } from '../../../web/sync/photos/pictures-in-use';
import { RELAY_MAX_CHARS, shrinkForRelay } from '../../../web/sync/photos/photo-sync';

let n = 0;
const ev = (dev: string, kind: string, data: Record<string, unknown>): LogEvent => ({
  id: `e${++n}`,
  at: `2026-06-01T08:00:${String(n).padStart(2, '0')}.000Z`,
  dev,
  kind,
  data,
});

test('the pictures in use come from the farm records, deleted ones left out; own ones are those this device wrote', () => {
  const state = rebuildState([
    ev('pc', 'unit.add', { uid: 'g1', species: 'goat', sex: 'F', name: 'Hazel', photo: 'pAAAA11110001' }),
    ev('ph', 'unit.add', { uid: 'g2', species: 'goat', sex: 'F', name: 'Fern', photo: 'pBBBB22220002' }),
    ev('pc', 'unit.add', { uid: 'g3', species: 'goat', sex: 'F', name: 'Oak', photo: 'pCCCC33330003' }),
    ev('pc', 'photo.delete', { photo: 'pCCCC33330003', by: null }),
    ev('pc', 'unit.add', { uid: 'g4', species: 'goat', sex: 'F', name: 'pDDDD44440004' }),
  ]);
  const inUse = picturesInUse(state);
  expect([...inUse].sort()).toEqual(['pAAAA11110001', 'pBBBB22220002']);
  expect([...ownPictures(state, 'pc', inUse)]).toEqual(['pAAAA11110001']);
  expect([...ownPictures(state, 'ph', inUse)]).toEqual(['pBBBB22220002']);
});

test.each([
  ['small enough: sent as it is', 100, [], 100],
  ['too large: the 2560 px copy when it fits', RELAY_MAX_CHARS + 1, [2560], 1000],
  ['the 1600 px copy when 2560 px is still too large', RELAY_MAX_CHARS + 1, [2560, 1600], 900],
  ['neither fits: the unshrunk copy', RELAY_MAX_CHARS + 1, [2560, 1600], RELAY_MAX_CHARS + 1],
])('%s', async (_name, size, tried, sent) => {
  const sides: number[] = [];
  const shrink = async (_data: string, side: number) => {
    sides.push(side);
    const out = sent === RELAY_MAX_CHARS + 1 ? RELAY_MAX_CHARS + 5 : side === 2560 && tried.length === 2 ? RELAY_MAX_CHARS + 2 : sent;
    return 'data:image/jpeg;base64,' + 'a'.repeat(out);
  };
  const result = await shrinkForRelay('a'.repeat(size), shrink);
  expect(result.length).toBe(sent);
  expect(sides).toEqual(tried);
});

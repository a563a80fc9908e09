import { describe, expect, test } from 'vitest';
import type { LogEvent } from '../../../web/core/log/event';
import { idSignature, positionsWithIds } from '../../../web/core/log/id-signatures';
import { createIdMaker } from '../../../web/core/log/make-id';

const eventWith = (id: string): LogEvent => ({ id, at: '2026-01-01T00:00:00.000Z', dev: 'd', kind: 'note', data: {} });

describe('finding events by id through signatures', () => {
  test('every event with a wanted id is found, in order, whatever the id looks like; no other', () => {
    const ids = ['', 'a', 'ab', 'abc', 'abcd', 'x-abcd', 'é🐄', 'lu17zl6o-kid2c3-006f-3z93', 'lu17zl6o-kid2c3-006f-3z9', 'abcd', 'ABCD'];
    const events = ids.map(eventWith);
    const signatures = Uint16Array.from(ids, idSignature);
    expect(positionsWithIds(events, signatures, new Set(['abcd', '', 'é🐄', 'lu17zl6o-kid2c3-006f-3z93', 'not there']))).toEqual([0, 4, 6, 7, 9]);
    expect(positionsWithIds(events, signatures, new Set())).toEqual([]);
  });

  test("the program's own ids spread over most signatures, so a few hundred voids look up few events", () => {
    let seed = 1;
    const random = (): number => ((seed = Math.imul(seed, 48271) % 2147483647) & 0x7fffffff) / 2147483647;
    const makeId = createIdMaker({ now: () => 1_710_000_000_000 + seed, random });
    const signatures = new Set(Array.from({ length: 50_000 }, () => idSignature(makeId('pc7a1b2c'))));
    // Spread evenly, 50,000 ids take about 35,000 of the 65,536 signatures.
    expect(signatures.size).toBeGreaterThan(30_000);
  });
});

import fc from 'fast-check';
import { expect, test } from 'vitest';
import type { LogEvent } from '../../../web/core/log/event';
import { rebuildState } from '../../../web/core/log/rebuild-state';
import { KIND_HANDLERS } from '../../../web/core/records';
import { deepFreeze } from '../../../web/animals/species/deep-freeze';

// Every reducer case, fed random and ill-typed data aimed at seeded records.
const AT = '2026-11-02T10:00:00.000Z';
const seed = (kind: string, data: Record<string, unknown>, i: number): LogEvent => ({
  id: `s${i}`, at: AT, dev: 'pc', kind, data,
});
const SEED: LogEvent[] = [
  seed('device.set', { dev: 'pc', kind: 'pc' }, 0),
  seed('unit.add', { uid: 'u1', kind: 'animal', species: 'goat', sex: 'F', birth: '2024-03-01' }, 1),
  seed('unit.add', { uid: 'g1', kind: 'group', species: 'poultry', count: 12 }, 2),
  seed('breed', { bid: 'b1', dam: 'u1', date: '2026-06-01' }, 3),
  seed('treat', { tid: 't1', uid: 'u1', date: '2026-10-01', meat_days: 7 }, 4),
  seed('batch.start', { uid: 'g1', date: '2026-09-01' }, 5),
  seed('money.set', { mid: 'm1', date: '2026-10-01', kind: 'expense', amount: 3 }, 6),
  seed('chore.set', { cid: 'c1', title: 'Feed' }, 7),
  seed('person.set', { pid: 'p1', name: 'Sam' }, 8),
];

const ID = fc.constantFrom('u1', 'g1', 'b1', 't1', 'm1', 'c1', 'p1', 'new', '__proto__', '');
const FIELDS = [
  'uid', 'bid', 'tid', 'hid', 'mid', 'cid', 'pid', 'id', 'eid', 'gid', 'rid', 'key', 'dev', 'date', 'at', 'kind', 'status',
  'fields', 'count', 'kg', 'lb', 'amount', 'photo', 'photos', 'slot', 'note', 'text', 'removed', 'gone', 'alive', 'dead',
  'kids', 'sample', 'mites', 'meat_days', 'milk_hours', 'honey', 'outcome', 'species', 'data', 'v', 'by', 'edit', 'target',
];
const value: fc.Arbitrary<unknown> = fc.oneof(
  { arbitrary: ID, weight: 3 },
  { arbitrary: fc.constantFrom('2026-11-01', 'sold', 'died', 'active', -3, 0, 1.5, 1e308, NaN, true, false, null), weight: 3 },
  { arbitrary: fc.anything(), weight: 2 },
);
const randomEvent = fc.record({
  kind: fc.constantFrom(...KIND_HANDLERS.keys()),
  data: fc.dictionary(fc.constantFrom(...FIELDS), value, { maxKeys: 8 }),
  dev: fc.constantFrom('pc', 'phone', 'stranger'),
});


test('no reducer case throws or changes its frozen event data', () => {
  fc.assert(
    fc.property(fc.array(randomEvent, { maxLength: 20 }), (items) => {
      const state = rebuildState(SEED);
      items.forEach((item, i) => {
        const event = deepFreeze<LogEvent>({ id: `z${i}`, at: AT, ...item });
        const copy = structuredClone(event);
        state.log.push(event);
        expect(() => KIND_HANDLERS.get(event.kind)!(state, event.data, event)).not.toThrow();
        expect(event).toEqual(copy);
      });
      expect(Object.prototype).not.toHaveProperty('u1');
    }),
    { numRuns: 1000 },
  );
}, 60_000);

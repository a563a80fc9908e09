import fc from 'fast-check';
import type { LogEvent } from '../../../../web/core/log/event';

// Random and ill-typed record data aimed at a few seeded records, for properties over the reducers.
export const AT = '2026-11-02T10:00:00.000Z';
const seed = (kind: string, data: Record<string, unknown>, i: number): LogEvent => ({
  id: `s${i}`, at: AT, dev: 'pc', kind, data,
});
export const SEED: LogEvent[] = [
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

/** A record of one of the kinds with random fields, from the farm's PC, a phone or an unknown device. */
export function randomEvent(kinds: readonly string[]) {
  return fc.record({
    kind: fc.constantFrom(...kinds),
    data: fc.dictionary(fc.constantFrom(...FIELDS), value, { maxKeys: 8 }),
    dev: fc.constantFrom('pc', 'phone', 'stranger'),
  });
}

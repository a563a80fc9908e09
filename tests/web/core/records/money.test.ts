import { describe, expect, test } from 'vitest';
import { AFTER, DEVICES, T, atMin, ev, series, stateOf } from './support/fixture';

const flock = (count: number, status?: string) => [
  ['unit.add', { uid: 'fl', kind: 'group', count, birth: '2026-03-01', batch: { hatchery: 'Valley' } }],
  ...(status ? [['unit.status', { uid: 'fl', status }]] : []),
] as [string, Record<string, unknown>][];

describe('meat batches', () => {
  test.each([[12, 12, undefined, 'butchered'], [12, 20, undefined, 'butchered'], [12, 20, 'sold', 'sold'], [12, 5, undefined, 'active']])(
    'processing: %i birds, %i processed, status %s ends %s', (count, birds, status, expected) => {
      const s = stateOf(...series('pc', T, ...flock(count, status), ['batch.proc', { uid: 'fl', date: '2026-06-01', birds, liveKg: 30, hours: -1, where: 'processor' }]));
      const fl = s.units.get('fl')!;
      expect(fl.count).toBe(Math.max(0, count - birds));
      expect(fl.status).toBe(expected);
      if (expected === 'butchered') expect([fl.statusDate, fl.statusReason]).toEqual(['2026-06-01', 'processed']);
      const proc = fl.batch!.procs[0]!;
      expect([proc.id, proc.where, proc.birds, proc.liveKg, proc.hours]).toEqual([s.log.at(-1)!.id, 'processor', birds, 30, null]);
    });

  test('a batch starts once per group, from the group\'s own dates and count', () => {
    const s = stateOf(...series('pc', T,
      ['unit.add', { uid: 'g', kind: 'group', count: 25, birth: '2026-03-01' }],
      ['batch.start', { uid: 'g', hatchery: 'Valley', feedMode: 'ration' }],
      ['batch.start', { uid: 'g', hatchery: 'Other', started: 3 }],
      ['batch.set', { uid: 'g', doa: 2.4, trackUrl: 'HTTPS://ship.example/1', leftover: -3 }],
      ['unit.add', { uid: 'a' }], ['batch.start', { uid: 'a' }],
    ));
    const g = s.units.get('g')!;
    expect(g.purpose).toBe('meat');
    expect(g.batch).toMatchObject({ hatchery: 'Valley', arrived: '2026-03-01', hatched: '2026-03-01', started: 25, feedMode: 'ration', doa: 2, trackUrl: 'HTTPS://ship.example/1', leftover: 0 });
    expect(s.units.get('a')!.batch).toBeUndefined();
  });

  test('a birth date cleared by an edit gives way to the acquired date, and no hatch date', () => {
    const s = stateOf(...series('pc', T,
      ['unit.add', { uid: 'g', kind: 'group', count: 8, birth: '2026-03-01', acquired: '2026-03-10' }],
      ['unit.edit', { uid: 'g', fields: { birth: '' } }],
      ['batch.start', { uid: 'g' }],
    ));
    expect(s.units.get('g')!.batch).toMatchObject({ arrived: '2026-03-10', hatched: null });
  });
});

describe('processing days and processors', () => {
  test('a processing day is merged field by field', () => {
    const s = stateOf(...series('pc', T,
      ['procday.set', { id: 'd1', uid: 'fl', list: 'rabbit', ticks: ['ice', 'ice', 'knives'], adults: '2.6', youth: '', start: '07:00' }],
      ['procday.set', { id: 'd1', uid: 'fl', list: 'goats', note: 'n'.repeat(600), done: 1 }],
      ['procday.set', { id: 'd2' }],
    ));
    expect([...s.procDays.values()]).toEqual([{
      id: 'd1', uid: 'fl', date: '2026-05-01', list: 'rabbit', ticks: ['ice', 'knives'], start: '07:00', end: null, adults: 3, youth: null, note: 'n'.repeat(500), done: true,
    }]);
  });

  test('processors need a name; ratings held to 1..10; removing one clears its bookings', () => {
    const s = stateOf(...series('pc', T,
      ['unit.add', { uid: 'a' }], ['unit.add', { uid: 'b' }],
      ['processor.set', { id: 'p1', name: '  County Meats ', instr: { goat: 'Whole', sheep: '  ' }, ratings: [{ score: 0 }, { score: 'x' }, { score: 11 }, { score: 7.4 }] }],
      ['processor.set', { id: 'p2', name: '' }],
      ['unit.toproc', { uid: 'a', pid: 'p1', dropoff: '2026-06-01T07:30:00' }],
      ['unit.toproc', { uid: 'b', pid: 'p1' }],
    ));
    const p1 = s.processors.get('p1')!;
    expect([p1.name, p1.instr, p1.ratings.map((r) => r.score)]).toEqual(['County Meats', { goat: 'Whole' }, [1, 1, 10, 7]]);
    expect(s.processors.has('p2')).toBe(false);
    expect(s.units.get('a')!.toProc).toEqual({ pid: 'p1', dropoff: '2026-06-01T07:30' });
    const removed = stateOf(...s.log, ev('processor.set', { id: 'p1', removed: true }, 'pc', atMin(T, 10)));
    expect([removed.units.get('a')!.toProc, removed.units.get('b')!.toProc]).toEqual([null, null]);
  });
});

describe('money', () => {
  test('entries normalised and merged; removal deletes', () => {
    const s = stateOf(...series('pc', T,
      ['money.set', { mid: 'm1', date: '2026-05-01', amount: -25, kind: 'refund', category: 'processing / butcher', qty: 0, paidBy: 'uncle', photo: '' }],
      ['money.set', { mid: 'm2', amount: '12.5', kind: 'income', qty: '3', per: 'dozen' }],
      ['money.set', { mid: 'm2', note: 'eggs' }],
      ['money.set', { mid: 'm3', amount: 1 }], ['money.set', { mid: 'm3', removed: true }],
    ));
    expect(s.money.get('m1')).toEqual({
      mid: 'm1', pid: null, date: '2026-05-01', kind: 'expense', category: 'processing', amount: 25, uid: null, note: '',
      species: '', photo: null, qty: null, per: '', src: '', item: '', prj: '', paidBy: '',
    });
    expect(s.money.get('m2')).toMatchObject({ kind: 'income', amount: 12.5, qty: 3, per: 'dozen', note: 'eggs', category: 'other' });
    expect(s.money.has('m3')).toBe(false);
  });

  test('after the cut-off a helper keeps to sales, purchases, treatment costs and people\'s entries', () => {
    const s = stateOf(...DEVICES, ...series('pc', T,
      ['money.set', { mid: 'farm', amount: 50 }], ['money.set', { mid: 'youth', amount: 20, pid: 'kid1' }],
    ), ...series('h', AFTER,
      ['money.set', { mid: 'sale', src: 'sale', amount: 300, uid: 'g1' }],
      ['money.set', { mid: 'typed', amount: 9 }],
      ['money.set', { mid: 'farm', amount: 1 }], ['money.set', { mid: 'farm', removed: true }],
      ['money.set', { mid: 'youth', amount: 22 }],
    ));
    expect([...s.money.values()].map((m) => [m.mid, m.amount])).toEqual([['farm', 50], ['youth', 22], ['sale', 300]]);
  });

  test('price-list items: parent devices only, kind and own fixed at creation', () => {
    const s = stateOf(...DEVICES, ...series('pc', T,
      ['mitem.set', { id: 'eggs', title: 'Eggs', price: '5', cat: 'processing / butcher' }],
      ['mitem.set', { id: 'eggs', kind: 'expense', own: true, price: '', on: false }],
      ['mitem.set', { id: 'hay', kind: 'expense', own: 1, price: -4 }],
    ), ev('mitem.set', { id: 'kid', title: 'x' }, 'h', T));
    expect(s.moneyItems.get('eggs')).toEqual({ id: 'eggs', kind: 'income', group: 'farm', price: null, on: false, own: false, title: 'Eggs', cat: 'processing' });
    expect(s.moneyItems.get('hay')).toMatchObject({ kind: 'expense', own: true, price: 0 });
    expect(s.moneyItems.has('kid')).toBe(false);
  });
});

import { describe, expect, test } from 'vitest';
import { DEVICES, T, atMin, ev, series, stateOf } from './support/fixture';

describe('production entries', () => {
  test('milk needs a date and a pound figure of 0 or more; eggs take any slot as "" but am and pm', () => {
    const s = stateOf(...series('pc', T,
      ['milk', { date: '2026-05-01', amount: 3 }],
      ['milk', { date: '2026-05-01', lb: 0 }],
      ['milk', { date: '2026-05-01', lb: '' }],
      ['milk', { date: '2026-05-01', lb: -1 }],
      ['milk', { date: '2026-05-01', lb: 'lots' }],
      ['milk', { lb: 4 }],
      ['milk', { uid: 'herd', date: '2026-05-02', lb: 6.6, amount: 3, unit: 'L', slot: 'am', by: 'p1' }],
      ['eggs', { uid: 'fl', date: '2026-05-01', count: '12', slot: 'mid' }],
    ));
    expect(s.milk.map((m) => [m.lb, m.unit, m.slot, m.amount])).toEqual([[0, 'lb', '', 0], [0, 'lb', '', 0], [6.6, 'L', 'am', 3]]);
    expect(s.eggs).toEqual([{ uid: 'fl', date: '2026-05-01', count: 12, broken: 0, id: s.log[7]!.id, slot: '', by: null, cid: null }]);
  });

  test.each([
    ['9 mites, no sample size', { mites: 9 }, 300, 9, 3],
    ['7 mites of 250 bees', { mites: 7, sampled: 250 }, 250, 7, 2.8],
    ['a sample of 0', { mites: 6, sampled: 0 }, 300, 6, 2],
    ['a negative sample', { mites: 6, sampled: -20 }, 300, 6, 2],
    ['an unreadable sample', { mites: 6, sampled: 'half a cup' }, 300, 6, 2],
    ['a negative mite count', { mites: -4, sampled: 100 }, 100, 0, 0],
  ])('mite check: %s', (_name, data, sampled, mites, per100) => {
    const s = stateOf(ev('mite', { uid: 'hive', date: '2026-05-01', ...data }, 'pc', T));
    expect(s.mites[0]).toMatchObject({ method: 'alcohol', sampled, mites, per100 });
  });

  test('candling takes eggs out of the set, never below 0; inspections keep their details', () => {
    const s = stateOf(...series('pc', T,
      ['unit.add', { uid: 'set', kind: 'eggs', count: 3 }],
      ['dated', { uid: 'set', date: '2026-05-01', type: 'candle', d: { removed: 5 } }],
      ['dated', { uid: 'set', date: '2026-05-02', type: 'trim', d: { removed: 5 } }],
      ['inspect', { uid: 'hive', date: '2026-05-01', d: { queen: true } }],
    ));
    expect(s.units.get('set')!.count).toBe(0);
    expect(s.dated.map((d) => d.type)).toEqual(['candle', 'trim']);
    expect(s.inspections[0]).toMatchObject({ uid: 'hive', d: { queen: true } });
  });

  test('a hatch marks the egg set and makes the chick group only when something hatched', () => {
    const eggs = ev('unit.add', { uid: 'set', kind: 'eggs', species: 'poultry', subtype: 'layer', count: 12, source: { from: 'Valley' } }, 'pc', T);
    const none = stateOf(eggs, ev('hatch', { uid: 'set', date: '2026-05-21', hatched: 0, clear: 12, group: { uid: 'chicks' } }, 'pc', atMin(T, 1)));
    expect(none.units.get('set')).toMatchObject({ status: 'hatched', statusDate: '2026-05-21', statusNote: '0 hatched' });
    expect(none.dated).toEqual([{ uid: 'set', date: '2026-05-21', type: 'hatch', d: { hatched: 0, clear: 12 }, id: none.log[1]!.id }]);
    expect(none.units.has('chicks')).toBe(false);

    const some = stateOf(eggs, ev('hatch', { uid: 'set', date: '2026-05-21', hatched: 9, group: { uid: 'chicks', name: 'Spring chicks', count: 99 } }, 'pc', atMin(T, 1)));
    expect(some.units.get('chicks')).toMatchObject({
      kind: 'group', species: 'poultry', subtype: 'layer', birth: '2026-05-21', birthId: 'set', source: { from: 'Valley' }, count: 9, name: 'Spring chicks',
    });
  });

  test('the first snapshot of a month from a parent device is kept', () => {
    const s = stateOf(...DEVICES,
      ev('snapshot', { month: '2026-04', data: { eggs: 1 } }, 'h', T),
      ev('snapshot', { month: '2026-04', data: { eggs: 2 } }, 'pc', atMin(T, 1)),
      ev('snapshot', { month: '2026-04', data: { eggs: 3 } }, 'pc', atMin(T, 2)),
      ev('snapshot', { month: '2026-05' }, 'pc', atMin(T, 3)));
    expect([...s.snapshots]).toEqual([['2026-04', { eggs: 2 }]]);
  });
});

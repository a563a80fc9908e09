import { describe, expect, test } from 'vitest';
import { AFTER, BEFORE, DEVICES, T, atMin, ev, series, stateOf } from './support/fixture';

const doe = ['unit.add', { uid: 'doe', species: 'goat', sex: 'F' }] as const;
const breed = ['breed', { bid: 'b1', dam: 'doe', sire: 'buck', date: '2026-01-01' }] as const;
const birth = (extra: Record<string, unknown> = {}) => ['birth', {
  birthId: 'bi1', bid: 'b1', dam: 'doe', sire: 'buck', date: '2026-06-03', alive: -2, species: 'goat', seqKey: 'goat', seqUsed: 4,
  kids: [{ uid: 'k1', sex: 'F', name: 'Pip', tag: 'G5' }, { uid: 'k2', sex: 'M' }, { uid: 'doe', name: 'Not rebuilt' }, { name: 'no uid' }],
  group: { uid: 'litter', name: 'Spring kids', count: 3 },
  ...extra,
}] as [string, Record<string, unknown>];

describe('breedings and births', () => {
  test('a birth makes its kids and group once, delivers the breeding and advances the counter once', () => {
    const s = stateOf(...series('pc', T, [...doe], [...breed], ['breed.miss', { bid: 'b1', date: '2026-03-01' }],
      birth(), birth({ seqUsed: 40, kids: [{ uid: 'k9' }] }), ['breed.miss', { bid: 'b1', date: '2026-07-01' }]));
    const b = s.births.get('bi1')!;
    expect([b.kids, b.group, b.alive, b.dead, b.fixed]).toEqual([['k1', 'k2', 'doe'], 'litter', -2, 0, false]);
    expect(s.breedings.get('b1')).toMatchObject({ outcome: 'delivered', outcomeDate: '2026-06-03', birthId: 'bi1' });
    const k1 = s.units.get('k1')!;
    expect([k1.species, k1.birth, k1.sire, k1.dam, k1.birthId, k1.name, k1.tag]).toEqual(['goat', '2026-06-03', 'buck', 'doe', 'bi1', 'Pip', 'G5']);
    expect(s.units.get('litter')).toMatchObject({ kind: 'group', count: 3, birthId: 'bi1', birth: '2026-06-03' });
    expect(s.units.get('doe')!.name).toBe('');
    expect(s.units.has('k9')).toBe(false);
    expect(s.farm.nextSeq).toEqual({ goat: 5 });
  });

  test('birth.edit moves only the young still on the old date, and the outcome date', () => {
    const s = stateOf(...series('pc', T, [...doe], [...breed], birth(),
      ['unit.edit', { uid: 'k2', fields: { birth: '2026-06-02' } }],
      ['birth.edit', { birthId: 'bi1', date: '2026-06-05', alive: -2, dead: '1', note: null, extra: { runts: 1 } }]));
    expect([s.units.get('k1')!.birth, s.units.get('k2')!.birth, s.units.get('litter')!.birth]).toEqual(['2026-06-05', '2026-06-02', '2026-06-05']);
    expect(s.breedings.get('b1')!.outcomeDate).toBe('2026-06-05');
    expect(s.births.get('bi1')).toMatchObject({ date: '2026-06-05', alive: 0, dead: 1, note: '', extra: { runts: 1 }, fixed: true });
  });

  test('birth.edit from a helper device is ignored before and after the cut-off', () => {
    const base = [...DEVICES, ...series('pc', T, [...doe], birth())];
    for (const at of [BEFORE, AFTER]) {
      const s = stateOf(...base, ev('birth.edit', { birthId: 'bi1', date: '2026-06-09' }, 'h', at));
      expect(s.births.get('bi1')!.date).toBe('2026-06-03');
    }
  });

  test('a helper may correct its own breeding for 24 hours after the cut-off', () => {
    const own = ev('breed', { bid: 'b2', dam: 'doe', date: '2026-10-30' }, 'h', AFTER);
    const s = stateOf(...DEVICES, ...series('pc', T, [...breed]), own,
      ev('breed.edit', { bid: 'b2', note: 'in time' }, 'h', atMin(AFTER, 60)),
      ev('breed.edit', { bid: 'b2', sire: 'late' }, 'h', atMin(AFTER, 25 * 60)),
      ev('breed.edit', { bid: 'b1', note: 'not mine' }, 'h', atMin(AFTER, 60)),
      ev('breed.check', { bid: 'b2', date: '2026-11-20', result: 'pregnant' }, 'h', atMin(AFTER, 70)));
    expect(s.breedings.get('b2')).toMatchObject({ note: 'in time', sire: null, madeBy: 'h', madeAt: AFTER, recorded: '2026-10-30', method: 'natural' });
    expect(s.breedings.get('b2')!.checks).toEqual([{ date: '2026-11-20', method: 'palpation', result: 'pregnant' }]);
    expect(s.breedings.get('b1')!.note).toBe('');
  });
});

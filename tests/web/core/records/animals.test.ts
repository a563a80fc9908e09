import { describe, expect, test } from 'vitest';
import { AFTER, DEVICES, T, atMin, ev, series, stateOf } from './support/fixture';

const goat = { uid: 'g1', species: 'goat', sex: 'F', tag: 'A1', birth: '2025-04-02', location: 'Barn' };

describe('unit records', () => {
  test('tag history, moves and only the allowed fields copied', () => {
    const s = stateOf(...DEVICES, ...series('pc', T,
      ['unit.add', goat],
      ['unit.edit', { uid: 'g1', fields: { tag: 'B7', tagFrom: '2026-05-01', name: 'Daisy', status: 'sold', uid: 'x', health: 5 } }],
      ['unit.edit', { uid: 'g1', fields: { location: 'Pasture North' }, moveDate: '2026-04-30' }],
      ['unit.edit', { uid: 'g1', fields: { location: '  Pasture North ' } }],
      ['unit.edit', { uid: 'g1', fields: { sire: 'g2', dam: 'g1' } }],
      ['unit.edit', { uid: 'g2', fields: { name: 'Nobody' } }],
    ));
    const g = s.units.get('g1')!;
    expect(g.tagHistory).toEqual([{ tag: 'A1', from: '2025-04-02' }, { tag: 'B7', from: '2026-05-01' }]);
    expect(g.moves).toEqual([{ date: '2026-04-30', from: 'Barn', to: 'Pasture North' }]);
    expect(g.location).toBe('  Pasture North ');
    expect([g.name, g.tag, g.status, g.uid, g.health]).toEqual(['Daisy', 'B7', 'active', 'g1', []]);
    expect([g.sire, g.dam]).toEqual(['g2', 'g1']);
    expect(s.units.has('g2')).toBe(false);
  });

  test('a helper after the cut-off may only move an animal', () => {
    const s = stateOf(...DEVICES, ev('unit.add', goat, 'pc', T),
      ev('unit.edit', { uid: 'g1', fields: { location: 'Shed', name: 'Bo' } }, 'h', AFTER),
      ev('unit.edit', { uid: 'g1', fields: { location: 'Pen 2' } }, 'h', atMin(AFTER, 1)));
    const g = s.units.get('g1')!;
    expect([g.name, g.location]).toEqual(['', 'Pen 2']);
    expect(g.moves).toEqual([{ date: '2026-10-30', from: 'Barn', to: 'Pen 2' }]);
  });

  test.each([
    ['seqUsed above the counter', [3], 7, 8],
    ['seqUsed below the counter', [8], 2, 8],
    ['no counter, no seqUsed', [], undefined, 1],
    ['seqUsed as text', [], '4', 5],
  ])('tag counter: %s', (_name, before, seqUsed, expected) => {
    const setup = before.map((n) => ev('farm.set', { nextSeq: { goat: n } }, 'pc', T));
    const s = stateOf(...setup, ev('unit.add', { uid: 'u', seqKey: 'goat', ...(seqUsed === undefined ? {} : { seqUsed }) }, 'pc', atMin(T, 1)));
    expect(s.farm.nextSeq.goat).toBe(expected);
  });

  test('a second unit.add of a uid is ignored but still advances the counter; odd keys are passed over', () => {
    const s = stateOf(...series('pc', T,
      ['unit.add', { ...goat, seqKey: 'goat', seqUsed: 1 }],
      ['unit.add', { ...goat, name: 'Second', seqKey: 'goat', seqUsed: 5 }],
      ['unit.add', { uid: 'z', seqKey: '__proto__', seqUsed: 9 }],
    ));
    expect(s.units.get('g1')!.name).toBe('');
    expect(s.farm.nextSeq).toEqual({ goat: 6 });
    expect(Object.getPrototypeOf(s.farm.nextSeq)).toBe(Object.prototype);
  });

  test('status: nothing after death but a note, unless back to life; processing records', () => {
    const proc = { where: 'processor', who: 'County Meats', liveKg: 40, hangKg: 0, pkgKg: 'x', fee: 85, note: 'n'.repeat(400) };
    const s = stateOf(...series('pc', T,
      ['unit.add', goat], ['unit.add', { ...goat, uid: 'g2' }],
      ['unit.status', { uid: 'g1', status: 'died', date: '2026-05-01', reason: 'old age' }],
      ['unit.status', { uid: 'g1', status: 'sold', date: '2026-05-02', reason: 'to Sam' }],
      ['unit.status', { uid: 'g2', status: 'butchered', date: '2026-05-03', proc }],
    ));
    const g1 = s.units.get('g1')!;
    expect([g1.status, g1.statusReason]).toEqual(['died', 'old age']);
    expect(g1.notes.map((n) => n.text)).toEqual(['(sold recorded after death: to Sam)']);
    const p = s.units.get('g2')!.proc!;
    expect([p.where, p.liveKg, p.hangKg, p.pkgKg, p.fee, p.hours, p.note.length]).toEqual(['processor', 40, null, null, 85, null, 300]);

    const later = stateOf(...s.log, ...series('pc', atMin(T, 10),
      ['unit.status', { uid: 'g1', status: 'active' }], ['unit.status', { uid: 'g2', status: 'sold' }]));
    expect(later.units.get('g1')!.status).toBe('active');
    expect(later.units.get('g2')!.proc).toBeNull();
  });

  test('group counts never go below 0 and are kept on the batch', () => {
    const s = stateOf(...series('pc', T,
      ['unit.add', { uid: 'fl', kind: 'group', count: 30, batch: { arrived: '2026-04-01' } }],
      ['unit.add', goat],
      ['group.count', { uid: 'fl', delta: -50, date: '2026-05-01', reason: 'fox' }],
      ['group.count', { uid: 'g1', delta: 3 }],
    ));
    const fl = s.units.get('fl')!;
    expect(fl.count).toBe(0);
    expect(fl.batch!.counts).toEqual([{ id: s.log[2]!.id, date: '2026-05-01', delta: -50, reason: 'fox' }]);
    expect(s.units.get('g1')!.count).toBe(1);
  });

  test('custom breeds once per species ignoring case; notes need the unit, weights do not', () => {
    const s = stateOf(...series('pc', T,
      ['breed.custom', { species: 'rabbit', name: ' rex ' }], ['breed.custom', { species: 'rabbit', name: 'Rex' }],
      ['breed.custom', { species: 'goat', name: '' }], ['breed.custom', { species: '__proto__', name: 'x' }],
      ['note', { uid: 'nobody', date: '2026-05-01', text: 'lost' }],
      ['weight', { uid: 'nobody', date: '2026-05-01', kg: 'heavy', sample: 4 }],
    ));
    expect(s.farm.customBreeds).toEqual({ rabbit: ['rex'], goat: [] });
    expect(s.weights).toEqual([{ uid: 'nobody', date: '2026-05-01', kg: 0, note: '', id: s.log[5]!.id, sample: 4 }]);
  });

  test('pictures: the old head shot kept once; a helper may add to the gallery but not remove', () => {
    const s = stateOf(...DEVICES, ...series('pc', T,
      ['unit.add', { ...goat, photo: 'p1' }],
      ['unit.photo', { uid: 'g1', slot: 'head', photo: 'p2', keepOld: true }],
      ['unit.photo', { uid: 'g1', slot: 'gallery', photo: 'p1', caption: 'again' }],
      ['unit.photo', { uid: 'g1', slot: 'id', photo: 'p3', keepOld: true }],
    ), ...series('h', AFTER,
      ['unit.photo', { uid: 'g1', slot: 'gallery', remove: 'p1' }],
      ['unit.photo', { uid: 'g1', slot: 'gallery', photo: 'p4', by: 'kid1', kid: true, date: '2026-10-30' }],
      ['unit.photo', { uid: 'g1', slot: 'fun', photo: 'p5' }],
      ['unit.photo', { uid: 'g1', slot: 'head', photo: 'p6' }],
    ));
    const g = s.units.get('g1')!;
    expect(g.gallery).toEqual([
      { id: 'p1', caption: 'Earlier head shot', date: '2026-05-01' },
      { id: 'p4', caption: '', date: '2026-10-30', by: 'kid1', kid: true },
    ]);
    expect([g.photo, g.idPhoto, g.funPhoto, g.funPhotos]).toEqual(['p2', 'p3', 'p5', [{ id: 'p5', date: '2026-10-30', by: null }]]);
  });
});

import { describe, expect, test } from 'vitest';
import { AFTER, BEFORE, DEVICES, T, atMin, ev, series, stateOf } from './support/fixture';

const horse = ['unit.add', { uid: 'hx', species: 'equine' }] as const;

describe('treatments', () => {
  test('a treatment sent three times keeps one element, in its place, with two earlier versions', () => {
    const s = stateOf(...series('pc', T,
      ['treat', { tid: 't1', uids: ['g1'], product: 'Penicillin', dose: '2 mL', meat_days: 10, notMilk: true, honey: { supers: 2 } }],
      ['treat', { tid: 't2', product: 'Wormer' }],
      ['treat', { tid: 't1', uids: ['g1'], product: 'Penicillin', dose: '3 mL', milk_hours: '' }],
      ['treat', { tid: 't1', uids: ['g1', 'g2'], product: 'Pen G', dose: '3 mL', extraLabel: true }],
    ));
    expect(s.treatments.map((t) => t.tid)).toEqual(['t1', 't2']);
    const t1 = s.treatments[0]!;
    expect([t1.product, t1.uids, t1.extraLabel, t1.meat_days, t1.notMilk]).toEqual(['Pen G', ['g1', 'g2'], true, null, undefined]);
    expect(t1.alt!.map((v) => [v.dose, v.meat_days, v.milk_hours, v.notMilk, v.honey, 'alt' in v])).toEqual([
      ['2 mL', 10, null, true, { supers: 2 }, false],
      ['3 mL', null, '', undefined, null, false],
    ]);
    expect(s.treatments[1]!.alt).toBeUndefined();
  });

  test('after the cut-off a helper records treatments and medicines only with the treat permission', () => {
    const s = stateOf(...DEVICES, ...[['h', 'tH', 'mH'], ['ht', 'tT', 'mT']].flatMap(([dev, tid, id]) => [
      ev('treat', { tid }, dev!, AFTER), ev('myprod.set', { id, name: 'Wormer' }, dev!, AFTER),
    ]), ev('treat', { tid: 'tEarly' }, 'h', BEFORE));
    expect(s.treatments.map((t) => t.tid).sort()).toEqual(['tEarly', 'tT']);
    expect([...s.myProducts.keys()]).toEqual(['mT']);
  });

  test('dry questions answered and medical entries acknowledged by the right devices', () => {
    const s = stateOf(...DEVICES,
      ev('treat.dryok', { tid: 7 }, 'h', BEFORE), ev('treat.dryok', { tid: 't8' }, 'h', AFTER),
      ev('med.ack', { ids: ['e1', 2] }, 'pc', T), ev('med.ack', { ids: ['e3'] }, 'h', T));
    expect([...s.dryOk]).toEqual(['7']);
    expect([...s.medAcked]).toEqual(['e1', '2']);
  });
});

describe('the farm\'s medicines', () => {
  test('species merged or set, texts fall back, an empty name refused, rates checked', () => {
    const first = ev('myprod.set', { id: 'm1', name: ' Wormer ', species: ['sheep'], vet: 'Dr. Lee', rate: { amt: 1, per: 10, perUnit: 'kg' }, meat_days: 7 }, 'pc', T);
    const merged = stateOf(first, ev('myprod.set', { id: 'm1', species: ['goat', 'sheep'], vet: null, rate: { amt: 0, per: 5 }, meat_days: -1 }, 'pc', atMin(T, 1)));
    expect(merged.myProducts.get('m1')).toMatchObject({ name: 'Wormer', species: ['sheep', 'goat'], vet: 'Dr. Lee', rate: null, meat_days: null, entered: '2026-05-01' });
    const set = stateOf(first, ev('myprod.set', { id: 'm1', species: ['goat'], speciesSet: true }, 'pc', atMin(T, 1)),
      ev('myprod.set', { id: 'm1', name: '' }, 'pc', atMin(T, 2)));
    expect(set.myProducts.get('m1')).toMatchObject({ name: 'Wormer', species: ['goat'], rate: { amt: 1, unit: 'mL', per: 10, perUnit: 'kg' }, meat_days: 7 });
  });
});

describe('health entries', () => {
  test('one entry per hid and animal, with its note thread', () => {
    const s = stateOf(...series('pc', T,
      ['unit.add', { uid: 'a' }], ['unit.add', { uid: 'b' }],
      ['health', { uid: 'a', hid: 'h1', date: '2026-05-01', text: 'Limping' }],
      ['health', { uid: 'a', hid: 'h1', text: 'Second' }],
      ['health', { uid: 'b', hid: 'h1', kind: 'injury', photos: ['p1'] }],
      ['health.note', { uid: 'a', hid: 'h1', note: 'Limping' }],
      ['health.note', { uid: 'a', hid: 'h1', note: ' Better today ', by: 'p1' }],
    ));
    const a = s.units.get('a')!.health;
    expect(a.map((h) => [h.hid, h.kind, h.text])).toEqual([['h1', 'check', 'Limping']]);
    expect(a[0]!.log!.map((n) => n.text)).toEqual(['Better today']);
    expect(s.units.get('b')!.health[0]).toMatchObject({ kind: 'injury', photos: ['p1'] });
  });
});

describe('horse care', () => {
  test.each([[13, null], [181, null], [42.6, 43], ['30', 30], ['x', null]])('farrier interval %s stores %s', (days, expected) => {
    const s = stateOf(ev(...horse, 'pc', T), ev('horse.set', { uid: 'hx', farrierDays: days }, 'pc', atMin(T, 1)));
    expect(s.units.get('hx')!.horse!.farrierDays).toBe(expected);
  });

  test('feeding plans keep 12 rows with a what, earlier plans go to the history; board, blankets and card', () => {
    const rows = Array.from({ length: 15 }, (_, i) => ({ what: i === 1 ? '  ' : `Feed ${i}`, am: 'x'.repeat(50) }));
    const s = stateOf(...series('pc', T, [...horse],
      ['horse.set', { uid: 'hx', feed: [{ what: 'Hay' }], feedFrom: '2026-01-01', board: { on: true, rate: -5, per: 'day' } }],
      ['horse.set', { uid: 'hx', feed: rows, board: { start: '', email: 'e'.repeat(200) }, apart: ['hx', 'pony'],
        blanket: [{ below: 5, blanket: 'Heavy' }, { below: 15, blanket: 'Sheet' }, { below: 'cold', blanket: 'X' }, { below: 0, blanket: '' }],
        card: { vet: 'Dr. Lee', consentPhoto: '', bogus: 'x' }, turnout: '  North  ' }],
    ));
    const h = s.units.get('hx')!.horse!;
    expect(h.feed!.map((r) => r.what)).toEqual(['Feed 0', ...Array.from({ length: 10 }, (_, i) => `Feed ${i + 2}`)]);
    expect(h.feed![0]!.am).toHaveLength(40);
    expect(h.feedHist).toEqual([{ date: '2026-01-01', rows: [{ what: 'Hay', am: '', mid: '', pm: '', note: '' }] }]);
    expect(h.feedFrom).toBe('2026-05-01');
    expect(h.board).toEqual({ on: true, rate: 0, per: 'day', start: null, end: null, includes: '', email: 'e'.repeat(120) });
    expect(h.blanket).toEqual([{ below: 15, blanket: 'Sheet' }, { below: 5, blanket: 'Heavy' }]);
    expect([h.apart, h.turnout, h.card.vet, h.card.consentPhoto, h.card.vet2, 'bogus' in h.card]).toEqual([['pony'], 'North', 'Dr. Lee', null, '', false]);
  });

  test('board charges rounded to cents and replaced or removed by id; papers merged', () => {
    const s = stateOf(...series('pc', T, [...horse],
      ['board.charge', { uid: 'hx', id: 'c1', date: '2026-05-01', what: 'May board', amount: 10.006 }],
      ['board.charge', { uid: 'hx', id: 'c2', amount: 1.005 }],
      ['board.charge', { uid: 'hx', id: 'c1', what: 'May board', amount: 'x' }],
      ['board.charge', { uid: 'hx', id: 'c2', removed: true }],
      ['horse.paper', { uid: 'hx', id: 'pp', kind: 'coggins', issued: '2026-04-01' }],
      ['horse.paper', { uid: 'hx', id: 'pp', number: 'N-1', issued: '' }],
      ['board.charge', { uid: 'nobody', id: 'c3', amount: 5 }],
    ));
    const h = s.units.get('hx')!.horse!;
    expect(h.charges).toEqual([{ id: 'c1', date: '', what: 'May board', amount: 0 }]);
    expect(h.papers).toEqual([{ id: 'pp', kind: 'coggins', number: 'N-1', vet: '', note: '', issued: null, expires: null, photo: null }]);
    const cents = stateOf(ev(...horse, 'pc', T), ev('board.charge', { uid: 'hx', id: 'c', amount: 10.006 }, 'pc', atMin(T, 1)),
      ev('board.charge', { uid: 'hx', id: 'd', amount: 1.005 }, 'pc', atMin(T, 2)));
    expect(cents.units.get('hx')!.horse!.charges!.map((c) => c.amount)).toEqual([10.01, 1.01]);
  });
});

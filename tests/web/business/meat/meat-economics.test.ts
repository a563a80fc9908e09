import { describe, expect, test } from 'vitest';
import { meatBatchEconomics, meatBatches } from '../../../../web/business/meat/meat-economics';
import { batchWeightText, countWord, isCullReason, isSoldLive, saleKindsOf } from '../../../../web/business/meat/meat-terms';
import type { AppState } from '../../../../web/core/state/app-state';
import { animalCosts } from '../../../../web/business/money/animal-costs';
import { batchOf, buy, feed, lost, money, pc, proc, ration, sale, stateOf, weigh } from './support';

const TODAY = '2026-07-01';
const figures = (state: AppState, uid = 'b1') => meatBatchEconomics(state, state.units.get(uid)!, TODAY)!;

describe('losses', () => {
  test('25 birds: 2 predator, 1 culled for legs, 3 sold live', () => {
    const e = figures(stateOf(
      batchOf('b1', 25, '2026-05-01'),
      lost('b1', 2, '2026-05-03', 'Died: Predator'), lost('b1', 1, '2026-05-04', 'Leg problems (Culled)'),
      lost('b1', 3, '2026-05-05', 'Sold live - Ann'),
    ));
    expect([e.dead, e.culled, e.liveSold, e.now, e.started]).toEqual([2, 1, 3, 19, 25]);
    expect(e.deadPct).toBe(8);
  });

  test.each([
    ['Culled', true, false], ['Died: Heart / Flip-over', false, false], ['Live SALE to a neighbour', false, true],
    ['Sold live for breeding - Bo', false, true], ['cull before sale', true, true],
  ])('%s: cull %s, live sale %s', (reason, cull, sold) => {
    expect([isCullReason(reason), isSoldLive(reason)]).toEqual([cull, sold]);
  });

  test('count words', () => {
    expect([countWord('poultry', 1), countWord('poultry', 2), countWord('rabbit', 1), countWord('rabbit', 0)]).toEqual(['bird', 'birds', 'rabbit', 'rabbits']);
  });
});

describe('one batch, one result', () => {
  test.each([
    ['own feed', { feeds: ['f1'] }, []],
    ['a ration', { feedMode: 'ration' }, [ration('r1', 'f1', ['b1'], 0.25, '2026-05-01')]],
  ])('with %s, the Money page\'s animal costs count the batch\'s feed as its card does', (_n, more, rations) => {
    const state = stateOf(
      feed('f1'), buy('f1', '2026-04-20', 10, 50, 200), batchOf('b1', 20, '2026-05-01', more), ...rations,
      money('chicks', { uid: 'b1', category: 'animal purchase', amount: 60 }), proc('b1', 'p1', '2026-06-26', 20),
      sale('s1', 'b1', 'bird', 20, 300),
    );
    const unit = state.units.get('b1')!;
    const e = meatBatchEconomics(state, unit, '2026-07-01')!;
    const costs = animalCosts(state, 'b1', '2026-07-01')!;
    expect(e.feedCost).toBeGreaterThan(0);
    expect([costs.feed, costs.total, costs.profit]).toEqual([e.feedCost, e.totalCost, e.profit]);
  });
});

describe('feed', () => {
  test('own feed: 400 lb for $120 from 14 days before arrival, 100 lb left over -> 300 lb at $90', () => {
    const e = figures(stateOf(
      feed('f1', { name: 'Broiler starter' }), batchOf('b1', 20, '2026-05-15', { feeds: ['f1'], leftover: 100 }),
      buy('f1', '2026-05-01', 4, 50, 60), buy('f1', '2026-05-20', 4, 50, 60),
    ));
    expect([e.feedAmt, e.feedCost, e.feedUnit, e.feedBuys.length]).toEqual([300, 90, 'lb', 2]);
  });

  test('own feed counts from day -14 to the last processing day, not day -15 or the day after', () => {
    const e = figures(stateOf(
      feed('f1'), batchOf('b1', 10, '2026-05-15', { feeds: ['f1'] }),
      buy('f1', '2026-04-30', 1, 50, 20), buy('f1', '2026-05-01', 1, 50, 21), buy('f1', '2026-06-20', 1, 50, 22),
      buy('f1', '2026-06-21', 1, 50, 23), proc('b1', 'p1', '2026-06-20', 10),
    ));
    expect(e.done).toBe(true);
    expect(e.end).toBe('2026-06-20');
    expect(e.feedBuys.map((b) => b.price)).toEqual([21, 22]);
    expect(e.feedCost).toBe(43);
  });

  test('ration 0.25 lb a head for 20 birds, 5 processed on day 6: 5 lb a day to day 6, 3.75 lb after', () => {
    const state = stateOf(
      feed('f1'), buy('f1', '2026-04-01', 1, 50, 25), batchOf('b1', 20, '2026-05-01', { feedMode: 'ration' }),
      ration('r1', 'f1', ['b1'], 0.25, '2026-04-01'), proc('b1', 'p1', '2026-05-06', 5),
    );
    const e = meatBatchEconomics(state, state.units.get('b1')!, '2026-05-10')!;
    // 1 May to 6 May: 6 days at 5 lb; 7 to 10 May: 4 days at 3.75 lb.
    expect(e.feedAmt).toBeCloseTo(45, 9);
    expect(e.feedCost).toBe(22.5);
    expect(e.noPrice).toBe(false);
  });

  test('a ration switched off counts through its off date, so a starter-to-finisher switch is not counted twice', () => {
    const state = stateOf(
      feed('s'), feed('f'), batchOf('b1', 10, '2026-05-01', { feedMode: 'ration' }),
      ration('r1', 's', ['b1'], 0.2, '2026-05-01'), ration('r1', 's', ['b1'], 0.2, '2026-05-01', { active: false, offDate: '2026-05-10' }),
      ration('r2', 'f', ['b1'], 0.5, '2026-05-11'),
    );
    const e = meatBatchEconomics(state, state.units.get('b1')!, '2026-05-20')!;
    expect(e.feedAmt).toBeCloseTo(10 * 0.2 * 10 + 10 * 0.5 * 10, 9);
    expect(e.noPrice).toBe(true);
  });

  test('a kg ration on an imperial farm is counted in lb', () => {
    const state = stateOf(
      feed('f1', { unit: 'kg' }), batchOf('b1', 10, '2026-05-01', { feedMode: 'ration' }), ration('r1', 'f1', ['b1'], 0.1, '2026-05-01'),
    );
    const e = meatBatchEconomics(state, state.units.get('b1')!, '2026-05-01')!;
    expect(e.feedUnit).toBe('lb');
    expect(e.feedAmt).toBeCloseTo(2.20462, 6);
    expect(e.feedKg).toBeCloseTo(1, 9);
  });
});

describe('weights, freezer and costs', () => {
  test('two processing days, one unweighed, a weigh-in of 2.5 kg: live weight estimated', () => {
    const e = figures(stateOf(
      batchOf('b1', 20, '2026-05-01'), weigh('b1', '2026-06-01', 2.5),
      proc('b1', 'p1', '2026-06-10', 10, { liveKg: 30, dressedKg: 21 }), proc('b1', 'p2', '2026-06-12', 10),
    ));
    expect(e.liveKg).toBeCloseTo(55, 9);
    expect(e.liveEst).toBe(true);
    expect(e.dressedKg).toBeNull();
    expect(e.yieldPct).toBeNull();
  });

  test('all weighed: recorded live weight, yield', () => {
    const e = figures(stateOf(batchOf('b1', 10, '2026-05-01'), proc('b1', 'p1', '2026-06-10', 10, { liveKg: 30, dressedKg: 21 })));
    expect([e.liveKg, e.liveEst, e.dressedKg]).toEqual([30, false, 21]);
    expect(e.yieldPct).toBeCloseTo(70, 9);
  });

  test.each([
    ['15 whole sold, 2 live', [['whole', 'bird', 15]], 5],
    ['a by-the-pound sale too', [['whole', 'bird', 15], ['lb', 'lb', 20]], null],
    ['no sale recorded', [], 20],
    ['more whole sold than processed', [['whole', 'bird', 25]], 0],
  ])('freezer: 20 processed, %s', (_name, sales, freezer) => {
    const events = [batchOf('b1', 22, '2026-05-01'), proc('b1', 'p1', '2026-06-10', 20), lost('b1', 2, '2026-06-11', 'Sold live')];
    (sales as [string, string, number][]).forEach(([, per, qty], i) => events.push(sale(`s${i}`, 'b1', per, qty, qty * 10)));
    expect(figures(stateOf(...events)).freezer).toBe(freezer);
  });

  test('$300, 18 processed + 2 live sold, 45 kg dressed -> $6.00 a kg; money sorted into its kinds', () => {
    const e = figures(stateOf(
      batchOf('b1', 20, '2026-05-01'), lost('b1', 2, '2026-06-01', 'Sold live'),
      proc('b1', 'p1', '2026-06-10', 18, { dressedKg: 45 }),
      money('m1', { uid: 'b1', category: 'animal purchase', amount: 62.5 }), money('m2', { uid: 'b1', category: 'processing', amount: 81 }),
      money('m3', { uid: 'b1', category: 'vet / medicine', amount: 0.1 }), money('m4', { uid: 'b1', category: 'supplies', amount: 156.4 }),
      sale('s1', 'b1', 'head', 2, 30), sale('s2', 'b1', 'odd', 1, 0.2),
    ));
    expect([e.chicks, e.processing, e.vet, e.other, e.totalCost]).toEqual([62.5, 81, 0.1, 156.4, 300]);
    expect(e.costPerDressedKg).toBeCloseTo(6, 9);
    expect(e.costPerBird).toBe(15);
    expect(e.income).toBe(30.2);
    expect(e.profit).toBe(-269.8);
    expect(e.sales).toEqual([{ key: 'live', label: 'Live (per head)', qty: 2, amount: 30 }, { key: 'other', label: 'Other', qty: 1, amount: 0.2 }]);
    expect(e.done).toBe(true);
  });

  test('a metric "By the pound" sale stored per kg counts under its kind', () => {
    const e = figures(stateOf(batchOf('b1', 5, '2026-05-01'), sale('s1', 'b1', 'kg', 4, 40), sale('s2', 'b1', 'kg parts', 2, 12)));
    expect(e.sales.map((s) => s.key)).toEqual(['lb', 'parts']);
  });

  test('age: none without a hatch date; weeks from the hatch date', () => {
    const state = stateOf(batchOf('b1', 5, '2026-06-01'), batchOf('b2', 5, '2026-06-01', { hatched: '2026-05-31' }));
    expect(figures(state).ageDays).toBeNull();
    expect(figures(state, 'b2').ageDays).toBe(31);
  });
});

describe('meatBatches', () => {
  test('groups with a batch, latest arrival first; removed ones and plain groups left out', () => {
    const state = stateOf(
      batchOf('a', 5, '2026-01-01'), batchOf('b', 5, '2026-03-01'), batchOf('c', 5, '2026-02-01'),
      batchOf('gone', 5, '2026-04-01'), pc('unit.remove', { uid: 'gone', restore: false }),
      pc('unit.add', { uid: 'flock', kind: 'group', species: 'poultry', name: 'Layers', count: 9 }),
    );
    expect(meatBatches(state).map((u) => u.uid)).toEqual(['b', 'c', 'a']);
  });
});

test.each([[null, 'imperial', '-'], [1, 'imperial', '2.2 lb'], [1.25, 'metric', '1.3 kg']] as const)('weight %s on %s -> %s', (kg, units, text) => {
  expect(batchWeightText(kg, units)).toBe(text);
});

test('sale kinds: rabbits get the three rabbit kinds, every other species the four bird kinds', () => {
  expect(saleKindsOf('rabbit').map((k) => k.label)).toEqual(['Whole (Dressed)', 'Live - for meat', 'Live - for breeding']);
  expect(saleKindsOf('poultry').map((k) => k.key)).toEqual(['whole', 'lb', 'parts', 'live']);
  expect(saleKindsOf('turkey').map((k) => k.key)).toEqual(['whole', 'lb', 'parts', 'live']);
});

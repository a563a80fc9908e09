import { describe, expect, test } from 'vitest';
import { animalCostLines, animalCosts, avgFeedPrice, feedSpecies, moneySummary, periodMoney, periodSummary, productReport, taxCsv, unitsInPeriod } from '../../../../web/business/money';
import { applyNewEvents, rebuildState } from '../../../../web/core/log/rebuild-state';
import type { LogEvent } from '../../../../web/core/log/event';
import { dollars } from '../../../../web/shared/money/cents';
import { productsTab } from '../../../../web/business/money-page/products-tab';
import { buy, feed, money, pc, ration, stateOf, unit } from './support';

const ALL = ['0000-01-01', '9999-12-31'] as const;

describe('dollars', () => {
  test.each([[0, '$0.00'], [-1234.5, '-$1,234.50'], [1234567.891, '$1,234,567.89'], [1.005, '$1.01'], [-0.004, '$0.00']])(
    '%j -> %s', (n, text) => expect(dollars(n)).toBe(text));
});

describe('period rows', () => {
  test('feed purchases: priced ones become expense rows, newest first, entries before feed rows on one date', () => {
    const state = stateOf(
      feed('f1', { name: 'Goat chow' }), unit('g1'), ration('r1', 'f1', ['g1'], 2, '2026-01-01'),
      buy('f1', '2026-03-01', 2, 50, 40.125), buy('f1', '2026-03-02', 1, 50, 0), buy('missing', '2026-02-01', 1, 25, 10),
      money('m1', { date: '2026-03-01', amount: 5 }), money('m2', { date: '2026-04-01', amount: 2, uid: 'g1' }),
      money('m3', { date: '2027-01-01', amount: 9 }),
    );
    const rows = periodMoney(state, '2026-01-01', '2026-12-31');
    expect(rows.map((r) => r.id)).toEqual(['m2', 'm1', `feed:${state.feedBuys[0]!.id}`, `feed:${state.feedBuys[2]!.id}`]);
    expect(rows[0]!.species).toBe('goat');
    expect(rows[2]).toMatchObject({
      kind: 'expense', category: 'feed', amount: 40.13, species: 'goat', note: 'Goat chow - 2 × 50 lb (Feed page)', qty: 100, per: 'lb',
      src: 'feed', auto: true, pid: null, uid: null,
    });
    expect(rows[3]).toMatchObject({ note: 'Feed - 1 × 25 lb (Feed page)', per: 'lb', species: '' });
  });

  test.each([
    ['goats only', [['goat', 'goat']], 'goat'],
    ['goats and rabbits', [['goat', 'rabbit']], ''],
    ['two rations, same species, one switched off', [['goat'], ['goat']], 'goat'],
    ['no ration', [], ''],
  ])('feed species: %s', (_name, rations, expected) => {
    const events = [feed('f1')];
    (rations as string[][]).forEach((species, r) => {
      const uids = species.map((sp, i) => `u${r}-${i}`);
      species.forEach((sp, i) => events.push(unit(uids[i]!, { species: sp })));
      events.push(ration(`r${r}`, 'f1', uids, 1, '2026-01-01', { active: r === 0 }));
    });
    expect(feedSpecies(stateOf(...events), 'f1')).toBe(expected);
  });
});

describe('summary', () => {
  test('income 0.10 + 0.20 against expense 0.30 nets exactly 0', () => {
    const s = moneySummary(periodMoney(stateOf(
      money('a', { kind: 'income', category: 'eggs', amount: 0.1 }), money('b', { kind: 'income', category: 'eggs', amount: 0.2 }),
      money('c', { amount: 0.3 }),
    ), ...ALL));
    expect([s.income, s.expense, s.net]).toEqual([0.3, 0.3, 0]);
  });

  test('amounts round once per row; months oldest first; categories income first, larger first; species largest first', () => {
    const state = stateOf(
      unit('r1', { species: 'rabbit' }),
      money('a', { date: '2026-02-03', kind: 'income', category: 'meat', amount: 1.005 }),
      money('b', { date: '2026-01-09', amount: 10.004, uid: 'r1' }),
      money('c', { date: '2026-01-10', category: 'vet / medicine', amount: 20 }),
      money('d', { date: '2026-02-10', kind: 'income', category: 'eggs', amount: 3 }),
      money('e', { date: '2026-02-11', kind: 'income', category: 'eggs', amount: 1 }),
    );
    const s = moneySummary(periodMoney(state, ...ALL));
    expect(s).toMatchObject({ income: 5.01, expense: 30, net: -24.99 });
    expect(s.months).toEqual([{ month: '2026-01', income: 0, expense: 30 }, { month: '2026-02', income: 5.01, expense: 0 }]);
    expect(s.cats).toEqual([
      { kind: 'income', category: 'eggs', amount: 4, n: 2 }, { kind: 'income', category: 'meat', amount: 1.01, n: 1 },
      { kind: 'expense', category: 'vet / medicine', amount: 20, n: 1 }, { kind: 'expense', category: 'feed', amount: 10, n: 1 },
    ]);
    expect(s.species).toEqual([{ species: '', income: 5.01, expense: 20 }, { species: 'rabbit', income: 0, expense: 10 }]);
  });
});

describe('a period summary kept across saves', () => {
  const MARCH: [string, string] = ['2026-03-01', '2026-03-31'];
  // Equal amounts in two categories: their order is the order their first rows are met in. Each save
  // is made after the stored entries, as a save on this device is.
  const saves: [string, () => LogEvent[]][] = [
    ['a new entry on a date already there', () => [money('n1', { category: 'seed', amount: 5 })]],
    ['two new entries in one save, one outside the period', () => [money('n2', { date: '2026-03-02', category: 'seed', amount: 5 }), money('n3', { date: '2026-04-01' })]],
    ['a change of a stored entry', () => [money('a', { amount: 7 })]],
    ['a removal', () => [pc('money.set', { mid: 'b', removed: true })]],
    ['a removed entry made again', () => [pc('money.set', { mid: 'b', removed: true }), money('b', { category: 'seed', amount: 5 })]],
    ['an entry made and changed in one save', () => [money('n4', { amount: 1 }), money('n4', { amount: 2 })]],
    ['a priced feed purchase', () => [feed('f1'), buy('f1', '2026-03-01', 1, 50, 5)]],
  ];
  test.each(saves)('%s gives the summary a full replay gives', (_, save) => {
    const base = [
      money('a', { category: 'seed', amount: 5 }), money('b', { category: 'vet / medicine', amount: 5 }),
      money('c', { date: '2026-03-02', category: 'vet / medicine', amount: 5 }),
    ];
    const before = stateOf(...base);
    periodSummary(before, ...MARCH);
    const events = save();
    const after = applyNewEvents(before, events);
    expect(periodSummary(after, ...MARCH)).toEqual(moneySummary(periodMoney(stateOf(...base, ...events), ...MARCH)));
  });
});

describe('animal costs', () => {
  test('a missing unit gives null; a bare animal gives 0 and no lines', () => {
    const state = stateOf(unit('g1'));
    expect(animalCosts(state, 'zz', '2026-05-01')).toBeNull();
    expect(animalCosts(state, 'g1', '2026-05-01')).toMatchObject({ total: 0, income: 0, profit: null, head: 1, gainKg: null });
    expect(animalCostLines(state, state.units.get('g1')!, '2026-05-01')).toEqual([]);
  });

  test('ration from 01-10, acquired 01-20, sold 01-29: ten days of feed', () => {
    const state = stateOf(
      feed('f1'), buy('f1', '2026-01-01', 1, 100, 50), unit('s1', { acquired: '2026-01-20' }),
      ration('r1', 'f1', ['s1'], 2, '2026-01-10'), pc('unit.status', { uid: 's1', status: 'sold', date: '2026-01-29' }),
    );
    expect(avgFeedPrice(state, 'f1')).toBe(0.5);
    expect(animalCosts(state, 's1', '2026-06-01')).toMatchObject({ from: '2026-01-20', to: '2026-01-29', feedAmt: 20, feed: 10, total: 10 });
  });

  test('saves after the costs were asked: a money entry or a ration counts at once, as in a fresh replay', () => {
    const state = stateOf(feed('f1'), buy('f1', '2026-01-01', 1, 100, 50), unit('a', { acquired: '2026-01-01' }));
    const costs = (of = state) => animalCosts(of, 'a', '2026-01-11');
    expect(costs()).toMatchObject({ total: 0 });
    const saves: Array<[LogEvent, Record<string, number>]> = [
      [money('m1', { date: '2026-01-05', amount: 7, uid: 'a', category: 'vet / medicine' }), { vet: 7 }],
      [pc('weight', { uid: 'a', date: '2026-01-06', kg: 30 }), { vet: 7 }],
      [ration('r1', 'f1', ['a'], 1, '2026-01-01'), { vet: 7, feedAmt: 11 }],
      [money('m1', { date: '2026-01-05', amount: 7, uid: 'b', category: 'vet / medicine' }), { vet: 0, feedAmt: 11 }],
    ];
    for (const [save, expected] of saves) {
      applyNewEvents(state, [save]);
      expect(costs(), save.kind).toMatchObject(expected);
      expect(costs(), save.kind).toEqual(costs(rebuildState(state.log)));
    }
  });

  test('a ration off without an off date counts nothing; off after the end date counts to the end', () => {
    const withOff = stateOf(
      feed('f1'), buy('f1', '2026-01-01', 1, 10, 10), unit('a', { acquired: '2026-01-01' }),
      ration('r1', 'f1', ['a'], 1, '2026-01-01'), pc('ration.set', { rid: 'r1', active: false, offDate: '2026-03-01' }),
      pc('unit.status', { uid: 'a', status: 'sold', date: '2026-01-10' }),
    );
    expect(animalCosts(withOff, 'a', '2026-06-01')).toMatchObject({ feedAmt: 10, feed: 10 });
    const noOff = stateOf(
      feed('f1'), unit('a', { acquired: '2026-01-01' }), ration('r1', 'f1', ['a'], 1, '2026-01-01'),
    );
    noOff.rations.get('r1')!.active = false;
    expect(animalCosts(noOff, 'a', '2026-06-01')).toMatchObject({ feedAmt: 0 });
  });

  test('feed never bought with a price: the amount grows, the cost stays 0', () => {
    const state = stateOf(feed('f1'), buy('f1', '2026-01-01', 1, 10, 0), unit('a', { acquired: '2026-01-01' }), ration('r1', 'f1', ['a'], 1, '2026-01-01'));
    expect(avgFeedPrice(state, 'f1')).toBeNull();
    expect(animalCosts(state, 'a', '2026-01-05')).toMatchObject({ feedAmt: 5, feed: 0 });
  });

  test('premiums without a sale: no profit; with a sale, income less total', () => {
    const base = [
      unit('a'), money('p', { uid: 'a', amount: 100, category: 'animal purchase' }),
      money('v', { uid: 'a', amount: 20.5, category: 'vet / medicine' }),
      money('pr', { uid: 'a', kind: 'income', category: 'premium / prize money', amount: 30 }),
    ];
    expect(animalCosts(stateOf(...base), 'a', '2026-05-01')).toMatchObject({ purchase: 100, vet: 20.5, total: 120.5, income: 30, profit: null });
    const sold = stateOf(...base, money('s', { uid: 'a', kind: 'income', category: 'animal sale', amount: 250 }));
    expect(animalCosts(sold, 'a', '2026-05-01')).toMatchObject({ sale: 250, income: 280, profit: 159.5 });
    const lines = animalCostLines(sold, sold.units.get('a')!, '2026-05-01');
    expect(lines.map((l) => l.label)).toEqual(['Costs so far', 'Sold for']);
    expect(lines[0]!.html).toContain('(bought $100.00, vet $20.50)');
    expect(lines[1]!.html).toBe('$250.00 + $30.00 premiums / Other · <b>Profit $159.50</b>');
  });

  test('a group of 12, 60 kg gain, $720: $1.00 per kg, $0.45 per lb on an imperial farm', () => {
    const events = [
      unit('grp', { kind: 'group', count: 12, species: 'swine' }), money('x', { uid: 'grp', amount: 720 }),
      pc('weight', { uid: 'grp', date: '2026-01-01', kg: 20 }), pc('weight', { uid: 'grp', date: '2026-03-01', kg: 80 }),
    ];
    const state = stateOf(...events);
    const c = animalCosts(state, 'grp', '2026-05-01')!;
    expect([c.head, c.perHead, c.gainKg, c.costPerKgGain]).toEqual([12, 60, 60, 1]);
    expect(animalCostLines(state, state.units.get('grp')!, '2026-05-01').at(-1)).toEqual({ label: 'Cost per lb of gain', html: '$0.45' });
    const metric = stateOf(pc('farm.set', { units: 'metric' }), ...events);
    expect(animalCostLines(metric, metric.units.get('grp')!, '2026-05-01').at(-1)).toEqual({ label: 'Cost per kg of gain', html: '$1.00' });
  });
});

describe('product report', () => {
  test('eggs sold by the dozen report the laid dozens; an egg sale typed without an item still counts, without the dozens again', () => {
    const state = stateOf(
      unit('fl', { kind: 'group', species: 'poultry', count: 10 }),
      pc('eggs', { uid: 'fl', date: '2026-03-02', count: 30, broken: 6 }),
      pc('eggs', { uid: 'other', date: '2026-03-02', count: 99 }),
      money('s', { kind: 'income', category: 'eggs', item: 'ch-eggs', amount: 10, qty: 2, species: 'poultry' }),
      money('t', { kind: 'income', category: 'eggs', amount: 4, qty: 1, species: 'poultry' }),
      money('f', { category: 'feed', amount: 6, species: 'poultry' }),
    );
    const report = productReport(state, periodMoney(state, ...ALL), '2026-03-01', '2026-03-31');
    expect(report).toEqual([{
      cat: 'Eggs', per: 'dozen', sold: 2, soldBy: [], income: 10, price: 5, produced: 2, cost: 6, costPer: 3, species: ['poultry'],
    }, {
      cat: 'eggs', per: 'dozen', sold: 1, soldBy: [], income: 4, price: 4, produced: null, cost: 6, costPer: 6, species: ['poultry', 'duck', 'quail'],
    }]);
    expect(report.reduce((sum, r) => sum + r.income, 0)).toBe(14);
  });

  test('without an item the "eggs" row counts the laid dozens; meat rows count by the pound', () => {
    const state = stateOf(
      unit('fl', { kind: 'group', species: 'poultry', count: 10 }), pc('eggs', { uid: 'fl', date: '2026-03-02', count: 24 }),
      money('m', { kind: 'income', category: 'meat', amount: 30, qty: 10, species: 'swine' }),
    );
    const report = productReport(state, periodMoney(state, ...ALL), '2026-03-01', '2026-03-31');
    expect(report.map((r) => [r.cat, r.produced, r.sold, r.price])).toEqual([['eggs', 2, 0, null], ['meat', null, 10, 3]]);
  });

  test('meat sold as whole birds is shown in birds; sales in two units are listed apart, with no price between them', () => {
    const birds = money('b', { kind: 'income', category: 'meat', amount: 375, qty: 15, per: 'bird', species: 'poultry' });
    const one = stateOf(birds);
    const [row] = productReport(one, periodMoney(one, ...ALL), '2026-03-01', '2026-03-31');
    expect([row!.per, row!.sold, row!.price]).toEqual(['bird', 15, 25]);
    expect(productsTab([row!])).toContain('$25.00 / bird');
    const two = stateOf(birds, money('p', { kind: 'income', category: 'meat', amount: 40, qty: 10, per: 'lb', species: 'swine' }));
    const [mixed] = productReport(two, periodMoney(two, ...ALL), '2026-03-01', '2026-03-31');
    expect([mixed!.soldBy, mixed!.price, mixed!.income]).toEqual([[{ per: 'bird', qty: 15 }, { per: 'lb', qty: 10 }], null, 415]);
    expect(productsTab([mixed!])).toContain('<td>15 bird · 10 lb</td>');
  });
});

describe('tax file and units of a period', () => {
  test('an empty list is the header alone', () => {
    expect(taxCsv(stateOf(), [])).toEqual([[
      'date', 'type', 'category', 'your_line', 'amount', 'species', 'animal_or_group', 'for', 'project', 'paid_by', 'quantity', 'unit',
      'note', 'receipt_photo', 'source',
    ]]);
  });

  test('oldest first, "(left off)", person, project, feed page, typed', () => {
    const state = stateOf(
      pc('farm.set', { taxLines: { 'expense|vet / medicine': '-' } }),
      pc('person.set', { pid: 'k1', name: 'Ann', role: 'youth' }), pc('project.set', { prj: 'pj1', pid: 'k1', name: 'Lamb' }),
      unit('g1', { name: 'Bea', tag: 'B1' }), feed('f1'), buy('f1', '2026-01-05', 1, 50, 20),
      money('a', { date: '2026-01-02', category: 'vet / medicine', amount: 12.5, uid: 'g1', photo: 'p1' }),
      money('b', { date: '2026-01-09', kind: 'income', category: 'animal sale', amount: 1.005, pid: 'k1', prj: 'pj1', paidBy: 'member', qty: 1, per: 'head', src: 'sale' }),
      money('c', { date: '2026-01-10', amount: 3, pid: 'gone' }),
    );
    const rows = taxCsv(state, periodMoney(state, ...ALL));
    expect(rows.slice(1).map((r) => [r[0], r[3], r[4], r[6], r[7], r[8], r[9], r[10], r[13], r[14]])).toEqual([
      ['2026-01-02', '(left off)', '12.50', 'Bea (B1)', 'Farm', '', '', '', 'yes', 'typed'],
      ['2026-01-05', 'Line 16 - Feed', '20.00', '', 'Farm', '', '', '50', '', 'Feed page'],
      ['2026-01-09', 'Line 2 - Sales of livestock you raised (Line 1a if bought for resale)', '1.01', '', 'Ann (4-H / FFA)', 'Lamb', 'member', '1', '', 'sale'],
      ['2026-01-10', 'Line 16 - Feed', '3.00', '', '? (4-H / FFA)', '', '', '', '', 'typed'],
    ]);
  });

  test('units present in a period', () => {
    const state = stateOf(
      unit('a'), unit('b'), pc('unit.status', { uid: 'b', status: 'sold', date: '2026-02-01' }),
      unit('c'), pc('unit.status', { uid: 'c', status: 'sold', date: '2025-02-01' }),
      unit('e', { kind: 'eggs', count: 12 }), unit('r', { status: 'reference' }), unit('x'), pc('unit.remove', { uid: 'x' }),
    );
    expect(unitsInPeriod(state, '2026-01-01', '2026-12-31').map((u) => u.uid)).toEqual(['a', 'b']);
  });
});

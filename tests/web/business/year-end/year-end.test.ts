import { describe, expect, test } from 'vitest';
import { headCounts } from '../../../../web/business/year-end/head-counts';
import { ownedFor } from '../../../../web/business/year-end/owned-for';
import { yearEndFiles } from '../../../../web/business/year-end/year-end-files';
import { yearEndMarkup } from '../../../../web/business/year-end/year-end-page';
import { yearEndShownYear, yearEndSummary } from '../../../../web/business/year-end/year-end-summary';
import { buy, feed, money, pc, stateOf, unit } from '../money/support';

describe('kept for', () => {
  test.each([
    ['2024-03-10', '2026-09-20', '2 yr 6 mo'], ['2025-03-10', '2026-03-10', '1 yr 0 mo'], ['2025-03-10', '2026-03-09', '11 mo'],
    ['2026-01-31', '2026-02-27', '0 mo'], ['2026-01-31', '2026-02-28', '1 mo'],
  ])('%s to %s: %s', (from, to, text) => expect(ownedFor(from, to)).toBe(text));
});

describe('the year shown', () => {
  test.each([
    ['2026-04-15', ['2025'], undefined, '2025'],
    ['2026-04-16', ['2025'], undefined, '2026'],
    ['2026-04-15', ['2024'], undefined, '2026'],
    ['2026-04-15', [], '1999', '1999'],
    ['2026-04-15', [], '19x9', '2026'],
  ])('on %s with entries in %j and argument %j: %s', (today, years, arg, shown) => {
    const state = stateOf(...years.map((y, i) => money(`m${i}`, { date: `${y}-06-01` })));
    expect(yearEndShownYear(state, arg, today)).toBe(shown);
  });
});

describe('a year of farm money', () => {
  const state = stateOf(
    pc('farm.set', { taxLines: { 'expense|fuel': '-' } }),
    unit('goat', { acquired: '2024-03-10', name: 'Nan' }), unit('kid', { birth: '2025-04-01', name: 'Billy' }),
    money('buy', { date: '2024-03-10', category: 'animal purchase', amount: 100, uid: 'goat' }),
    money('sale', { date: '2026-09-20', kind: 'income', category: 'animal sale', amount: 250.5, uid: 'goat', photo: 'p1' }),
    money('sale2', { date: '2026-10-01', kind: 'income', category: 'animal sale', amount: 80, uid: 'kid', note: 'To a neighbour' }),
    money('eggs1', { date: '2026-02-01', kind: 'income', category: 'eggs', amount: 0.1, qty: 2, per: 'dozen' }),
    money('eggs2', { date: '2026-02-02', kind: 'income', category: 'eggs', amount: 0.2, qty: 12, per: 'each' }),
    money('eggs3', { date: '2026-02-03', kind: 'income', category: 'eggs', amount: 0.3, qty: 1, per: 'dozen' }),
    money('fuel', { date: '2026-03-01', category: 'fuel', amount: 20 }),
    money('kidprj', { date: '2026-03-01', category: 'feed', amount: 999, pid: 'someone', prj: 'p' }),
    feed('f'), buy('f', '2026-05-05', 1, 50, 12.34),
  );
  const s = yearEndSummary(state, 2026);

  test('totals count every farm row, the left-off line too, never a kid\'s project', () => {
    expect([s.income, s.expense, s.net]).toEqual([331.1, 32.34, 298.76]);
    expect([s.n, s.withPhoto]).toEqual([7, 1]);
    expect(s.cats.find((c) => c.category === 'fuel')).toMatchObject({ line: '-', amount: 20, n: 1 });
    expect(s.byLine.some((l) => l.line === '-')).toBe(false);
    expect(s.byLine.map((l) => l.line)).toEqual([...s.byLine.map((l) => l.line)].sort());
  });

  test('quantities add in the first unit only: dozen, not each', () => {
    expect(s.cats.find((c) => c.category === 'eggs')).toMatchObject({ qty: 3, per: 'dozen', amount: 0.6, n: 3 });
  });

  test('animals sold: kept since an outside purchase, raised here; a feed row is not listed without a photo', () => {
    expect(s.moved).toEqual([
      { date: '2026-09-20', uid: 'goat', name: 'Nan', what: 'Sold', amount: 250.5, kind: 'income', since: '2024-03 (2 yr 6 mo)' },
      { date: '2026-10-01', uid: 'kid', name: 'Billy', what: 'To a neighbour', amount: 80, kind: 'income', since: 'raised here' },
    ]);
    expect(yearEndSummary(state, 2024).moved).toEqual([
      { date: '2024-03-10', uid: 'goat', name: 'Nan', what: 'Bought', amount: 100, kind: 'expense', since: '-' },
    ]);
    expect(s.noPhoto.map((r) => r.id)).toEqual(['eggs1', 'eggs2', 'eggs3', 'fuel', 'sale2']);
  });

  test('the six files agree with the summary', () => {
    const files = yearEndFiles(state, s);
    expect(Object.keys(files)).toEqual([
      'every entry.csv', 'totals by your line.csv', 'by category.csv', 'animals bought and sold.csv', 'head count.csv', 'profit and loss.csv',
    ]);
    expect(files['profit and loss.csv']).toBe(',amount\r\nincome,331.10\r\nexpenses,32.34\r\nnet,298.76\r\n');
    expect(files['by category.csv']).toContain('expense,fuel,1,(left off),20.00\r\n');
    expect(files['every entry.csv']!.split('\r\n').filter(Boolean)).toHaveLength(8);
    expect(files['animals bought and sold.csv']).toContain('2026-09-20,Nan,Sold,250.50,2024-03 (2 yr 6 mo)\r\n');
  });

  test('a year with nothing recorded', () => {
    const empty = yearEndSummary(state, '1999');
    expect(empty).toMatchObject({ income: 0, expense: 0, net: 0, n: 0, cats: [], byLine: [], moved: [], heads: [], noPhoto: [] });
  });
});

describe('head count', () => {
  test('a flock of 25 hatched this year with 20 left; a batch of 30 bought earlier with 20 left; a boarded horse left out', () => {
    const state = stateOf(
      unit('flock', { kind: 'group', species: 'poultry', count: 25, birth: '2026-03-01' }),
      pc('group.count', { uid: 'flock', delta: -5, date: '2026-05-01', reason: 'lost' }),
      unit('meat', { kind: 'group', species: 'swine', count: 30, acquired: '2025-05-01', batch: { started: 30 } }),
      pc('group.count', { uid: 'meat', delta: -10, date: '2026-05-01', reason: 'sold' }),
      unit('horse', { species: 'equine', acquired: '2020-01-01' }),
      pc('horse.set', { uid: 'horse', board: { on: true, rate: 10, per: 'day', start: '2025-01-01', end: null } }),
      unit('doe', { birth: '2020-01-01' }), pc('unit.status', { uid: 'doe', status: 'died', date: '2026-07-01', reason: '' }),
      unit('buck', { acquired: '2026-02-01' }), unit('ref', { status: 'reference' }),
    );
    const rows = headCounts(state, '2026-01-01', '2026-12-31');
    expect(rows).toEqual([
      { species: 'goat', start: 1, born: 0, bought: 1, out: 0, died: 1, end: 1 },
      { species: 'poultry', start: 0, born: 25, bought: 0, out: 0, died: 0, end: 20 },
      { species: 'swine', start: 30, born: 0, bought: 0, out: 0, died: 0, end: 20 },
    ]);
  });

  test('a head count stored as text (by a copy that did not check it) counts 0 and never shows as markup', () => {
    const state = stateOf(unit('flock', { kind: 'group', species: 'poultry', count: 4, birth: '2026-03-01' }));
    const flock = state.units.get('flock')! as unknown as Record<string, unknown>;
    flock.count = '<img src=x onerror=alert(1)><form action=x>';
    expect(headCounts(state, '2026-01-01', '2026-12-31')).toEqual([]);
    flock.count = 3;
    state.units.get('flock')!.species = '<a href=x>poultry</a>';
    const html = yearEndMarkup(state, '2026', true, '2026-12-31');
    expect(html).not.toMatch(/<(img|form|a href=x)/);
    expect(html).toContain('&lt;a href=x&gt;');
  });

  test('a head-count change whose delta is a record that cannot be made a number is passed over', () => {
    const state = stateOf(
      unit('flock', { kind: 'group', species: 'poultry', count: 4, birth: '2025-03-01' }),
      pc('group.count', { uid: 'flock', delta: { toString: 'x', valueOf: 2 }, date: '2026-05-01', reason: '' }),
      pc('group.count', { uid: 'flock', delta: -1, date: '2026-05-02', reason: 'lost' }),
    );
    expect(headCounts(state, '2026-01-01', '2026-12-31')).toEqual([
      { species: 'poultry', start: 4, born: 0, bought: 0, out: 0, died: 0, end: 3 },
    ]);
  });
});

import { describe, expect, test } from 'vitest';
import { bookCsv, bookData, unprojectedAnimals, yqcaStatus } from '../../../web/youth';
import { kidYqcaLine, yqcaLine } from '../../../web/youth/yqca-lines';
import { activity, buy, feed, money, pc, person, project, ration, stateOf, unit } from './support';
import { addDays } from '../../../web/core/dates';

const TODAY = '2026-06-15';

describe('a member\'s records of a period', () => {
  test('an unknown person gives null', () => {
    expect(bookData(stateOf(), 'nobody', '2026-01-01', '2026-12-31', [], TODAY)).toBeNull();
  });

  test('a ration of 2 a head for 3 head over a finished 10-day period: 60 fed, 15 at 0.25', () => {
    const state = stateOf(
      person('kid'), unit('g', { kind: 'group', count: 3, owner: 'kid' }), feed('f1', { unit: 'lb' }),
      buy('f1', '2026-01-01', 1, 100, 25), ration('r1', 'f1', ['g'], 2, '2025-12-01'),
    );
    const data = bookData(state, 'kid', '2026-02-01', '2026-02-10', ['g', 'missing'], TODAY)!;
    expect(data.units.map((u) => u.uid)).toEqual(['g']);
    expect(data.feedCost).toEqual([{ uid: 'g', amount: 60, cost: 15 }]);
    expect(data).toMatchObject({ feedEstimate: 15, expense: 15, income: 0, net: -15 });
  });

  test.each([
    ['starts after the period ends', { from: '2026-03-01' }, 0],
    ['runs into the future: counted to today only', { from: '2026-06-01' }, 15],
    ['switched off on its off date: counted through that date', { from: '2026-06-01', active: false, offDate: '2026-06-05' }, 5],
  ])('a ration that %s', (_name, more, days) => {
    const state = stateOf(person('kid'), unit('a'), feed('f1'), pc('ration.set', { rid: 'r', fid: 'f1', uids: ['a'], perHead: 1, active: true, ...more }));
    const end = days === 0 ? '2026-02-28' : '2026-12-31';
    const data = bookData(state, 'kid', '2026-01-01', end, ['a'], TODAY)!;
    expect(data.feedCost).toEqual([{ uid: 'a', amount: days, cost: null }]);
  });

  test('a typed feed expense leaves out the estimate, but keeps the per-animal figures', () => {
    const state = stateOf(
      person('kid'), unit('a', { owner: 'kid' }), feed('f1'), buy('f1', '2026-01-01', 1, 100, 25), ration('r', 'f1', ['a'], 1, '2026-01-01'),
      money('m1', { pid: 'kid', date: '2026-01-05', category: 'feed', amount: 12.5 }),
    );
    const data = bookData(state, 'kid', '2026-01-01', '2026-01-10', ['a'], TODAY)!;
    expect(data.feedCost).toEqual([{ uid: 'a', amount: 10, cost: 2.5 }]);
    expect(data).toMatchObject({ feedEstimate: 0, expense: 12.5 });
  });

  test('which money rows count, with and without a project; totals in whole cents', () => {
    const state = stateOf(
      person('kid'), person('sis'), unit('a', { owner: 'kid' }), unit('b'), project('p1', 'kid', ['a']),
      money('farm-a', { date: '2026-02-01', amount: 0.1, uid: 'a' }),
      money('farm-b', { date: '2026-02-01', amount: 7, uid: 'b' }),
      money('kid-p1', { date: '2026-02-02', amount: 0.2, pid: 'kid', prj: 'p1' }),
      money('kid-none', { date: '2026-02-03', kind: 'income', category: 'animal sale', amount: 0.3, pid: 'kid' }),
      money('kid-p1-a', { date: '2026-02-04', amount: 1, pid: 'kid', prj: 'p1', uid: 'a' }),
      money('sis-a', { date: '2026-02-05', amount: 2, pid: 'sis', prj: 'other', uid: 'a' }),
      money('late', { date: '2027-01-01', amount: 5, pid: 'kid' }),
    );
    const book = bookData(state, 'kid', '2026-01-01', '2026-12-31', ['a'], TODAY)!;
    expect(book.money.map((r) => r.id)).toEqual(['farm-a', 'kid-p1', 'kid-none', 'kid-p1-a', 'sis-a']);
    const prj = bookData(state, 'kid', '2026-01-01', '2026-12-31', ['a'], TODAY, 'p1')!;
    expect(prj.money.map((r) => r.id)).toEqual(['farm-a', 'kid-p1', 'kid-p1-a']);
    expect([prj.income, prj.expense, prj.net]).toEqual([0, 1.3, -1.3]);
    expect([book.income, book.expense, book.net]).toEqual([0.3, 3.3, -3]);
  });

  test('hours per category and service entries; the three tables', () => {
    const state = stateOf(
      person('kid'), unit('a', { name: 'Daisy', tag: 'G1', breed: 'Boer', sex: 'F', birth: '2025-04-01', owner: 'kid' }),
      pc('weight', { uid: 'a', date: '2026-01-01', kg: 20 }), pc('weight', { uid: 'a', date: '2026-01-11', kg: 21.5 }),
      activity('x1', 'kid', { date: '2026-03-02', hours: 2, category: 'service', text: 'Food "drive", town', group: 'Pantry' }),
      activity('x2', 'kid', { date: '2026-03-01', hours: 1.5, category: 'project', uid: 'a' }),
      activity('x3', 'kid', { date: '2026-03-03', hours: 1, category: 'service' }),
      activity('x4', 'kid', { date: '2027-03-03', hours: 9, category: 'service' }),
      money('m', { pid: 'kid', date: '2026-02-01', amount: 3.5, uid: 'a', qty: 2, per: 'bag', note: 'two', paidBy: 'member' }),
    );
    const data = bookData(state, 'kid', '2026-01-01', '2026-12-31', ['a'], TODAY)!;
    expect(data.acts.map((a) => a.aid)).toEqual(['x2', 'x1', 'x3']);
    expect(data.hours).toEqual({ project: 1.5, service: 3 });
    expect(data.serviceActs).toBe(2);
    const csv = bookCsv(state, data);
    expect(csv.journal[1]).toEqual(['2026-03-01', '1.5', 'Project / SAE work', '', 'Daisy (G1)', '', '', '']);
    expect(csv.journal[2]![3]).toBe('Food "drive", town');
    expect(csv.money).toEqual([
      ['date', 'type', 'category', 'amount', 'project', 'paid_by', 'animal', 'quantity', 'unit', 'note'],
      ['2026-02-01', 'expense', 'feed', '3.50', '', 'member', 'Daisy (G1)', '2', 'bag', 'two'],
    ]);
    expect(csv.animals[1]).toEqual([
      'Daisy (G1)', 'G1', 'goat', 'Boer', 'F', '2025-04-01', '2026-01-01 20.00 kg', '2026-01-11 21.50 kg', '0.150', 'active', '',
    ]);
  });
});

describe('YQCA', () => {
  const needing = (yqca: string | null, extra: ReturnType<typeof pc>[] = []) => stateOf(
    person('kid', { yqca }), unit('steer', { species: 'cattle', purpose: 'Meat', owner: 'kid' }), ...extra,
  );

  test.each([
    [365, 'soon', 0], [366, 'expired', -1], [335, 'soon', 30], [334, null, 31],
  ])('a certificate %d days old: %s', (age, state, left) => {
    const got = yqcaStatus(needing(addDays(TODAY, -age)), 'kid', TODAY);
    expect(got).toEqual(state === null ? null : { state, until: addDays(TODAY, left) });
  });

  test('missing; not needed without a market animal of a market species; nobody inactive or adult', () => {
    expect(yqcaStatus(needing(null), 'kid', TODAY)).toEqual({ state: 'missing', until: null });
    expect(yqcaStatus(stateOf(person('kid'), unit('d', { species: 'dog', purpose: 'meat', owner: 'kid' })), 'kid', TODAY)).toBeNull();
    expect(yqcaStatus(stateOf(person('kid', { active: false }), unit('s', { species: 'swine', purpose: 'meat', owner: 'kid' })), 'kid', TODAY)).toBeNull();
    expect(yqcaStatus(stateOf(person('mum', { role: 'parent' }), unit('s', { species: 'swine', purpose: 'meat', owner: 'mum' })), 'mum', TODAY)).toBeNull();
  });

  test('a market animal only in a finished project, not owned: null; in an active project: needed', () => {
    const base = [person('kid'), unit('pig', { species: 'swine', purpose: 'meat' })];
    expect(yqcaStatus(stateOf(...base, project('p', 'kid', ['pig'], { active: false })), 'kid', TODAY)).toBeNull();
    expect(yqcaStatus(stateOf(...base, project('p', 'kid', ['pig'])), 'kid', TODAY)).toEqual({ state: 'missing', until: null });
  });
});

test('animals in none of the member\'s projects, one group per species in first-seen order', () => {
  const state = stateOf(
    person('kid'), unit('g1', { owner: 'kid' }), unit('r1', { species: 'rabbit', owner: 'kid' }), unit('g2', { owner: 'kid' }),
    unit('g3', { owner: 'kid' }), unit('x', { owner: 'sis' }), unit('gone', { owner: 'kid' }), pc('unit.remove', { uid: 'gone' }),
    project('old', 'kid', ['g3'], { active: false }),
  );
  expect(unprojectedAnimals(state, 'kid')).toEqual([
    { name: '', species: 'goat', uids: ['g1', 'g2'] }, { name: '', species: 'rabbit', uids: ['r1'] },
  ]);
});

describe('the certificate lines', () => {
  const farm = (yqca: string | null) => stateOf(
    person('kid', { name: 'Amy <b>', yqca }), unit('steer', { species: 'cattle', purpose: 'Meat', owner: 'kid' }),
  );

  test.each([
    [null, 'ask a parent to put in the date you got it', 'Amy &lt;b&gt;: no date recorded'],
    [addDays(TODAY, -366), 'ran out Jun 14', 'Amy &lt;b&gt;: ran out Jun 14'],
    [addDays(TODAY, -350), 'runs out Jun 30', 'Amy &lt;b&gt;: runs out Jun 30'],
  ])('a certificate from %s', (yqca, kid, parent) => {
    const state = farm(yqca);
    expect(kidYqcaLine(state, 'kid', TODAY)).toContain(`<b>YQCA certificate</b> - ${kid}. Fairs want it every year for market animals.`);
    expect(yqcaLine(state, TODAY, true)).toContain(`<b>YQCA certificate</b> ${parent}. Yearly for market animals - check your county&#39;s deadline.`);
    expect(yqcaLine(state, TODAY, false)).toBe('');
  });

  test('nothing when the certificate is in date', () => {
    const state = farm(addDays(TODAY, -10));
    expect(kidYqcaLine(state, 'kid', TODAY)).toBe('');
    expect(yqcaLine(state, TODAY, true)).toBe('');
  });
});

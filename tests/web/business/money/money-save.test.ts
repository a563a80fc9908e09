import { describe, expect, test } from 'vitest';
import { isRefusal } from '../../../../web/core/kit/refusal';
import { moneySave, NEW_PROJECT, type MoneyInput, type SaveIds } from '../../../../web/business/money/money-save';
import { evenShares } from '../../../../web/business/money/split';
import { pc, stateOf } from './support';

const state = stateOf(
  pc('person.set', { pid: 'a', name: 'Ann', role: 'youth', program: '4-H' }),
  pc('person.set', { pid: 'b', name: 'Ben', role: 'youth' }),
  pc('person.set', { pid: 'c', name: 'Cy', role: 'youth' }),
);

const ids: SaveIds = { shareId: (pid) => `id-${pid}`, splitId: 'sp1', projectId: 'pj1', requestId: 'r1' };

const input = (over: Partial<MoneyInput> = {}): MoneyInput => ({
  mid: 'm0', stored: null, kind: 'expense', dateText: '10/25/2026', category: 'feed', amountText: '100', uid: null, species: '',
  note: '', photo: null, qtyText: '', per: '', item: '', youth: 'shown', ownPid: null, pids: [], prj: '', newProjectName: '',
  paidBy: 'family', shares: [], request: false, by: null, ...over,
});

const split = (amountText: string, shares: string[], over: Partial<MoneyInput> = {}) => moneySave(state, input({
  amountText, pids: ['a', 'b', 'c'], shares: ['a', 'b', 'c'].map((pid, i) => ({ pid, text: shares[i]!, prj: '' })), ...over,
}), ids, '2026-11-01');

const data = (r: ReturnType<typeof moneySave>) => (isRefusal(r) ? r.message : r.records.map((x) => x.data));
/** The field a refusal is about. */
const field = (r: ReturnType<typeof moneySave>) => (isRefusal(r) ? r.field : null);

describe('split evenly', () => {
  test.each([[10000, 3, [3334, 3333, 3333]], [2, 3, [1, 1, 0]], [0, 3, [0, 0, 0]], [9000, 3, [3000, 3000, 3000]]])(
    '%i cents among %i', (c, n, shares) => expect(evenShares(c, n)).toEqual(shares));
});

describe('saving a split', () => {
  test('$100 in three: three entries, the first under the form id, one split id, the toast names everyone', () => {
    const r = split('$100.00', ['33.34', '33.33', '33.33']);
    expect(data(r)).toMatchObject([
      { mid: 'm0', pid: 'a', amount: 33.34, split: 'sp1' }, { mid: 'id-b', pid: 'b', amount: 33.33, split: 'sp1' },
      { mid: 'id-c', pid: 'c', amount: 33.33, split: 'sp1' },
    ]);
    expect(!isRefusal(r) && r.toast).toBe('$100.00 split between Ann, Ben, Cy');
  });

  test('$0.02 in three: the third child gets no entry', () => {
    expect(data(split('0.02', ['0.01', '0.01', '0.00'])).length).toBe(2);
  });

  test.each([
    [['33.33', '33.33', '33.33'], 'The shares add up to $99.99 but the amount is $100.00. Fix a share or tap Split evenly.', '.mShare'],
    [['50', '', '50'], "Type each kid's share.", '[data-share="b"] .mShare'],
    [['50', '-1', '51'], "Type each kid's share.", '[data-share="b"] .mShare'],
    [['x', '50', '50'], "Type each kid's share.", '[data-share="a"] .mShare'],
  ])('shares %j refused', (shares, message, at) => {
    const r = split('100', shares);
    expect([data(r), field(r)]).toEqual([message, at]);
  });

  test('a bad share of a child whose id a selector cannot carry names the first share field', () => {
    const r = moneySave(state, input({ pids: ['a', 'b"]'], shares: [{ pid: 'a', text: '1', prj: '' }, { pid: 'b"]', text: 'x', prj: '' }] }), ids, '2026-11-01');
    expect(field(r)).toBe('.mShare');
  });

  test('shares with fractions of a cent are saved rounded', () => {
    expect(data(split('100', ['33.344', '33.333', '33.33']))).toMatchObject([{ amount: 33.34 }, { amount: 33.33 }, { amount: 33.33 }]);
    expect(data(split('100', ['33.335', '33.333', '33.333']))).toMatchObject([{ amount: 33.34 }, {}, {}]);
  });

  test('$90 with 9 bags: each gets 3 bags', () => {
    expect(data(split('90', ['30', '30', '30'], { qtyText: '9', per: 'bag' }))).toMatchObject([
      { qty: 3, per: 'bag' }, { qty: 3, per: 'bag' }, { qty: 3, per: 'bag' },
    ]);
  });

  test('the first share 0: the others under their own ids, the form id unused', () => {
    expect((data(split('10', ['0', '5', '5'])) as Array<{ mid?: unknown }>).map((d) => d.mid)).toEqual(['id-b', 'id-c']);
  });
});

describe('saving one entry', () => {
  test.each([
    [{ amountText: '0' }, 'Type the amount.', '#mAmt'], [{ amountText: '0.004' }, 'Type the amount.', '#mAmt'],
    [{ amountText: '' }, 'Type the amount.', '#mAmt'], [{ amountText: '-5' }, 'Type the amount.', '#mAmt'],
    [{ dateText: '25/10/2026' }, 'Type the date like 10/25/2026.', '#mDate'], [{ dateText: '' }, 'Type the date like 10/25/2026.', '#mDate'],
    [{ pids: ['a'], prj: NEW_PROJECT, newProjectName: '  ' }, 'Name the new project.', '#mNewPrj'],
  ])('%j refused', (over, message, at) => {
    const r = moneySave(state, input(over), ids, '2026-11-01');
    expect([data(r), field(r)]).toEqual([message, at]);
  });

  test('a farm expense: rounded amount, no person, no paid-by, the toast', () => {
    const r = moneySave(state, input({ amountText: '$1,250.005', qtyText: '2', per: 'bag', uid: 'u1', species: 'goat' }), ids, '2026-11-01');
    expect(data(r)).toEqual([{
      mid: 'm0', pid: null, date: '2026-10-25', kind: 'expense', category: 'feed', amount: 1250.01, uid: 'u1', species: '', note: '',
      photo: null, qty: 2, per: 'bag', src: '', item: '', prj: '', paidBy: '',
    }]);
    expect(!isRefusal(r) && r.toast).toBe('Expense $1,250.01 saved');
  });

  test('a child with a new project: the project and the entry in one batch', () => {
    const r = moneySave(state, input({ pids: ['a'], prj: NEW_PROJECT, newProjectName: 'Market Steer', species: 'cattle', paidBy: 'member' }), ids, '2026-11-01');
    expect(!isRefusal(r) && r.records.map((x) => x.kind)).toEqual(['project.set', 'money.set']);
    expect(data(r)).toMatchObject([
      { prj: 'pj1', pid: 'a', name: 'Market Steer', program: '4-H', species: 'cattle', uids: [], start: '2026-10-25', active: true },
      { pid: 'a', prj: 'pj1', paidBy: 'member' },
    ]);
  });

  test('an edit keeps the source and says "Saved"; a locked person stays', () => {
    const stored = { src: 'treat' } as MoneyInput['stored'];
    const r = moneySave(state, input({ stored, youth: 'locked', ownPid: 'b', pids: ['b'], prj: 'p9' }), ids, '2026-11-01');
    expect(data(r)).toMatchObject([{ src: 'treat', pid: 'b', prj: 'p9', paidBy: 'family' }]);
    expect(!isRefusal(r) && r.toast).toBe('Saved');
  });

  test('a request: one change request with the whole entry and its label', () => {
    const r = moneySave(state, input({ amountText: '12.5', note: '2 bags', request: true, by: 'a', youth: 'hidden' }), ids, '2026-11-01');
    expect(!isRefusal(r) && r.records).toEqual([{ kind: 'change.req', data: {
      rid: 'r1', target: 'add:m0', what: 'add', kind: 'money.set', label: 'expense $12.50 - feed (2 bags)', by: 'a',
      data: expect.objectContaining({ mid: 'm0', amount: 12.5, category: 'feed', note: '2 bags', pid: null }),
    } }]);
    expect(!isRefusal(r) && r.toast).toBe('Sent to a parent to approve');
  });
});

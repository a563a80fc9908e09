import { describe, expect, test } from 'vitest';
import { readMoneyForm, type MoneyFields, type MoneyParts } from '../../../../web/business/money/money-form-read';

const parts = (over: Partial<MoneyParts> = {}): MoneyParts => ({
  mid: 'm1', stored: null, youth: 'shown', ownPid: null, photo: null, request: false, by: null, ...over,
});

const fields = (over: Partial<MoneyFields> = {}): MoneyFields => ({
  kind: 'expense', date: '10/25/2026', category: 'feed', amount: '12', unit: '', species: '', note: '', qty: '', per: '', item: '',
  prj: '', newProject: '', paidBy: 'family', pids: [], shares: [], ...over,
});

const twoShares = [{ pid: 'a', text: '6', prj: 'p1' }, { pid: 'b', text: '6', prj: '' }];

describe('reading the money dialog', () => {
  test.each([
    ['a kind other than income is an expense', fields({ kind: '<b>income</b>' }), { kind: 'expense' }],
    ['income stays income', fields({ kind: 'income' }), { kind: 'income' }],
    ['no animal picked is no animal', fields({ unit: '' }), { uid: null }],
    ['a picked animal is kept', fields({ unit: 'u7' }), { uid: 'u7' }],
    ['the note and the unit are trimmed, the typed numbers are not', fields({ note: '  hay ', per: ' bale ', amount: ' 12 ', qty: ' 3 ' }),
      { note: 'hay', per: 'bale', amountText: ' 12 ', qtyText: ' 3 ' }],
    ['paid by anything but their own money is the family', fields({ paidBy: 'neighbour' }), { paidBy: 'family' }],
    ['their own money', fields({ paidBy: 'member' }), { paidBy: 'member' }],
    ['one child: the split rows are not read', fields({ pids: ['a'], shares: twoShares }), { pids: ['a'], shares: [] }],
    ['two children: the split rows as typed', fields({ pids: ['a', 'b'], shares: twoShares }), { pids: ['a', 'b'], shares: twoShares }],
    ['the new project name as typed', fields({ prj: '__new', newProject: ' Steer ' }), { prj: '__new', newProjectName: ' Steer ' }],
  ])('%s', (_name, f, expected) => expect(readMoneyForm(parts(), f)).toMatchObject(expected));

  test('what the dialog holds is passed on as it is', () => {
    const stored = { mid: 'm1', pid: 'a' } as unknown as MoneyParts['stored'];
    const held = parts({ stored, youth: 'locked', ownPid: 'a', photo: 'ph1', request: true, by: 'p9' });
    expect(readMoneyForm(held, fields())).toMatchObject({ mid: 'm1', stored, youth: 'locked', ownPid: 'a', photo: 'ph1', request: true, by: 'p9' });
  });
});

import { describe, expect, test } from 'vitest';
import { dialogIds, startView, type MoneyFormOptions } from '../../../../web/business/money/money-form-view';
import { money, pc, stateOf } from './support';

const TODAY = '2026-11-05';
const withKids = stateOf(
  pc('person.set', { pid: 'a', name: 'Ann', role: 'youth' }),
  pc('person.set', { pid: 'b', name: 'Ben', role: 'youth' }),
  pc('mitem.set', { id: 'ch-eggs', kind: 'income', group: 'poultry', price: 5, on: true }),
  money('m1', { kind: 'income', category: 'eggs', amount: 15, qty: 3, per: 'dozen', pid: 'a', note: 'Three dozen', date: '2026-10-01' }),
);
const noKids = stateOf(pc('farm.set', { name: 'Hillside' }));

describe('the money dialog as it opens', () => {
  test.each<[string, MoneyFormOptions, string, string]>([
    ['money out', { kind: 'expense' }, 'Money out', 'expense'],
    ['money in', { kind: 'income' }, 'Money in', 'income'],
    ['either, an expense to start with', {}, 'Money in / out', 'expense'],
    ['a stored entry, whatever kind was asked', { mid: 'm1', kind: 'expense' }, 'Edit entry', 'income'],
  ])('%s', (_, options, title, kind) => {
    const stored = options.mid ? withKids.money.get(options.mid) ?? null : null;
    const view = startView(withKids, options, stored, TODAY);
    expect([view.title, view.kind]).toEqual([title, kind]);
  });

  test('an entry opened for editing shows its own values, the price each worked out from the amount', () => {
    const view = startView(withKids, { mid: 'm1' }, withKids.money.get('m1')!, TODAY);
    expect(view).toMatchObject({
      date: '2026-10-01', qty: '3', per: 'dozen', each: '5.00', amount: '15.00', category: 'eggs', note: 'Three dozen', existing: true, canSplit: false,
    });
  });

  test('a new entry for an item takes its category, unit, price and species; the date is today', () => {
    const view = startView(withKids, { kind: 'income', item: 'ch-eggs' }, null, TODAY);
    expect(view).toMatchObject({ date: TODAY, category: 'eggs', per: 'dozen', each: '5.00', species: 'poultry', amount: '', existing: false });
  });

  test.each<[string, MoneyFormOptions, boolean, string, string[]]>([
    ['no children on the farm: no child part', { pid: 'a' }, false, 'hidden', []],
    ['a child fixed by the caller: locked to that child', { pid: 'a', lockPid: true }, true, 'locked', ['a']],
  ])('%s', (_, options, kids, youth, picked) => {
    const view = startView(kids ? withKids : noKids, options, null, TODAY);
    expect([view.youth, view.picked, view.youthOn]).toEqual([youth, picked, picked.length > 0]);
  });

  test("a person who is not one of the children isn't picked", () => {
    expect(startView(withKids, { pid: 'stranger', lockPid: true }, null, TODAY).picked).toEqual([]);
  });
});

describe("the dialog's record ids", () => {
  test('made once: the same child keeps its id on a retry, ids are letters, digits and "-"', () => {
    const ids = dialogIds();
    expect(ids.shareId('a')).toBe(ids.shareId('a'));
    expect(ids.shareId('a')).not.toBe(ids.shareId('b'));
    expect(ids.splitId).toMatch(/^sp[A-Za-z0-9-]+$/);
    expect(ids.projectId).toMatch(/^pj[A-Za-z0-9-]+$/);
    expect(dialogIds().splitId).not.toBe(ids.splitId);
  });
});

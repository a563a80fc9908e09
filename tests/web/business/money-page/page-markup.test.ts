import { describe, expect, test } from 'vitest';
import { helperMoneyMarkup, myMoneyRequests } from '../../../../web/business/money-page/helper-view';
import { itemsBody } from '../../../../web/business/money-page/items-dialog';
import { addOwn, draftEvents, dropOwn, itemOf, itemsSavedToast, startDraft, typedPrice } from '../../../../web/business/money-page/items-draft';
import { moneyPageMarkup } from '../../../../web/business/money-page/money-page';
import type { MoneyFilter, MoneyTab } from '../../../../web/business/money-page/page-filter';
import { yearEndMarkup } from '../../../../web/business/year-end/year-end-page';
import { ev } from '../../core/support/events';
import { HOSTILE } from '../../../support/hostile';
import { buy, feed, money, pc, stateOf, unit } from '../money/support';
import { person, project } from '../../youth/support';

const TODAY = '2026-06-15';
const TABS: MoneyTab[] = ['summary', 'entries', 'animals', 'products'];
const filter = (more: Partial<MoneyFilter> = {}): MoneyFilter => ({ year: '', who: 'all', sp: '', tab: 'summary', cat: '', ...more });

test.each(HOSTILE.filter((t) => t.includes('<')).map((t) => [t]))('%j shows as text on the money pages', (text) => {
  const state = stateOf(
    pc('farm.set', { name: text }), person('kid', { name: text }), project('p', 'kid', ['u'], { name: text }),
    unit('u', { name: text, species: text, owner: 'kid' }), feed('f', { name: text }), buy('f', '2026-02-02', 1, 50, 10),
    money('m1', { date: '2026-03-01', category: text, note: text, amount: 5, uid: 'u', pid: 'kid', prj: 'p', species: text }),
    money('m2', { date: '2026-03-02', kind: 'income', category: text, note: text, amount: 7, qty: 2, per: text, item: 'ch-eggs' }),
    pc('mitem.set', { id: 'own-x', kind: 'income', group: 'poultry', title: text, unit: text, cat: 'eggs', price: 2, on: true, own: true }),
    ev('change.req', { rid: 'r1', target: 'm9', what: 'add', kind: 'money.set', data: {}, label: text, by: null }, 'phone', '2026-06-14T00:00:00.000Z'),
  );
  const pages = [
    ...TABS.map((tab) => moneyPageMarkup(state, filter({ tab, cat: `expense|${text}` }), TODAY)),
    yearEndMarkup(state, '2026', true, TODAY),
    helperMoneyMarkup(myMoneyRequests(state, 'phone', Date.parse('2026-06-15T00:00:00.000Z'))),
    itemsBody(state, startDraft(state, 'income', 'poultry')),
  ];
  for (const html of pages) {
    expect(html).not.toContain(text);
    expect(html).not.toMatch(/<(script|img src|svg)\b/);
  }
});

describe('the money page', () => {
  test('1,200 entries in the year: the chip counts 1200, the table lists 1000', () => {
    const events = Array.from({ length: 1200 }, (_, i) => money(`m${i}`, { date: '2026-02-01', amount: 1 }));
    const html = moneyPageMarkup(stateOf(...events), filter({ tab: 'entries' }), TODAY);
    expect(html).toContain('Entries (1200)');
    expect(html.match(/data-mopen=/g)).toHaveLength(1000);
  });

  test('entries: a split shows its ways, a feed row opens the Feed page and has no ✎, a category filter shows only it', () => {
    const state = stateOf(
      person('kid', { name: 'Ann' }), person('bo', { name: 'Bo' }), feed('f'), buy('f', '2026-02-02', 1, 50, 10),
      money('s1', { pid: 'kid', amount: 5, split: 'x' }), money('s2', { pid: 'bo', amount: 5, split: 'x' }),
      money('v', { category: 'vet / medicine', amount: 3 }),
    );
    const html = moneyPageMarkup(state, filter({ tab: 'entries' }), TODAY);
    expect(html).toContain('Ann&#39;s project · split 2 ways');
    expect(html.match(/data-mfeed/g)).toHaveLength(1);
    expect(html.match(/data-medit=/g)).toHaveLength(3);
    const only = moneyPageMarkup(state, filter({ tab: 'entries', cat: 'expense|vet / medicine' }), TODAY);
    expect(only).toContain('Only <b>Vet / Medicine</b>');
    expect(only.match(/data-mopen=/g)).toHaveLength(1);
  });

  test('totals: a loss is marked bad; nothing this year shows the hint; no items switched on shows the picker line', () => {
    const html = moneyPageMarkup(stateOf(money('a', { amount: 12.5 })), filter(), TODAY);
    expect(html).toMatch(/ffig card bad"><small>Loss<\/small><b>-\$12\.50/);
    const empty = moneyPageMarkup(stateOf(), filter(), TODAY);
    expect(empty).toContain('Nothing for this year yet.');
    expect(empty).toContain('Pick what this farm sells and buys - ');
    expect(empty).toContain('<option value="all">All years</option>');
  });

  test('a chosen species without rows in the year stays chosen under its label', () => {
    const html = moneyPageMarkup(stateOf(money('a', { amount: 5, date: '2025-03-01', species: 'goat' })), filter({ sp: 'goat' }), TODAY);
    expect(html).toContain('<option value="goat" selected>Goats</option>');
    expect(moneyPageMarkup(stateOf(), filter({ sp: '-' }), TODAY)).toContain('<option value="-" selected>Farm-wide</option>');
  });

  test('a chosen youth or project no longer offered (the youth made inactive) keeps its words in the Whose select', () => {
    const state = stateOf(person('kid', { name: 'Ann', active: false }), project('p1', 'kid', [], { name: 'Market goats' }));
    expect(moneyPageMarkup(state, filter({ who: 'prj:p1' }), TODAY)).toContain('<option value="prj:p1" selected>Ann - Market goats</option>');
    expect(moneyPageMarkup(state, filter({ who: 'kid' }), TODAY)).toContain('<option value="kid" selected>Ann - All projects</option>');
  });

  test('requests of this device: waiting and decided within 3 days; a declined one with its reason', () => {
    const state = stateOf(
      ev('change.req', { rid: 'a', target: 'm1', what: 'add', kind: 'money.set', data: {}, label: 'expense $12.50 - feed', by: null }, 'ph', '2026-06-01T00:00:00.000Z'),
      ev('change.req', { rid: 'b', target: 'm2', what: 'add', kind: 'money.set', data: {}, label: 'old', by: null }, 'ph', '2026-06-01T00:00:00.000Z'),
      ev('change.req', { rid: 'c', target: 'm3', what: 'add', kind: 'money.set', data: {}, label: 'no', by: null }, 'ph', '2026-06-01T00:00:00.000Z'),
      ev('change.req', { rid: 'd', target: 'm4', what: 'add', kind: 'money.set', data: {}, label: 'not mine', by: null }, 'other', '2026-06-01T00:00:00.000Z'),
      ev('change.decide', { rid: 'b', ok: true }, 'pc', '2026-06-10T00:00:00.000Z'),
      ev('change.decide', { rid: 'c', ok: false, reason: 'Ask first' }, 'pc', '2026-06-14T00:00:00.000Z'),
    );
    const list = myMoneyRequests(state, 'ph', Date.parse('2026-06-15T00:00:00.000Z'));
    expect(list.map((r) => r.rid)).toEqual(['a', 'c']);
    const html = helperMoneyMarkup(list);
    expect(html).toContain('⏳ Waiting: expense $12.50 - feed');
    expect(html).toContain('✗ Not approved: no - Ask first');
    expect(html).toContain('+ Add an expense');
  });
});

describe('the items dialog', () => {
  test('switching off and on again writes nothing; "eggs" is refused beside "Eggs"; a save is one batch of what changed', () => {
    const state = stateOf(pc('mitem.set', { id: 'ch-hatch', kind: 'income', group: 'poultry', on: true, price: 3 }));
    const draft = startDraft(state, 'income', 'poultry');
    const eggs = itemOf(draft, 'ch-eggs')!;
    eggs.on = true;
    eggs.on = false;
    expect(draftEvents(draft)).toEqual([]);
    expect(addOwn(draft, 'eggs', 'dozen', '', 'own-1')).toBe('dup');
    expect(addOwn(draft, '  ', 'dozen', '', 'own-1')).toBe('empty');
    expect(addOwn(draft, 'duck eggs', 'dozen', '$1,000.5', 'own-1')).toBe('added');
    eggs.on = true;
    eggs.price = typedPrice('5');
    itemOf(draft, 'ch-hatch')!.on = false;
    expect(draftEvents(draft).map((e) => e.data)).toEqual([
      { id: 'ch-eggs', kind: 'income', group: 'poultry', on: true, price: 5 },
      { id: 'ch-hatch', kind: 'income', group: 'poultry', on: false, price: 3 },
      { id: 'own-1', kind: 'income', group: 'poultry', title: 'Duck eggs', unit: 'dozen', cat: 'animal sale', price: 1000.5, on: true, own: true },
    ]);
    expect(itemsSavedToast(draft)).toBe('2 income items on the Money page');
  });

  test('a stored own item taken out is removed; an unsaved one just goes', () => {
    const state = stateOf(pc('mitem.set', { id: 'own-a', kind: 'expense', group: 'feed', title: 'Oats', unit: 'bag', cat: 'feed', price: null, on: true, own: true }));
    const draft = startDraft(state, 'expense');
    addOwn(draft, 'x', 'each', '', 'own-b');
    dropOwn(draft, 'own-b');
    dropOwn(draft, 'own-a');
    expect(draftEvents(draft).map((e) => e.data)).toEqual([{ id: 'own-a', removed: true }]);
  });

  test.each([['5', 5], ['$1,250.50', 1250.5], ['0', 0], ['-1', null], ['abc', null], ['', null]])('price %j reads %j', (typed, price) => {
    expect(typedPrice(typed)).toBe(price);
  });
});

describe('the year-end page', () => {
  test('a year with nothing: every section says so', () => {
    const html = yearEndMarkup(stateOf(), '1999', true, TODAY);
    for (const text of ['My farm - Year-end records, 1999', 'No income recorded in 1999.', 'No expenses recorded in 1999.',
      'No animals bought or sold with a price in 1999.', 'No animals.', 'printed Jun 15, 2026', 'Choose the lines']) expect(html).toContain(text);
    expect(html).not.toContain('Totals by your lines');
    // Another device is told where the records are kept, and sees none of them.
    const other = yearEndMarkup(stateOf(), '1999', false, TODAY);
    expect(other).toContain('The year-end records are kept on the PC or a parent phone.');
    expect(other).not.toContain('Choose the lines');
  });

  test('a left-off category reads "Left off"; quantities beside the category; entries without a photo listed', () => {
    const state = stateOf(
      pc('farm.set', { taxLines: { 'expense|fuel': '-' } }), money('f', { date: '2026-01-03', category: 'fuel', amount: 4 }),
      money('e', { date: '2026-01-04', kind: 'income', category: 'eggs', amount: 6, qty: 2, per: 'dozen' }),
    );
    const html = yearEndMarkup(state, '2026', true, TODAY);
    expect(html).toContain('<td>Left off</td>');
    expect(html).toContain('(2 dozen)');
    expect(html).toContain('Entries without a receipt photo');
    expect(html).toContain('Typed without one (Listed at the end)');
    expect(html).toContain('Choose the lines');
  });
});

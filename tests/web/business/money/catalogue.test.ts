import { describe, expect, test } from 'vitest';
import {
  EXPENSE_ITEMS, INCOME_ITEMS, LEFT_OFF, MONEY_CATEGORIES, SCHEDULE_F_LINES, TAX_LINE_MAP, defaultTaxLine, itemById,
  itemGroupName, itemList, itemsByGroup, itemsOn, moneyCategories, ownItemCategory, productUnit, taxLine,
} from '../../../../web/business/money';
import { BOOK_MONEY_CATEGORIES, bookCategory } from '../../../../web/business/money/book-categories';
import { projectsOf } from '../../../../web/core/queries/projects';
import { pc, stateOf } from './support';

const farmLines = (taxLines: Record<string, unknown>) => stateOf(pc('farm.set', { taxLines }));

describe('catalogue', () => {
  test('9 income groups of 61 items and 10 expense groups of 45, ids unique, categories from the lists', () => {
    const count = (groups: typeof INCOME_ITEMS) => groups.reduce((n, g) => n + g.items.length, 0);
    expect([INCOME_ITEMS.length, count(INCOME_ITEMS), EXPENSE_ITEMS.length, count(EXPENSE_ITEMS)]).toEqual([9, 61, 10, 45]);
    const ids = [...INCOME_ITEMS, ...EXPENSE_ITEMS].flatMap((g) => g.items.map((i) => i[0]));
    expect(new Set(ids).size).toBe(106);
    for (const g of INCOME_ITEMS) for (const i of g.items) expect(MONEY_CATEGORIES.income).toContain(i[3]);
    for (const g of EXPENSE_ITEMS) for (const i of g.items) expect(MONEY_CATEGORIES.expense).toContain(i[3]);
    expect(Object.keys(TAX_LINE_MAP)).toHaveLength(31);
    expect([SCHEDULE_F_LINES.income.length, SCHEDULE_F_LINES.expense.length]).toEqual([7, 21]);
  });

  test('a farm with no items: all 106, off, no prices, income first in catalogue order', () => {
    const list = itemList(stateOf());
    expect(list).toHaveLength(106);
    expect(list.every((i) => !i.on && i.price === null && !i.own)).toBe(true);
    expect(list[0]).toMatchObject({ id: 'beef-whole', kind: 'income', group: 'cattle', sp: 'cattle', unit: 'hanging lb', cat: 'meat' });
    expect(list[61]).toMatchObject({ id: 'ex-hay', kind: 'expense', sp: '' });
    expect(itemsOn(stateOf(), 'income')).toEqual([]);
  });

  test('settings and own items join the list; own items take their defaults', () => {
    const state = stateOf(
      pc('mitem.set', { id: 'ch-eggs', kind: 'income', group: 'poultry', price: 5, on: true }),
      pc('mitem.set', { id: 'own-1', kind: 'income', group: 'goat', own: true }),
      pc('mitem.set', { id: 'own-2', kind: 'income', group: 'nowhere', own: true, title: 'Rides', unit: 'hour', cat: 'other', on: false }),
      pc('mitem.set', { id: 'own-3', kind: 'expense', group: 'feed', own: true, title: 'Alfalfa' }),
    );
    expect(itemsOn(state, 'income').map((i) => i.id)).toEqual(['ch-eggs', 'own-1']);
    expect(itemById(state, 'ch-eggs')).toMatchObject({ price: 5, on: true, sp: 'poultry' });
    expect(itemById(state, 'own-1')).toMatchObject({ title: 'Item', unit: 'each', cat: 'other', sp: 'goat', price: null, on: true, own: true });
    expect(itemById(state, 'own-2')).toMatchObject({ sp: '', on: false, unit: 'hour' });
    expect(itemList(state, 'expense').at(-1)!.id).toBe('own-3');
    expect(itemById(state, 'nope')).toBeNull();
  });

  test('switched-on items under their groups: own items join their catalogue group, groups in first-item order', () => {
    const on = (id: string, group: string) => pc('mitem.set', { id, kind: 'income', group, on: true });
    const own = (id: string, group: string) => pc('mitem.set', { id, kind: 'income', group, own: true, title: id });
    const state = stateOf(on('gt-milk', 'goat'), on('ch-hatch', 'poultry'), on('ch-eggs', 'poultry'), own('own-a', '<b>x</b>'), own('own-b', 'poultry'));
    const grouped = [...itemsByGroup(itemsOn(state, 'income'))].map(([group, list]) => [group, list.map((i) => i.id)]);
    expect(grouped).toEqual([['poultry', ['ch-eggs', 'ch-hatch', 'own-b']], ['goat', ['gt-milk']], ['<b>x</b>', ['own-a']]]);
    expect(itemsByGroup([]).size).toBe(0);
  });

  test.each([
    ['income', 'poultry', 'Chickens'], ['expense', 'shows', 'Shows + 4-H'], ['income', 'shows', 'shows'], ['expense', 'zzz', 'zzz'],
  ] as const)('group name %s %s', (kind, group, name) => expect(itemGroupName(kind, group)).toBe(name));

  test.each([
    ['income', 'goat', 'head', 'animal sale'], ['income', 'goat', 'each', 'milk / dairy'], ['income', 'cattle', 'lb', 'meat'],
    ['expense', 'feed', 'bag', 'feed'], ['expense', 'process', 'each', 'other'], ['income', 'nowhere', 'each', 'other'],
    ['expense', 'shows', 'head', 'show / entry fees'],
  ] as const)('own item category %s %s %s -> %s', (kind, group, unit, cat) => expect(ownItemCategory(kind, group, unit)).toBe(cat));
});

describe('tax lines', () => {
  test.each([
    ['breeding / stud fees', 'expense', 'Line 31 - Vet, breeding, and medicine'],
    ['breeding / stud fees', 'income', 'Line 8 - Other income'],
    ['boarding', 'income', 'Line 8 - Other income'],
    ['boarding', 'expense', 'Line 32 - Other expenses'],
    ['llama rides', 'expense', 'Line 32 - Other expenses'],
    ['llama rides', 'income', 'Line 8 - Other income'],
    ['other', 'income', 'Line 8 - Other income'],
    ['feed', 'expense', 'Line 16 - Feed'],
    ['constructor', 'expense', 'Line 32 - Other expenses'],
  ])('usual line of %s (%s)', (cat, kind, line) => {
    expect(defaultTaxLine(cat, kind)).toBe(line);
    expect(taxLine(stateOf(), cat, kind)).toBe(line);
  });

  test.each([
    ['kind-first key changes the line', { 'expense|feed': 'Line 28 - Supplies' }, 'Line 28 - Supplies'],
    ['category-first key has no effect', { 'feed|expense': 'Line 28 - Supplies' }, 'Line 16 - Feed'],
    ['empty text is no choice', { 'expense|feed': '' }, 'Line 16 - Feed'],
    ['"-" leaves it off', { 'expense|feed': '-' }, LEFT_OFF],
    ['a number is no choice', { 'expense|feed': 7 }, 'Line 16 - Feed'],
  ])('%s', (_name, taxLines, line) => {
    expect(taxLine(farmLines(taxLines), 'feed', 'expense')).toBe(line);
  });

  test.each([
    ['eggs', { unit: 'dozen' }], ['fiber / wool', { unit: 'lb', species: ['sheep', 'goat', 'rabbit', 'alpaca'] }],
    ['sale of products (eggs, milk, fiber...)', { category: 'sale of products (eggs, milk, fiber...)', unit: '', species: [] }],
  ])('product unit of %s', (cat, row) => expect(productUnit(cat)).toMatchObject(row));
  test('boarding counts no product', () => expect(productUnit('boarding')).toBeNull());
});

describe('categories and record-book categories', () => {
  test('the lists by kind and by youth', () => {
    expect(moneyCategories(false, 'expense')).toHaveLength(21);
    expect(moneyCategories(false, 'income')).toHaveLength(10);
    expect(moneyCategories(true, 'income')).toBe(BOOK_MONEY_CATEGORIES.income);
  });
  test.each([
    ['hay / forage', 'expense', 'feed'], ['fuel', 'expense', 'transport'], ['hired labor', 'expense', 'other'],
    ['eggs', 'income', 'sale of products (eggs, milk, fiber...)'], ['breeding / stud fees', 'income', 'breeding fees'],
    ['breeding / stud fees', 'expense', 'other'], ['toString', 'income', 'other'],
  ])('%s (%s) -> %s', (cat, kind, book) => expect(bookCategory(cat, kind)).toBe(book));

  test('projects: active first, then by name; all on request', () => {
    const state = stateOf(
      pc('project.set', { prj: 'a', pid: 'k', name: 'Zebu', active: true }),
      pc('project.set', { prj: 'b', pid: 'k', name: 'Ram 2', active: false }),
      pc('project.set', { prj: 'c', pid: 'k', name: 'Ram 10', active: true }),
      pc('project.set', { prj: 'd', pid: 'other', name: 'Alpha', active: true }),
    );
    expect(projectsOf(state, 'k').map((p) => p.name)).toEqual(['Ram 10', 'Zebu']);
    expect(projectsOf(state, 'k', true).map((p) => p.name)).toEqual(['Ram 10', 'Zebu', 'Ram 2']);
  });
});

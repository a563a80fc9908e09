import { describe, expect, test } from 'vitest';
import { animalRows, shownAnimalRows } from '../../../../web/business/money-page/animal-rows';
import { barScale, categoryRows, monthRows } from '../../../../web/business/money-page/money-tables';
import { moneyExportFolder, moneyExportFiles, scheduleFTotals, summaryCsv } from '../../../../web/business/money-page/money-export';
import { filteredMoney, moneyYears, newEntryOwner, speciesChoices, whoChoices, yearRange, type MoneyFilter } from '../../../../web/business/money-page/page-filter';
import { moneySummary, periodMoney } from '../../../../web/business/money';
import { buy, feed, money, pc, stateOf, unit } from '../money/support';
import { person, project } from '../../youth/support';

const TODAY = '2026-06-15';
const filter = (more: Partial<MoneyFilter> = {}): MoneyFilter => ({ year: '', who: 'farm', sp: '', tab: 'summary', cat: '', ...more });

describe('the page filter', () => {
  test('year ranges: the current year when none, a chosen one, all years', () => {
    expect(yearRange(filter(), TODAY)).toEqual({ from: '2026-01-01', to: '2026-12-31' });
    expect(yearRange(filter({ year: '2024' }), TODAY)).toEqual({ from: '2024-01-01', to: '2024-12-31' });
    expect(yearRange(filter({ year: 'all' }), TODAY)).toEqual({ from: '1900-01-01', to: '2999-12-31' });
  });

  test('the year list: this year, entry years and priced feed years, latest first; unpriced feed leaves none', () => {
    const state = stateOf(money('a', { date: '2024-05-01' }), feed('f'), buy('f', '2022-02-02', 1, 50, 0), buy('f', '2023-02-02', 1, 50, 9));
    expect(moneyYears(state, TODAY)).toEqual(['2026', '2024', '2023']);
    expect(moneyYears(state, TODAY, false)).toEqual(['2026', '2024', '2023', '2022']);
  });

  test('whose and species pick rows; new entries take their person from the filter', () => {
    const state = stateOf(
      person('kid', { name: 'Ann' }), person('old', { active: false }), project('p1', 'kid', [], { name: 'Goats' }),
      project('p0', 'kid', [], { name: 'Ducks', active: false }), unit('r', { species: 'rabbit' }),
      money('farm', { amount: 1 }), money('farm-r', { amount: 2, uid: 'r' }), money('kid', { amount: 3, pid: 'kid' }),
      money('kid-p1', { amount: 4, pid: 'kid', prj: 'p1', species: 'goat' }),
    );
    const ids = (f: MoneyFilter) => filteredMoney(state, f, TODAY).map((r) => r.id).sort();
    expect(ids(filter())).toEqual(['farm', 'farm-r']);
    expect(ids(filter({ who: 'all' }))).toEqual(['farm', 'farm-r', 'kid', 'kid-p1']);
    expect(ids(filter({ who: 'kid' }))).toEqual(['kid', 'kid-p1']);
    expect(ids(filter({ who: 'prj:p1' }))).toEqual(['kid-p1']);
    expect(ids(filter({ who: 'all', sp: '-' }))).toEqual(['farm', 'kid']);
    expect(ids(filter({ who: 'all', sp: 'rabbit' }))).toEqual(['farm-r']);
    expect(whoChoices(state).map((c) => c.label)).toEqual(['The farm', 'Ann - All projects', 'Ann - Goats', 'Ann - Ducks', 'Everyone']);
    expect(speciesChoices(filteredMoney(state, filter({ who: 'all' }), TODAY))).toEqual([
      { value: '', label: 'All' }, { value: '-', label: 'Farm-wide' }, { value: 'goat', label: 'Goats' }, { value: 'rabbit', label: 'Rabbits' },
    ]);
    expect(newEntryOwner(state, filter({ who: 'prj:p1', sp: '-' }))).toEqual({ pid: 'kid', prj: 'p1' });
    expect(newEntryOwner(state, filter({ who: 'kid' }))).toEqual({ pid: 'kid' });
    expect(newEntryOwner(state, filter({ who: 'all' }))).toEqual({});
    expect(moneyExportFolder(state, filter({ who: 'prj:p1' }), TODAY)).toBe('Money 2026 Ann - Goats');
    expect(moneyExportFolder(state, filter({ who: 'kid', year: 'all' }), TODAY)).toBe('Money all years Ann');
    expect(moneyExportFolder(state, filter({ who: 'all', year: '2024' }), TODAY)).toBe('Money 2024 everyone');
    expect(moneyExportFolder(state, filter(), TODAY)).toBe('Money 2026');
  });
});

describe('summary tables', () => {
  test('twelve months of a year, months with rows for all years; an all-zero year scales bars by 1', () => {
    const state = stateOf(money('a', { date: '2026-03-01', kind: 'income', category: 'eggs', amount: 0.1 }), money('b', { date: '2025-01-01', amount: 5 }));
    const year = monthRows(moneySummary(periodMoney(state, '2026-01-01', '2026-12-31')), '2026');
    expect(year).toHaveLength(12);
    expect(year[2]).toEqual({ label: 'Mar', income: 0.1, expense: 0, net: 0.1 });
    expect(monthRows(moneySummary(periodMoney(state, '1900-01-01', '2999-12-31')), 'all').map((r) => r.label)).toEqual(['2025-01', '2026-03']);
    expect(barScale(monthRows(moneySummary([]), '2027'))).toBe(1);
  });

  test('category shares are whole percents of the kind; a kind totalling 0 has none', () => {
    const state = stateOf(
      money('a', { category: 'feed', amount: 2 }), money('b', { category: 'fuel', amount: 1 }),
      money('z', { kind: 'income', category: 'eggs', amount: 0 }),
    );
    const s = moneySummary(periodMoney(state, '2026-01-01', '2026-12-31'));
    expect(categoryRows(s, 'expense')).toEqual([
      { category: 'feed', n: 1, amount: 2, share: 67 }, { category: 'fuel', n: 1, amount: 1, share: 33 },
    ]);
    expect(categoryRows(s, 'income')).toEqual([{ category: 'eggs', n: 1, amount: 0, share: null }]);
  });
});

describe('the money files', () => {
  test('schedule F totals per kind and line, the left-off line its own row; summary totals in cents', () => {
    const state = stateOf(
      pc('farm.set', { taxLines: { 'expense|fuel': '-' } }),
      money('a', { category: 'feed', amount: 0.1 }), money('b', { category: 'hay / forage', amount: 0.2 }),
      money('c', { category: 'fuel', amount: 3 }), money('d', { kind: 'income', category: 'eggs', amount: 10 }),
    );
    const rows = periodMoney(state, '2026-01-01', '2026-12-31');
    const totals = scheduleFTotals(state, rows);
    expect(totals[0]).toEqual(['type', 'schedule_f_line', 'amount']);
    expect(totals.find((r) => r[1] === '-')).toEqual(['expense', '-', '3.00']);
    expect(totals.filter((r) => r[0] === 'expense' && r[1] !== '-').map((r) => r[2])).toEqual(['0.30']);
    const keys = totals.slice(1).map((r) => `${r[0]}|${r[1]}`);
    expect(keys).toEqual([...keys].sort());
    const summary = summaryCsv(rows);
    expect(summary[summary.length - 1]).toEqual(['total', '', '10.00', '3.30', '6.70']);
    const files = moneyExportFiles(state, rows, []);
    expect(Object.keys(files)).toEqual(['money-lines (Taxes).csv', 'schedule-f-totals.csv', 'summary.csv', 'animal-costs.csv']);
    expect(files['money-lines (Taxes).csv']).toContain('(left off)');
    expect(files['schedule-f-totals.csv']).toContain('\r\nexpense,-,3.00\r\n');
  });

  test('animal rows: filtered by species and whose, largest total first, a bare unit left off the tab', () => {
    const state = stateOf(
      unit('a', { owner: 'kid' }), unit('b'), unit('c', { species: 'rabbit' }), unit('bare'),
      money('m1', { uid: 'a', amount: 5 }), money('m2', { uid: 'b', amount: 9 }), money('m3', { uid: 'c', amount: 1 }),
    );
    const uids = (f: MoneyFilter) => shownAnimalRows(animalRows(state, f, TODAY)).map((r) => r.unit.uid);
    expect(uids(filter())).toEqual(['b', 'a', 'c']);
    expect(uids(filter({ sp: 'goat' }))).toEqual(['b', 'a']);
    expect(uids(filter({ who: 'kid' }))).toEqual(['a']);
    expect(animalRows(state, filter({ who: 'kid', sp: 'rabbit' }), TODAY, false)).toHaveLength(4);
  });
});

import { describe, expect, test } from 'vitest';
import { eggsEntry, milkEntry } from '../../../../web/core/records/production/dated-entries';
import { levelAndCode, readHours } from '../../../../web/chores/kids/activity-hours';
import { hoursThisYear, kidEggsCard, kidMilkCard, refreshDelay } from '../../../../web/chores/kids/kid-cards';
import { farm, made, on } from '../../business/production/support';

const TODAY = '2026-03-04'; // a Wednesday

describe('activity hours as typed', () => {
  test.each([
    ['1,5', 1.5], ['1.5', 1.5], ['', 0], ['  2 ', 2], ['.5', 0.5], ['3.', 3], ['0', 0],
    ['-1', null], ['abc', null], ['1.5.2', null], ['1e3', null], ['Infinity', null],
  ])('%j reads %s', (typed, hours) => {
    expect(readHours(typed)).toBe(hours);
  });
  test('a service activity keeps the typed code and leaves the level empty; leadership the other way', () => {
    expect(levelAndCode('service', 'Cl')).toEqual({ level: '', code: 'Cl' });
    expect(levelAndCode('leadership', 'Y')).toEqual({ level: 'Y', code: '' });
    expect(levelAndCode('project', 'Y')).toEqual({ level: '', code: '' });
  });
});

describe('kids cards', () => {
  const eggs = (date: string, count: number, slot: '' | 'am' | 'pm' = '') => made(date, eggsEntry({ uid: '', date, count, broken: 0, slot }))[0]!;
  const milk = (date: string, lb: number, slot: '' | 'am' | 'pm' = '') =>
    made(date, milkEntry({ uid: '', date, lb, amount: lb / 8.6, unit: 'gal', slot, by: null, cid: null }))[0]!;
  test('eggs: today with its parts, and the week from Monday in dozens', () => {
    const state = farm(eggs('2026-03-01', 50), eggs('2026-03-02', 10), eggs(TODAY, 4, 'am'), eggs(TODAY, 3, 'pm'), eggs(TODAY, 1));
    const html = kidEggsCard(state, TODAY);
    expect(html).toContain('8 today');
    expect(html).toContain('Morning 4 + Evening 3 + 1 other · This week 18 · 1.5 dozen');
    expect(kidEggsCard(farm(), TODAY)).toBe('');
  });
  test('milk: today and this week in the farm\'s unit', () => {
    const state = farm(milk('2026-03-02', 8.6), milk(TODAY, 17.2, 'am'));
    const html = kidMilkCard(state, TODAY);
    expect(html).toContain('2 gal today');
    expect(html).toContain('Morning 2 gal + Evening 0 gal · This week 3 gal');
    expect(kidMilkCard(farm(), TODAY)).toBe('');
  });
  test('activity hours since 1 January, to 0.1', () => {
    const act = (aid: string, date: string, hours: number) => on(date, 'activity.set', { aid, pid: 'amy', date, hours, category: 'project', text: '' });
    const state = farm(act('a', '2025-12-31', 9), act('b', '2026-01-01', 1.25), act('c', '2026-02-01', 2.13), on(TODAY, 'activity.set', { aid: 'd', pid: 'ben', date: TODAY, hours: 5 }));
    expect(hoursThisYear(state, 'amy', TODAY)).toBe(3.4);
  });
});

describe('the only-open refresh', () => {
  const local = (wall: string) => new Date(wall).getTime();
  test.each([
    ['5 s after the next opening', '15:00', local('2026-03-04T14:00:00'), 3_605_000],
    ['at least 1 s', '14:00', local('2026-03-04T14:00:10'), 1000],
  ])('%s', (_name, next, now, delay) => {
    expect(refreshDelay(TODAY, next, now)).toBe(delay);
  });
  test('at most 2,147,000,000 ms', () => {
    expect(refreshDelay('2027-03-04', '10:00', local('2026-03-04T14:00:00'))).toBe(2_147_000_000);
  });
});

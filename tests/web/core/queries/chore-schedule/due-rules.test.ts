import { describe, expect, test } from 'vitest';
import { addDays, monthDays } from '../../../../../web/core/dates';
import { choreDueDates, hasChoreWindow, inChoreWindow, isChoreDue, seasonOf } from '../../../../../web/core/queries/chore-schedule';
import { daysInMonthOf, weekdayOf } from '../../../../../web/shared/calendar/day-calendar';
import { oneChore } from '../../../chores/support';

function dueIn(fields: Record<string, unknown>, from: string, to: string, hemisphere: 'N' | 'S' = 'N'): string[] {
  return choreDueDates(oneChore(fields).chore, from, to, hemisphere);
}

describe('due days by kind', () => {
  test.each([
    ['monthly on the 31st', { every: 'monthly', monthDay: 31 }, '2024-01-01', '2024-05-31', ['2024-01-31', '2024-02-29', '2024-03-31', '2024-04-30', '2024-05-31']],
    ['monthly on the 30th', { every: 'monthly', monthDay: 30, start: '2025-01-01' }, '2025-01-01', '2025-03-31', ['2025-01-30', '2025-02-28', '2025-03-30']],
    ['monthly in February 2100 (no leap day)', { every: 'monthly', monthDay: 29, start: '2100-01-01' }, '2100-02-01', '2100-03-31', ['2100-02-28', '2100-03-29']],
    ['every 3 days over a leap February', { every: 'days', n: 3, start: '2024-02-26' }, '2024-02-20', '2024-03-04', ['2024-02-26', '2024-02-29', '2024-03-03']],
    ['every 3 days over a common February', { every: 'days', n: 3, start: '2025-02-26' }, '2025-02-20', '2025-03-04', ['2025-02-26', '2025-03-01', '2025-03-04']],
    ['every other week, Mon and Wed, from a Wednesday', { every: 'weekly', wk: 2, weekdays: [1, 3], start: '2024-01-03' }, '2024-01-01', '2024-01-31', ['2024-01-03', '2024-01-15', '2024-01-17', '2024-01-29', '2024-01-31']],
    ['weekly with no weekdays: the start\'s', { every: 'weekly', weekdays: [], start: '2024-01-04' }, '2024-01-01', '2024-01-20', ['2024-01-04', '2024-01-11', '2024-01-18']],
    ['weekdays read as numbers 0-6 only', { every: 'weekly', weekdays: ['1', 3, 9, 'x', '', null, 2.5], start: '2024-01-01' }, '2024-01-01', '2024-01-07', ['2024-01-01', '2024-01-03']],
    ['one time: its start only', { every: 'one', start: '2024-03-05' }, '2024-01-01', '2024-12-31', ['2024-03-05']],
    ['once a year', { every: 'once', start: '2024-06-10' }, '2024-01-01', '2025-12-31', ['2024-06-10', '2025-06-10']],
    ['once a year from 29 February: the 28th in common years', { every: 'once', start: '2024-02-29' }, '2024-01-01', '2028-12-31', ['2024-02-29', '2025-02-28', '2026-02-28', '2027-02-28', '2028-02-29']],
    ['once a season: first day of each stretch', { every: 'once', range: { from: '11-15', to: '02-15' }, start: '2024-01-01' }, '2024-01-01', '2025-12-31', ['2024-01-01', '2024-11-15', '2025-11-15']],
    ['once a season started inside the window', { every: 'once', range: { from: '11-15', to: '02-15' }, start: '2024-12-20' }, '2024-01-01', '2025-12-31', ['2024-12-20', '2025-11-15']],
    ['daily within a window over New Year', { every: 'daily', range: { from: '12-30', to: '01-02' }, start: '2024-01-01' }, '2024-12-28', '2025-01-04', ['2024-12-30', '2024-12-31', '2025-01-01', '2025-01-02']],
    ['occasional: never', { every: 'occ' }, '2024-01-01', '2024-01-31', []],
    ['paused: never', { every: 'daily', active: false }, '2024-01-01', '2024-01-31', []],
    ['removed: never', { every: 'daily', gone: true }, '2024-01-01', '2024-01-31', []],
    ['a start that is not a date: never', { every: 'daily', start: 'soon' }, '2024-01-01', '2024-01-31', []],
    ['from the start on only', { every: 'daily', start: '2024-01-30' }, '2024-01-25', '2024-02-01', ['2024-01-30', '2024-01-31', '2024-02-01']],
  ])('%s', (_name, fields, from, to, expected) => {
    expect(dueIn(fields, from, to)).toEqual(expected);
  });

  test.each([29, 30, 31])('monthly on day %i falls once a month, on the day or the month\'s last, over 2024-25', (monthDay) => {
    const due = dueIn({ every: 'monthly', monthDay }, '2024-01-01', '2025-12-31');
    expect(due).toHaveLength(24);
    for (const date of due) expect(Number(date.slice(8))).toBe(Math.min(monthDay, daysInMonthOf(date)));
  });

  test('a chore is due on a day exactly when that day is among its due dates', () => {
    const { chore } = oneChore({ every: 'weekly', wk: 3, weekdays: [0, 5], start: '2024-02-02' });
    const due = new Set(choreDueDates(chore, '2024-01-01', '2024-12-31'));
    for (let d = '2024-01-01'; d <= '2024-12-31'; d = addDays(d, 1)) expect(isChoreDue(chore, d)).toBe(due.has(d));
  });
});

describe('seasons and windows', () => {
  test.each([
    ['2024-03-01', 'N', 'spring'], ['2024-05-31', 'N', 'spring'], ['2024-06-01', 'N', 'summer'], ['2024-09-15', 'N', 'fall'],
    ['2024-12-01', 'N', 'winter'], ['2024-02-29', 'N', 'winter'], ['2024-12-20', 'S', 'summer'], ['2024-01-10', 'S', 'summer'],
    ['2024-07-01', 'S', 'winter'], ['2024-04-01', 'S', 'fall'], ['2024-10-01', 'S', 'spring'],
  ] as const)('%s in the %s is %s', (date, hemisphere, season) => {
    expect(seasonOf(date, hemisphere)).toBe(season);
  });

  test.each([
    ['2024-12-20', true], ['2025-01-10', true], ['2024-11-15', true], ['2025-02-15', true], ['2025-03-01', false], ['2024-11-14', false],
  ])('a window from 11-15 to 02-15 on %s: %s', (date, inside) => {
    expect(inChoreWindow(oneChore({ range: { from: '11-15', to: '02-15' } }).chore, date)).toBe(inside);
  });

  test('a summer chore on a southern farm is due from December to February', () => {
    const due = dueIn({ every: 'monthly', monthDay: 1, seasons: ['summer'] }, '2024-01-01', '2024-12-31', 'S');
    expect(due).toEqual(['2024-01-01', '2024-02-01', '2024-12-01']);
  });

  test('a range and seasons must both admit the day', () => {
    const { chore } = oneChore({ range: { from: '05-01', to: '09-30' }, seasons: ['summer'] });
    expect([inChoreWindow(chore, '2024-05-10'), inChoreWindow(chore, '2024-07-10'), inChoreWindow(chore, '2024-10-10')]).toEqual([false, true, false]);
    expect(hasChoreWindow(chore)).toBe(true);
    expect(hasChoreWindow(oneChore({}).chore)).toBe(false);
  });
});

test.each([
  ['2024-01-07', 0], ['2024-01-08', 1], ['2024-03-09', 6], ['2100-03-01', 1],
])('weekday of %s is %i', (date, weekday) => {
  expect(weekdayOf(date)).toBe(weekday);
});

test.each([['2024-02-10', 29], ['2025-02-10', 28], ['2100-02-01', 28], ['2000-02-01', 29], ['2024-04-30', 30]])('days in the month of %s: %i', (date, n) => {
  expect(daysInMonthOf(date)).toBe(n);
  expect(monthDays(Number(date.slice(0, 4)), Number(date.slice(5, 7)))).toBe(n);
});

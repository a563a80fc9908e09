import { afterEach, describe, expect, test } from 'vitest';
import {
  addDays, ageText, clockText, dayNumber, dayString, daysBetween, isDate, localDateOf, localToday, parseDate,
  relativeDay, shortDate, stampClock, stampTime, usDate,
} from '../../../web/core/dates';
import { createAppClock, useAppClock } from '../../../web/core/clock';
import { seededRandom } from '../../../web/shared/seeded-random';

function pinToday(iso: string): void {
  const t = Date.parse(iso);
  useAppClock(createAppClock({ deviceNow: () => t, monotonicNow: () => 0, storage: null }));
}

afterEach(() => pinToday(new Date().toISOString()));

describe(`calendar dates (TZ=${process.env.TZ ?? 'unset'})`, () => {
  test.each([
    ['2024-02-28', 1, '2024-02-29'],
    ['2024-03-10', 1, '2024-03-11'],
    ['2024-11-03', 1, '2024-11-04'],
    ['2024-03-09', 1.6, '2024-03-11'],
    ['2024-03-01', -1, '2024-02-29'],
    ['2025-01-01', -367, '2023-12-31'],
  ])('addDays(%s, %s) = %s', (d, n, want) => {
    expect(addDays(d, n)).toBe(want);
  });

  test('day numbers run on UTC days', () => {
    expect(dayNumber('1970-01-02')).toBe(1);
    expect(dayString(dayNumber('2024-03-10'))).toBe('2024-03-10');
    expect(dayString(dayNumber('0099-05-01'))).toBe('0099-05-01');
    expect(daysBetween('2024-12-31', '2025-01-01')).toBe(1);
    expect(daysBetween('2025-01-01', '2024-12-31')).toBe(-1);
    expect(daysBetween('2024-03-01', '2024-04-01')).toBe(31);
  });

  test.each([
    ['2024-02-29', true], ['2023-02-29', false], ['2000-02-29', true], ['1900-02-29', false],
    ['2024-13-01', false], ['2024-02-30', false], ['2024-1-05', false], ['2024-00-10', false],
    ['2024-04-31', false], [' 2024-04-01', false], [20240401, false], [null, false],
    ['0000-01-31', true], ['9999-12-31', true], ['2024-04-01\n', false], ['2024/04/01', false], ['2024-0a-01', false],
    ['２０２４-04-01', false], ['2024-04-0٣', false], ['+202-04-01', false], ['2024-04-01T00:00:00Z', false], ['', false],
  ])('isDate(%j) is %s', (value, want) => {
    expect(isDate(value)).toBe(want);
  });

  test('local date of a time stamp follows the device zone; non-times give their first 10 characters', () => {
    const stamp = '2026-07-04T02:30:00.000Z';
    const local = new Date(stamp);
    const want = `${local.getFullYear()}-${String(local.getMonth() + 1).padStart(2, '0')}-${String(local.getDate()).padStart(2, '0')}`;
    expect(localDateOf(stamp)).toBe(want);
    expect(localDateOf('2026-07-04 garbage')).toBe('2026-07-04');
    expect(localDateOf('2026-07-04')).toBe('2026-07-04');
  });

  test('localToday reads the app clock', () => {
    pinToday('2026-06-15T12:00:00.000Z');
    expect(localToday()).toBe('2026-06-15');
  });

  test.each([
    ['10/25/2026', '2026-10-25'], ['10.25.26', '2026-10-25'], ['10 25 2026', '2026-10-25'],
    ['102526', '2026-10-25'], ['10252026', '2026-10-25'], ['2026-10-25', '2026-10-25'],
    ['2026-1-5', '2026-01-05'], ['1-5-2026', '2026-01-05'], ['  3/7/27 ', '2027-03-07'], ['3/7/28', '1928-03-07'],
    ['25/10/2026', ''], ['10/25', ''], ['', ''], ['02/30/2026', ''], ['10/25/202', ''], ['abc', ''],
  ])('parseDate(%j) in 2026 = %j', (typed, want) => {
    pinToday('2026-06-15T12:00:00.000Z');
    expect(parseDate(typed)).toBe(want);
  });

  test('display forms', () => {
    expect(usDate('2026-03-05')).toBe('03/05/2026');
    expect(usDate('')).toBe('');
    expect(usDate('2026-02-30')).toBe('');
    expect(shortDate('2026-03-05', '2026-12-31')).toBe('Mar 5');
    expect(shortDate('2026-03-05', '2027-01-01')).toBe('Mar 5, 2026');
    expect(shortDate('2026-03-05', '0000-01-01')).toBe('Mar 5, 2026');
  });

  test.each([
    ['2026-05-10', 'today'], ['2026-05-11', 'tomorrow'], ['2026-05-09', 'yesterday'],
    ['2026-05-14', 'in 4 days'], ['2026-05-01', '9 days ago'],
  ])('relativeDay(%s) from 2026-05-10 = %s', (d, want) => {
    expect(relativeDay(d, '2026-05-10')).toBe(want);
  });

  test.each([
    [-1, 'not born yet'], [13, '13 d'], [14, '2 wk'], [119, '17 wk'], [120, '3 mo'], [729, '23 mo'],
    [730, '1 yr 11 mo'], [800, '2 yr 2 mo'], [731, '2 yr'],
  ])('ageText of a birth %i days ago = %s', (days, want) => {
    expect(ageText(addDays('2026-05-10', -days), '2026-05-10')).toBe(want);
  });
});

describe('the time of day, one formatter kept', () => {
  const stamps = ['2026-12-04T02:05:00.000Z', '2026-07-01T12:00:00.000Z', '2026-03-08T09:59:59.999Z', '2026-11-01T06:30:00.000Z'];
  const direct = (stamp: string) => new Date(stamp).toLocaleTimeString([], { hour: 'numeric', minute: '2-digit' });

  test.each([
    ['UTC'], ['America/New_York'], ['Asia/Tokyo'], ['Australia/Adelaide'], ['UTC'],
  ])('reads as toLocaleTimeString does in %s, also after the zone changed', (zone) => {
    const before = process.env.TZ;
    process.env.TZ = zone;
    try {
      for (const stamp of stamps) expect(stampClock(stamp)).toBe(direct(stamp));
    } finally {
      process.env.TZ = before;
    }
  });

  test.each([['not a time'], [''], ['2026-13-45T99:00:00Z']])('%j is no time', (stamp) => {
    expect(stampClock(stamp)).toBe('');
    expect(clockText(new Date(Number.NaN))).toBe('');
  });
});

describe('the instant of a stored stamp', () => {
  test.each([
    ['2026-12-04T02:05:00.000Z'], ['2024-02-29T23:59:59.999Z'], ['1969-12-31T23:59:59.999Z'], ['0000-01-01T00:00:00.000Z'],
    ['9999-12-31T23:59:59.999Z'], ['2023-02-29T10:00:00.000Z'], ['2026-01-01T24:00:00.000Z'], ['2026-01-01T12:60:00.000Z'],
    ['2026-01-01T12:00:60.000Z'], ['2026-01-01t12:00:00.000Z'], ['2026-01-01T12:00:00.000+02:00'], ['2026-01-01T12:00:00Z'],
    ['2026-01-01'], ['2026-01-01T1a:00:00.000Z'], ['not a time'], [''],
  ])('%j reads as Date.parse reads it', (stamp) => {
    expect(stampTime(stamp)).toBe(Date.parse(stamp));
  });

  test('a spread of stamps over the years reads as Date.parse reads it', () => {
    const random = seededRandom(7);
    for (let i = 0; i < 2000; i++) {
      const stamp = new Date(Math.floor((random() - 0.3) * 9e12)).toISOString();
      expect(stampTime(stamp)).toBe(Date.parse(stamp));
    }
  });
});

import { describe, expect, test } from 'vitest';
import { MONTH_ABBR, MONTH_NAMES, WEEKDAY_ABBR, WEEKDAY_ABBR_FROM_MONDAY } from '../../../../web/shared/calendar/names';

// The names are the English calendar's, in calendar order: checked against the platform's own.
const english = (options: Intl.DateTimeFormatOptions) => new Intl.DateTimeFormat('en-US', { ...options, timeZone: 'UTC' });

describe('month and weekday names', () => {
  test('each month by its full name and its first three letters', () => {
    const months = Array.from({ length: 12 }, (_, i) => english({ month: 'long' }).format(Date.UTC(2026, i, 1)));
    expect(MONTH_NAMES).toEqual(months);
    expect(MONTH_ABBR).toEqual(months.map((name) => name.slice(0, 3)));
  });

  test('weekdays from Sunday, as a date\'s UTC weekday counts them, and from Monday', () => {
    // 2026-03-01 is a Sunday.
    const days = Array.from({ length: 7 }, (_, i) => english({ weekday: 'short' }).format(Date.UTC(2026, 2, 1 + i)));
    expect(WEEKDAY_ABBR).toEqual(days);
    expect(new Date(Date.UTC(2026, 2, 1)).getUTCDay()).toBe(0);
    expect(WEEKDAY_ABBR_FROM_MONDAY).toEqual([...days.slice(1), days[0]]);
  });
});

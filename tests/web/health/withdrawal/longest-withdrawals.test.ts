import { expect, test } from 'vitest';
import { longestWithdrawals } from '../../../../web/health/withdrawal/longest';

test.each([
  ['the longest of each time, whichever version holds it', [{ meat_days: 7, milk_hours: 96 }, { meat_days: '14', milk_hours: 48, egg_days: 3 }], { meat_days: '14', milk_hours: 96, egg_days: 3 }],
  ['a time given in no version stays out', [{ meat_days: 7 }, {}], { meat_days: 7 }],
  ['an unreadable time stays, to keep its warning', [{ meat_days: 7 }, { meat_days: 'seven' }], { meat_days: 'seven' }],
  ['a hive rule with a hold wins over one with supers on', [{ honey: { supers: true } }, { honey: { days: 2, wait_after: 5 } }], { honey: { days: 2, wait_after: 5 } }],
  ['the longer of two hive holds', [{ honey: { days: 10 } }, { honey: { days: 2, wait_after: 5 } }], { honey: { days: 10 } }],
])('%s', (_name, versions, expected) => {
  expect(longestWithdrawals(versions)).toEqual(expected);
});

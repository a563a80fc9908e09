import { expect, test } from 'vitest';
import { keptHoldToast } from '../../../../web/health/withdrawal/kept-hold';

test.each([
  ['every time kept as typed', { meat_days: 7, milk_hours: 48 }, { meat_days: 7, milk_hours: 48 }, null],
  ['a longer time typed', { meat_days: 21 }, { meat_days: 21 }, null],
  ['a lower meat time', { meat_days: 3 }, { meat_days: 14 }, 'kept'],
  ['a milk time typed blank', { milk_hours: null }, { milk_hours: 96 }, 'kept'],
  ['a hive rule kept from another version', { honey: null }, { honey: { days: 7, waitAfter: 14 } }, 'kept'],
])('%s', (_n, typed, written, said) => {
  const toast = keptHoldToast(typed, written);
  if (said === null) expect(toast).toBeNull();
  else expect(toast).toBe('Fixed - the longer withdrawal is kept (A fix never shortens a hold)');
});

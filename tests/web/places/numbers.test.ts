import { expect, test } from 'vitest';
import { AMOUNT, typedNumber } from '../../../web/shared/typed-number';

// The feed boxes: a decimal comma reads as a decimal, digits grouped in thousands as thousands (not 1000 times too small).
test.each<[string, number | null]>([
  ['2.5', 2.5], ['2,5', 2.5], ['0,125', 0.125], [' 12 ', 12], ['1200', 1200], ['12,0', 12], ['1,2345', 1.2345],
  ['1,200', 1200], ['12,000', 12000], ['1,250,000', 1250000], ['-3', Number.NaN], ['', null], ['abc', Number.NaN], ['1e3', Number.NaN],
])('typed %j reads as %s', (typed, value) => {
  expect(typedNumber(typed, AMOUNT)).toBe(value);
});

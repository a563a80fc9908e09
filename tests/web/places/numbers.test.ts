import { expect, test } from 'vitest';
import { typedNumber } from '../../../web/places/numbers';

test.each([
  ['2.5', 2.5], ['2,5', 2.5], ['0,125', 0.125], [' 12 ', 12], ['1200', 1200], ['-3', -3], ['12,0', 12], ['1,2345', 1.2345],
  ['1,200', Number.NaN], ['12,000', Number.NaN], ['1,250,000', Number.NaN], ['', Number.NaN], ['abc', Number.NaN], ['1e3', Number.NaN],
])('typed %j reads as %s (thousands groups refused, not read as decimals)', (typed, value) => {
  expect(typedNumber(typed)).toBe(value);
});

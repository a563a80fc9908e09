import { describe, expect, test } from 'vitest';
import { SIGNED_AMOUNT, typedNumber } from '../../../web/shared/typed-number';

describe('numbers typed into a fix form', () => {
  test.each<[string, number | null]>([
    ['', null], ['  ', null], ['12', 12], [' 2.5 ', 2.5], ['1,5', 1.5], ['-3', -3], ['+4', 4], ['.5', 0.5],
    ['1e3', Number.NaN], ['0x10', Number.NaN], ['Infinity', Number.NaN], ['--1', Number.NaN], ['3 eggs', Number.NaN], ['-', Number.NaN],
  ])('%j reads as %s', (typed, value) => {
    expect(typedNumber(typed, SIGNED_AMOUNT)).toBe(value);
  });
});

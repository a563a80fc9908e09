import { describe, expect, test } from 'vitest';
import {
  AMOUNT, AREA, COUNT, DAYS, METER, MONEY, SIGNED_AMOUNT, SIGNED_COUNT, SIGNED_MONEY, WHOLE_DAYS,
  isRefused, typedNumber, typedOrNull, withRange, type NumberKind,
} from '../../../web/shared/typed-number';

const NaN_ = Number.NaN;
const LONG = '9'.repeat(309);

/** Texts every kind reads alike: blank, the thousands rule, the decimal comma and what is refused everywhere. */
const COMMON: Array<[string, number | null]> = [
  ['', null], ['   ', null], ['12', 12], [' 2.5 ', 2.5], ['.5', 0.5], ['3.', 3],
  ['1,500', 1500], ['12,000', 12000], ['1,250,000', 1250000], ['1,500.25', 1500.25],
  ['2,5', 2.5], ['0,125', 0.125], ['1,50', 1.5], ['12,0', 12],
  ['1234,567', NaN_], ['1,500,5', NaN_], ['1.500,25', NaN_], ['1,5,00', NaN_], [',5', NaN_], ['1,', NaN_],
  ['1e3', NaN_], ['1E3', NaN_], ['0x10', NaN_], ['Infinity', NaN_], ['NaN', NaN_], [LONG, NaN_], ['1e309', NaN_],
  ['3 eggs', NaN_], ['abc', NaN_], ['1 500', NaN_], ['--1', NaN_], ['', null],
];

function table(kind: NumberKind, own: Array<[string, number | null]>): Array<[string, number | null]> {
  // A common reading outside the kind (decimals in a whole-number box, past its maximum) is refused.
  const fits = (n: number | null) => (n === null || ((!kind.whole || Number.isInteger(n)) && n <= kind.max) ? n : NaN_);
  return [...COMMON.map(([t, n]): [string, number | null] => [t, fits(n)]), ...own];
}

const KINDS: Array<[string, NumberKind, Array<[string, number | null]>]> = [
  ['COUNT', COUNT, [['-3', NaN_], ['+4', NaN_], ['$4', NaN_], ['1000001', NaN_], ['1,000,000', 1000000], ['0', 0]]],
  ['SIGNED_COUNT', SIGNED_COUNT, [['-3', -3], ['+4', 4], ['-1,500', -1500], ['-2.5', NaN_], ['-', NaN_]]],
  ['AMOUNT', AMOUNT, [['-3', NaN_], ['$4', NaN_], ['10000001', NaN_], ['0', 0]]],
  ['SIGNED_AMOUNT', SIGNED_AMOUNT, [['-3', -3], ['+4', 4], ['-2,5', -2.5], ['-0', 0]]],
  ['MONEY', MONEY, [['$4', 4], ['$ 1,250.50', 1250.5], ['-3', NaN_], ['$', NaN_], ['100000001', NaN_]]],
  ['SIGNED_MONEY', SIGNED_MONEY, [['-$4', -4], ['-4', -4], ['+$1,500', 1500]]],
  ['METER', METER, [['-1', NaN_], ['123456.7', 123456.7], ['$5', NaN_]]],
  ['DAYS', DAYS, [['0.5', 0.5], ['36501', NaN_], ['-1', NaN_]]],
  ['WHOLE_DAYS', WHOLE_DAYS, [['7', 7], ['36501', NaN_]]],
  ['AREA', AREA, [['-1', NaN_], ['0,75', 0.75]]],
];

describe.each(KINDS)('a %s box', (_name, kind, own) => {
  test.each(table(kind, own))('%j reads as %s', (typed, value) => {
    expect(typedNumber(typed, kind)).toBe(value);
  });

  test('every number it gives is finite and within range', () => {
    for (const [typed] of table(kind, own)) {
      const n = typedNumber(typed, kind);
      if (n === null || Number.isNaN(n)) continue;
      expect(Number.isFinite(n)).toBe(true);
      expect(n).toBeGreaterThanOrEqual(kind.min);
      expect(n).toBeLessThanOrEqual(kind.max);
    }
  });
});

describe('a narrowed range', () => {
  const ABOVE_ZERO = withRange(AMOUNT, { above: 0 });
  test.each<[string, number | null]>([['0', NaN_], ['0,0', NaN_], ['0.01', 0.01], ['', null]])('%j above 0 reads as %s', (typed, value) => {
    expect(typedNumber(typed, ABOVE_ZERO)).toBe(value);
  });
  test('a maximum of its own', () => {
    expect(typedNumber('366', withRange(WHOLE_DAYS, { max: 365 }))).toBeNaN();
    expect(typedNumber('365', withRange(WHOLE_DAYS, { max: 365 }))).toBe(365);
  });
  test('turning the separators off', () => {
    expect(typedNumber('2,5', { ...AMOUNT, decimalComma: false })).toBeNaN();
    expect(typedNumber('1,500', { ...AMOUNT, thousands: false })).toBeNaN();
  });
});

test('refusals and blanks as the callers test them', () => {
  expect(isRefused(typedNumber('x', AMOUNT))).toBe(true);
  expect(isRefused(typedNumber('', AMOUNT))).toBe(false);
  expect(isRefused(typedNumber('2', AMOUNT))).toBe(false);
  expect(typedOrNull('x', AMOUNT)).toBeNull();
  expect(typedOrNull('2,5', AMOUNT)).toBe(2.5);
});

test('a non-text value reads as its text', () => {
  expect(typedNumber(undefined, AMOUNT)).toBeNull();
  expect(typedNumber(null, AMOUNT)).toBeNull();
  expect(typedNumber(12, AMOUNT)).toBe(12);
});

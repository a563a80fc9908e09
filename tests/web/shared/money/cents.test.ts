import { describe, expect, it } from 'vitest';
import { centsOf, centsText, dollars, roundMoney, sumCents } from '../../../../web/shared/money/cents';
import { seededRandom } from '../../../../web/shared/seeded-random';

describe('money to the cent', () => {
  it.each([
    [1.005, 101], ['1.005', 101], ['$1,250.50', 125050], ['.25', 25], ['-3.5', -350], [-0.004, 0],
    [0.1 + 0.2, 30], ['12', 1200], ['1e3', null], ['0x10', null], ['', null], ['.', null], ['abc', null],
    [Number.NaN, null], [Infinity, null], [null, null], [1e21, 1e23],
  ])('centsOf(%j) = %j', (value, cents) => {
    expect(centsOf(value)).toBe(cents);
  });

  it.each([
    [0, '$0.00'], [-1234.5, '-$1,234.50'], [1234567.891, '$1,234,567.89'], [1.005, '$1.01'],
    [-0.001, '$0.00'], [999.995, '$1,000.00'],
  ])('dollars(%j) = %s', (amount, text) => {
    expect(dollars(amount)).toBe(text);
  });

  it('adds whole cents, so income 0.10 + 0.20 less 0.30 nets exactly 0', () => {
    expect(sumCents([0.1, 0.2]) - sumCents([0.3])).toBe(0);
    expect(sumCents([33.334, 33.334, 33.334])).toBe(9999);
    expect(roundMoney('2.675')).toBe(2.68);
    expect(centsText(-5)).toBe('-0.05');
  });
});

describe('numbers read as their decimal text', () => {
  it('a number gives the cents of its own decimal text, on every kind of fraction', () => {
    const values = [0.29, 0.285, 0.2849999, 1.005, 2.675, 1.0000000001, 0.1 + 0.2, -0.29, -2.675, 123456789.125, 12345678901.995, -0.004];
    // A fixed sequence, so a failure shows again on the next run.
    const random = seededRandom(20260511);
    for (let i = 0; i < 2000; i++) values.push(Math.round(random() * 1e8) / 1000 - 5e4, random() * 1000);
    for (const v of values) expect(centsOf(v), String(v)).toBe(centsOf(String(v)));
  });
});

import { describe, expect, test } from 'vitest';
import { addDays } from '../../../web/core/dates';
import type { DoseRate } from '../../../web/core/state/types/health';
import { doseFor, NO_WEIGHT_WARNING } from '../../../web/health/dose';
import { DAYS, typedNumber } from '../../../web/shared/typed-number';

const TODAY = '2026-06-01';
const rate = (amt: number, unit: string, per: number, perUnit: 'kg' | 'lb'): DoseRate => ({ amt, unit, per, perUnit });
const PER_100_LB = rate(3, 'mL', 100, 'lb');
const daysAgo = (n: number) => addDays(TODAY, -n);

describe('doseFor', () => {
  test.each<[string, DoseRate, number, boolean, string, string]>([
    ['3 mL per 100 lb on 45.4 kg', PER_100_LB, 45.4, false, '≈3 mL', '3 mL × 100.1 lb ÷ 100'],
    ['the same on a metric farm', PER_100_LB, 45.4, true, '≈3 mL', '3 mL × 100.1 lb ÷ 100 (45.4 kg)'],
    ['1 mL per kg on a metric farm', rate(1, 'mL', 1, 'kg'), 212, true, '≈212 mL', '1 mL × 212 kg ÷ 1'],
    ['1 mL per kg on a farm in pounds', rate(1, 'mL', 1, 'kg'), 212, false, '≈212 mL', '1 mL × 212 kg ÷ 1 (467.4 lb)'],
    ['the dose and weight to one decimal, the rate as saved', rate(0.25, 'mL', 110, 'lb'), 300, false, '≈1.5 mL', '0.25 mL × 661.4 lb ÷ 110'],
  ])('%s', (_case, r, kg, metric, text, math) => {
    expect(doseFor(r, kg, TODAY, TODAY, '', metric)).toMatchObject({ text, math, warns: [] });
  });

  test.each([[60, []], [61, ['The weight is 61 days old - weigh again if it may have changed.']]])(
    'a weight %i days old', (age, warns) => {
      expect(doseFor(PER_100_LB, 45.4, daysAgo(age), TODAY)?.warns).toEqual(warns);
    });

  test.each<[string, number | null, string | null]>([
    ['no weight', null, TODAY], ['a weight of 0', 0, TODAY], ['a negative weight', -3, TODAY], ['no weight date', 45.4, null],
  ])('%s: nothing worked out, and said so', (_case, kg, weighed) => {
    expect(doseFor(PER_100_LB, kg, weighed, TODAY)).toEqual({ amount: null, text: '', math: '', warns: [NO_WEIGHT_WARNING] });
  });

  test.each<[string, DoseRate | null]>([
    ['no rate', null], ['an amount of 0', rate(0, 'mL', 100, 'lb')], ['a per of 0', rate(3, 'mL', 0, 'lb')],
    ['an amount that is not a number', rate(Number.NaN, 'mL', 100, 'lb')],
  ])('%s: no dose and nothing said', (_case, r) => {
    expect(doseFor(r, 45.4, TODAY, TODAY)).toBeNull();
  });

  // 5 of the rate's unit per 100 lb on 100 lb: 5, against a last dose of 2.
  const DOUBLE = (last: string) => `That's more than double last time (${last}) - check the weight and the rate.`;
  test.each<[string, string, string[]]>([
    ['mL', '2', [DOUBLE('2')]],
    ['mL', '2 tablets', []],
    ['mL', '2 cc', [DOUBLE('2 cc')]],
    ['mL', '2 mls of LA-200', [DOUBLE('2 mls of LA-200')]],
    ['mL', '2 mg', []],
    ['mL', '2.5 mL', []],
    ['mL', '0', []],
    ['mL', '', []],
    ['g', '2 mg', []],
    ['g', '2 gm', [DOUBLE('2 gm')]],
    ['tablet', '2 tabs', [DOUBLE('2 tabs')]],
    ['drop', '2 drops', [DOUBLE('2 drops')]],
  ])('a %s rate after a last dose of %j', (unit, last, warns) => {
    const dose = doseFor(rate(5, unit, 100, 'lb'), 100 / 2.20462, TODAY, TODAY, last);
    expect(dose?.amount).toBe(5);
    expect(dose?.warns).toEqual(warns);
  });
});

describe('numbers typed into the medicine boxes', () => {
  test.each<[string, number | null]>([
    ['', null], ['  ', null], ['0', 0], [' 2.5 ', 2.5], ['.5', 0.5], ['96', 96],
    ['1e3', Number.NaN], ['0x10', Number.NaN], ['Infinity', Number.NaN], ['-1', Number.NaN], ['1,5', 1.5], ['3 mL', Number.NaN],
  ])('%j reads as %s', (typed, value) => {
    expect(typedNumber(typed, DAYS)).toBe(value);
  });
});

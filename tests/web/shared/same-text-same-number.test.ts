// The same text typed into the milk, feed, equipment, money and horse boxes stores the same number,
// or is refused by each of them.
import { describe, expect, test } from 'vitest';
import { readMilkAmount } from '../../../web/business/production/milk';
import { typedAmount } from '../../../web/chores/checkoff/check-off-records';
import { feedAmount } from '../../../web/places/feed/feed-amount';
import { parseAmount } from '../../../web/places/equipment/units';
import { typedCents } from '../../../web/business/money/split';
import { readAmount } from '../../../web/health/horses/form-reading';

/** What each box keeps of a typed text: the number, or null when it refuses it. */
const BOXES: Array<[string, (text: string) => number | null]> = [
  ['milk (production dialog)', (t) => readMilkAmount(t)],
  ['milk (check-off)', (t) => { const n = typedAmount(t); return n > 0 ? n : null; }],
  ['feed', (t) => { const n = feedAmount(t); return Number.isNaN(n) ? null : n; }],
  ['equipment cost', (t) => { const n = parseAmount(t); return n === null || Number.isNaN(n) ? null : n; }],
  ['money', (t) => { const c = typedCents(t); return c === null ? null : c / 100; }],
  ['horse charge', (t) => { const n = readAmount(t); return n === null || Number.isNaN(n) ? null : n; }],
];

const TEXTS: Array<[string, number | null]> = [
  ['12', 12], ['2.5', 2.5], ['2,5', 2.5], ['1,500', 1500], ['1,500.25', 1500.25], ['12,000', 12000], ['0,75', 0.75],
  ['1234,567', null], ['1e3', null], ['0x10', null], ['Infinity', null], ['9'.repeat(309), null], ['1.500,25', null], ['abc', null],
];

describe.each(TEXTS)('%j', (text, expected) => {
  test.each(BOXES)('in the %s box', (_box, read) => {
    expect(read(text)).toBe(expected);
  });
});

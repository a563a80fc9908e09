import { describe, expect, test } from 'vitest';
import { adgText, showWeight } from '../../../web/animals/growth-text';
import { rankByGain, targetWeightDate, weightSummary } from '../../../web/animals/growth';
import { addDays } from '../../../web/core/dates';
import { atMin, ev, stateOf } from '../core/support/events';

const AT = '2026-05-01T10:00:00.000Z';
const D0 = '2026-03-01';
let minute = 0;

/** An animal and its weights as [day after D0, kg], recorded in that order. */
function weighed(uid: string, points: Array<[number, number]>, unit: Record<string, unknown> = {}) {
  return [
    ev('unit.add', { uid, species: 'goat', ...unit }, 'pc', atMin(AT, minute++)),
    ...points.map(([day, kg]) => ev('weight', { uid, date: addDays(D0, day), kg }, 'pc', atMin(AT, minute++))),
  ];
}

const summaryOf = (points: Array<[number, number]>, unit: Record<string, unknown> = {}) =>
  weightSummary(stateOf(...weighed('a', points, unit)), 'a');

describe('weight summary', () => {
  test('one weight: no gains', () => {
    const s = summaryOf([[0, 10]]);
    expect(s).toMatchObject({ overall: null, last: null, d30: null, fromBirth: null, project: null, days: 0, gain: 0 });
    expect(targetWeightDate(s, 50)).toBeNull();
  });

  test('no weights, or an unknown animal', () => {
    expect(weightSummary(stateOf(), 'nobody')).toEqual({
      points: [], overall: null, last: null, d30: null, fromBirth: null, days: 0, gain: 0, project: null,
    });
  });

  test.each([
    ['the day-30 weight is only 10 days before the last: from day 0', [[0, 10], [30, 16], [40, 17]], 0.175, 0.1, 0.175],
    ['a weight exactly 21 days before the last', [[0, 10], [19, 16], [40, 17]], 0.175, 1 / 21, 1 / 21],
    ['all within 20 days of the last', [[0, 10], [20, 14]], 0.2, 0.2, null],
    ['recorded out of date order', [[40, 17], [0, 10], [30, 16]], 0.175, 0.1, 0.175],
  ])('%s', (_name, points, overall, last, d30) => {
    const s = summaryOf(points as Array<[number, number]>);
    expect(s.overall).toBeCloseTo(overall, 12);
    expect(s.last).toBeCloseTo(last, 12);
    if (d30 === null) expect(s.d30).toBeNull();
    else expect(s.d30).toBeCloseTo(d30, 12);
  });

  test('two weights on the last date: the later recorded is the last; no gain between them', () => {
    const s = summaryOf([[0, 10], [10, 12], [10, 13]]);
    expect(s.last).toBeNull();
    expect(s.gain).toBe(3);
    expect(s.overall).toBeCloseTo(0.3, 12);
  });

  test.each([
    ['start only: the weigh-in on or after it, the last weight after it', { projStart: '2026-03-10' },
      [[0, 10], [19, 14], [60, 22]], { start: '2026-03-20', end: '2026-04-30', days: 41 }],
    ['start and end: the last weight not after the end', { projStart: '2026-03-10', projEnd: '2026-04-15' },
      [[19, 14], [40, 18], [60, 22]], { start: '2026-03-20', end: '2026-04-10', days: 21 }],
    ['a single weight after the start', { projStart: '2026-03-10' }, [[0, 10], [19, 14]], null],
    ['no weight after the start', { projStart: '2026-06-01' }, [[0, 10], [19, 14]], null],
    ['the first weigh-in after the end', { projStart: '2026-03-10', projEnd: '2026-03-15' }, [[0, 10], [19, 14], [30, 16]], null],
  ])('project: %s', (_name, unit, points, expected) => {
    const p = summaryOf(points as Array<[number, number]>, unit).project;
    if (expected === null) {
      expect(p).toBeNull();
      return;
    }
    expect({ start: p?.start.date, end: p?.end.date, days: p?.days }).toEqual(expected);
    expect(p?.adg).toBeCloseTo((p!.end.kg - p!.start.kg) / p!.days, 12);
  });

  test.each([
    ['first weight on the birth date', D0, 0.5],
    ['first weight the day after birth', addDays(D0, -1), null],
    ['no birth date', undefined, null],
  ])('from birth: %s', (_name, birth, fromBirth) => {
    expect(summaryOf([[0, 3], [10, 8]], birth ? { birth } : {}).fromBirth).toBe(fromBirth);
  });
});

describe('target date', () => {
  const gaining = summaryOf([[0, 10], [30, 16], [40, 17]]);
  test.each([
    ['at the ~30-day rate', gaining, 20, addDays(D0, 40 + 18)],
    ['a target below the last weight: its date', gaining, 15, addDays(D0, 40)],
    ['a losing animal', summaryOf([[0, 20], [30, 18]]), 10, null],
    ['not gaining', summaryOf([[0, 20], [30, 20]]), 25, null],
    ['the overall rate without a ~30-day one', summaryOf([[0, 10], [10, 12]]), 13, addDays(D0, 15)],
  ])('%s', (_name, s, target, date) => {
    expect(targetWeightDate(s, target)).toBe(date);
  });
});

test('ranking: project gain first, then ~30 days, then overall; no weights last, after losses; ties keep order', () => {
  const s = stateOf(
    ...weighed('loser', [[0, 20], [30, 18]]),
    ...weighed('none', []),
    ...weighed('tie1', [[0, 10], [10, 12]]),
    ...weighed('proj', [[0, 10], [20, 11], [40, 31]], { projStart: addDays(D0, 20) }),
    ...weighed('tie2', [[0, 10], [10, 12]]),
  );
  const ranked = rankByGain(s, ['loser', 'none', 'tie1', 'proj', 'tie2']);
  expect(ranked.map((r) => r.uid)).toEqual(['proj', 'tie1', 'tie2', 'loser', 'none']);
  expect(ranked[0]!.adg).toBe(1);
  expect(ranked[4]!.adg).toBeNull();
});

describe('growth as text', () => {
  test.each([
    [null, false, 'metric', '-'],
    [12.345, false, 'metric', '12.3 kg'],
    [1, false, 'imperial', '2.2 lb'],
    [1234.56, false, 'metric', '1,234.6 kg'],
    [0.2, true, 'metric', '0.2 kg/day'],
    [0.123, true, 'imperial', '0.27 lb/day'],
    [-0.001, true, 'metric', '0 kg/day'],
  ] as const)('%s kg (a day: %s), %s: %s', (kg, perDay, units, text) => {
    expect(showWeight(kg, perDay, units)).toBe(text);
  });

  test('the list figure: ~30 days, else overall, else nothing', () => {
    const s = stateOf(
      ev('farm.set', { units: 'metric' }, 'pc', AT),
      ...weighed('long', [[0, 10], [30, 16], [40, 17]]),
      ...weighed('short', [[0, 10], [10, 12]]),
      ...weighed('one', [[0, 10]]),
    );
    expect(['long', 'short', 'one'].map((uid) => adgText(s, uid))).toEqual(['0.18 kg/day', '0.2 kg/day', '']);
  });
});

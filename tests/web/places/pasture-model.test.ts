import { describe, expect, test } from 'vitest';
import type { NewRecord } from '../../../web/core/log/new-record';
import type { LogEvent } from '../../../web/core/log/event';
import { daysInRange, seasonRange, weekStart } from '../../../web/shared/calendar/seasons-weeks';
import { heightText, paddockSizeText, toSquareMetres } from '../../../web/places/pastures/measure';
import { moveOutEvents, moveOutTasks } from '../../../web/places/pastures/move-out';
import { pastureCsv } from '../../../web/places/pastures/pasture-csv';
import { daysOn, grazeLabel, paddockStatus, plannedMoveOuts } from '../../../web/places/pastures/queries';
import { paddockReport, reportYears } from '../../../web/places/pastures/report';
import { ev, stateOf } from '../core/support/events';

const AT = '2026-01-01T10:00:00.000Z';
const TODAY = '2026-06-30';

const graze = (gid: string, loc: string, date: string, out: string | null, heads: Record<string, number>, more: Record<string, unknown> = {}) =>
  ev('graze.set', { gid, loc, date, out, heads, uids: [], ...more }, 'pc', AT);

function replayed(base: LogEvent[], records: readonly NewRecord[]) {
  return stateOf(...base, ...records.map((r) => ev(r.kind, r.data as Record<string, unknown>, 'pc', '2026-06-30T12:00:00.000Z')));
}

describe('calendar helpers', () => {
  test.each([
    ['2026-06-29', '2026-06-29'],
    ['2026-07-05', '2026-06-29'],
    ['2026-03-08', '2026-03-02'],
    ['2026-11-01', '2026-10-26'],
  ])('the week of %s starts %s', (date, monday) => {
    expect(weekStart(date)).toBe(monday);
  });

  test.each([
    [2025, 'winter', 'N', '2025-12-01', '2026-02-28'],
    [2025, 'spring', 'S', '2025-09-01', '2025-11-30'],
    [2024, 'summer', 'S', '2024-12-01', '2025-02-28'],
    [2026, 'fall', undefined, '2026-09-01', '2026-11-30'],
    [2026, 'year', 'S', '2026-01-01', '2026-12-31'],
  ] as const)('%i %s (%s) runs %s to %s', (year, period, hemisphere, from, to) => {
    expect(seasonRange(year, period, hemisphere)).toEqual({ from, to });
  });

  test.each([
    ['whole stay', { date: '2026-03-01', out: '2026-03-11' }, '2026-01-01', '2026-12-31', 10],
    ['cut at the period end (that day counts)', { date: '2026-03-01', out: '2026-03-11' }, '2026-01-01', '2026-03-05', 5],
    ['cut at the period start', { date: '2026-02-25', out: '2026-03-03' }, '2026-03-01', '2026-03-31', 2],
    ['open stay runs to today', { date: '2026-06-20', out: null }, '2026-01-01', '2026-12-31', 10],
    ['in today', { date: TODAY, out: null }, '2026-01-01', '2026-12-31', 0],
    ['outside the period', { date: '2025-03-01', out: '2025-03-11' }, '2026-01-01', '2026-12-31', 0],
  ])('days in range: %s', (_what, g, from, to, days) => {
    expect(daysInRange(g, from, to, TODAY)).toBe(days);
    if (from <= g.date && (g.out ?? TODAY) <= to && days > 0) expect(daysOn(g, TODAY)).toBe(days);
  });
});

describe('sizes and heights', () => {
  test.each([
    [toSquareMetres(2.5, 'ac'), 'ac', '2.5 acres'],
    [toSquareMetres(1.001, 'ac'), 'ac', '1 acre'],
    [toSquareMetres(12000, 'sqft'), 'sqft', '12,000 sq ft'],
    [null, 'ac', ''],
  ] as const)('%s m² in %s reads %j', (m2, unit, text) => {
    expect(paddockSizeText({ m2, unit })).toBe(text);
  });
  test.each([[10, true, '10 cm'], [10, false, '3.9 in'], [null, true, '']] as const)('%s cm (metric %s) reads %j', (cm, metric, text) => {
    expect(heightText(cm, metric)).toBe(text);
  });
});

describe('status of a paddock', () => {
  const base = [
    ev('paddock.set', { loc: 'North', on: true, rest: 30, m2: toSquareMetres(2, 'ac') }, 'pc', AT),
    graze('g1', 'North', '2026-05-01', '2026-05-11', { sheep: 10 }),
    graze('g2', 'north', '2026-06-25', null, { sheep: 4 }, { days: 7 }),
    graze('g3', 'South', '2026-04-01', '2026-05-20', { cattle: 2 }),
    ev('paddock.set', { loc: 'South', rest: 40 }, 'pc', AT),
  ];
  const s = stateOf(...base);

  test.each([
    ['North on 2026-06-30: on for 5 days, due 07-02', 'North', TODAY, { daysOn: 5, planned: 7, due: '2026-07-02', rested: null, ready: false, neverGrazed: false }],
    ['North before its open stay: rested since 05-11', 'North', '2026-06-20', { daysOn: null, planned: null, due: null, rested: 40, ready: true, neverGrazed: false }],
    ['South: rested 41 days, target 40', 'South', TODAY, { daysOn: null, planned: null, due: null, rested: 41, ready: true, neverGrazed: false }],
    ['North before any stay', 'North', '2026-04-01', { daysOn: null, planned: null, due: null, rested: null, ready: false, neverGrazed: true }],
  ])('%s', (_what, place, date, want) => {
    const st = paddockStatus(s, place, date);
    expect({ daysOn: st.daysOn, planned: st.planned, due: st.due, rested: st.rested, ready: st.ready, neverGrazed: st.neverGrazed }).toEqual(want);
  });

  test('planned move-outs are sorted by due day and marked late', () => {
    expect(plannedMoveOuts(s, '2026-07-03').map((m) => [m.g.gid, m.due, m.late])).toEqual([['g2', '2026-07-02', true]]);
  });
});

describe('season report', () => {
  const base = [
    ev('paddock.set', { loc: 'North', m2: toSquareMetres(2, 'ac') }, 'pc', AT),
    graze('a', 'North', '2026-03-01', '2026-03-11', { sheep: 10 }),
    // Overlaps a: its days are counted once for days grazed, and per species.
    graze('b', 'North', '2026-03-06', '2026-03-16', { sheep: 2, goat: 3 }),
    // Begins on b's out date: the rest after b lasts 0 days.
    graze('c', 'North', '2026-03-16', '2026-03-20', { cattle: 1 }),
    graze('d', 'North', '2026-04-19', null, { cattle: 1 }),
    ev('grass.check', { id: 'k1', loc: 'North', date: '2026-03-15', cm: 8 }, 'pc', AT),
    ev('grass.check', { id: 'k2', loc: 'North', date: '2025-10-01', cm: 8 }, 'pc', AT),
  ];
  const s = stateOf(...base);
  const r = paddockReport(s, 'North', '2026-03-01', '2026-03-31', '2026-04-30');

  test('moves, species, totals and days grazed', () => {
    expect(r.moves.map((m) => [m.g.gid, m.days, m.animalDays])).toEqual([['a', 10, 100], ['b', 10, 50], ['c', 4, 4]]);
    expect(r.species).toEqual([
      { species: 'cattle', days: 4, animalDays: 4, perAcre: 2 },
      { species: 'goat', days: 10, animalDays: 30, perAcre: 15 },
      { species: 'sheep', days: 15, animalDays: 120, perAcre: 60 },
    ]);
    expect([r.acres, r.totalAnimalDays, r.totalPerAcre, r.daysGrazed]).toEqual([2, 154, 77, 19]);
  });

  test('rests: none inside an overlap, 0 days when the next stay begins on the out date', () => {
    expect(r.rests).toEqual([
      { from: '2026-03-16', to: '2026-03-16', days: 0 },
      { from: '2026-03-20', to: '2026-04-19', days: 30 },
    ]);
    expect(r.checks.map((c) => c.id)).toEqual(['k1']);
  });

  test('years: today and every year with a record, newest first', () => {
    expect(reportYears(s, 'North', '2027-01-02')).toEqual([2027, 2026, 2025]);
  });
});

describe('taking animals off their stays', () => {
  const base = [
    ev('unit.add', { uid: 'flock', kind: 'group', species: 'sheep', count: 10, location: 'A' }, 'pc', AT),
    ev('unit.add', { uid: 'billy', kind: 'animal', species: 'goat', location: 'A' }, 'pc', AT),
    ev('unit.add', { uid: 'solo', kind: 'animal', species: 'cattle', name: 'solo', location: 'C' }, 'pc', AT),
    ev('graze.set', { gid: 'gA', loc: 'A', uids: ['flock'], label: 'Mob', date: '2026-06-01', heads: { sheep: 10 } }, 'pc', AT),
    ev('graze.set', { gid: 'gB', loc: 'A', uids: ['billy'], date: '2026-06-02', heads: { goat: 1 } }, 'pc', AT),
    ev('graze.set', { gid: 'gC', loc: 'C', uids: ['solo'], date: '2026-06-01', heads: { cattle: 1 } }, 'pc', AT),
  ];
  const s = stateOf(...base);
  let n = 0;
  const newId = () => `n${++n}`;

  test('10 sheep split 4/6: the group stays on A and moves with the new part', () => {
    const out = moveOutEvents(s, ['flock'], { sheep: 4 }, '2026-06-20', 'Pasture › B', newId);
    expect(out.notes).toEqual(['Split: 4 moved to B, 6 still on A']);
    expect(out.closed).toEqual([]);
    const next = replayed(base, out.evs);
    const part = [...next.grazes.values()].find((g) => g.split === 'gA')!;
    expect([part.uids, part.heads, part.out, part.label, part.note]).toEqual([['flock'], { sheep: 4 }, '2026-06-20', 'Mob (part)', 'Split: moved to B']);
    expect([next.grazes.get('gA')!.uids, next.grazes.get('gA')!.heads, next.grazes.get('gA')!.out]).toEqual([['flock'], { sheep: 6 }, null]);
  });

  test('the only member of a stay moving elsewhere closes it on the move date', () => {
    const out = moveOutEvents(s, ['solo'], {}, '2026-06-20', 'B', newId);
    expect([out.closed, out.notes]).toEqual([['gC'], []]);
    expect(replayed(base, out.evs).grazes.get('gC')!.out).toBe('2026-06-20');
  });

  test('a typed 0 limits the species: the goat leaves its stay, its head stays counted there', () => {
    const out = moveOutEvents(s, ['flock', 'billy'], { sheep: 10, goat: 0 }, '2026-06-20', 'B', newId);
    expect(out.closed).toEqual(['gA']);
    expect(out.notes).toEqual(['Split: 0 moved to B, 1 still on A']);
  });

  test('a stay begun after the move date is not touched', () => {
    expect(moveOutEvents(s, ['solo'], {}, '2026-05-20', 'B', newId).evs).toEqual([]);
  });

  test('move-out tasks: a stay with a live chore is left to the chore; a future planned day is listed', () => {
    const t = stateOf(...base, ev('graze.set', { gid: 'gP', loc: 'C', uids: ['solo'], date: '2026-06-10', days: 30, next: 'Farm › D', heads: { cattle: 1 } }, 'pc', AT));
    expect(moveOutTasks(t, '2026-06-20').map((x) => [x.key, x.title])).toEqual([['pasture|gP|2026-07-10', 'Move solo from C (to D)']]);
  });
});

describe('stay labels and the pasture tables', () => {
  const base = [
    ...['Ann', 'Bo', 'Cy', 'Di'].map((name, i) => ev('unit.add', { uid: `u${i}`, kind: 'animal', species: 'goat', name }, 'pc', AT)),
    ev('farm.set', { units: 'metric' }, 'pc', AT),
    ev('paddock.set', { loc: 'Farm › North', m2: toSquareMetres(2, 'ac'), rest: 30, notes: 'Trough' }, 'pc', AT),
    ev('paddock.set', { loc: 'Yard', on: false, unit: 'sqft' }, 'pc', AT),
    ev('graze.set', { gid: 'g1', loc: 'Farm › North', uids: ['u0', 'u1', 'u2', 'u3'], date: '2026-06-01', days: 5, heads: { goat: 4, sheep: 2 } }, 'pc', AT),
    ev('graze.split', { gid: 'g1', nid: 'g2', uids: ['u3'], heads: { goat: 1 }, out: '2026-06-10' }, 'pc', AT),
    ev('grass.check', { id: 'k1', loc: 'Farm › North', date: '2026-06-02', cm: 12.345, cond: 'Short', photo: 'p1' }, 'pc', AT),
  ];
  const s = stateOf(...base);

  test.each([
    [[], 'Animals'],
    [['u0', 'u1', 'u2'], 'Ann + Bo + Cy'],
    [['u0', 'u1', 'u2', 'u3'], 'Ann + Bo + 2 more'],
    [['u0', 'gone'], 'Ann'],
  ])('label of %j', (uids, label) => {
    expect(grazeLabel(s, { label: '', uids })).toBe(label);
  });

  test('the three tables', () => {
    const t = pastureCsv(s, '2026-06-11');
    expect(t.paddocks).toEqual([
      ['paddock', 'path', 'pasture_or_paddock', 'size', 'size_unit', 'size_acres', 'rest_target_days', 'notes'],
      ['North', 'Farm › North', 'yes', 2, 'acres', 2, 30, 'Trough'],
      ['Yard', 'Yard', 'no', '', '', '', '', ''],
    ]);
    expect(t.moves[0]).toEqual(['paddock', 'path', 'animals_groups', 'head_goat', 'head_sheep', 'head_total', 'date_in', 'planned_days', 'date_out', 'days_on', 'animal_days', 'animal_days_per_acre', 'split_from', 'note']);
    expect(t.moves.slice(1).map((r) => [r[2], r[5], r[8], r[9], r[10], r[11], r[12]])).toEqual([
      ['Ann + Bo + Cy', 5, '', 10, 50, 25, ''],
      ['Di', 1, '2026-06-10', 9, 9, 4.5, 'move in 2026-06-01'],
    ]);
    expect(t.grass).toEqual([
      ['paddock', 'path', 'date', 'height', 'height_unit', 'condition', 'note', 'has_photo'],
      ['North', 'Farm › North', '2026-06-02', '12.3', 'cm', 'Short', '', 'yes'],
    ]);
  });
});

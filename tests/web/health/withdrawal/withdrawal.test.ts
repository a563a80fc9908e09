import { describe, expect, test } from 'vitest';
import {
  activeWithdrawals, blankWithdrawalChecks, changedWithdrawals, holdBadges, holdsBoard, missingWithdrawals,
  unreadableWithdrawals, withdrawalsPreview, withdrawalsToday,
} from '../../../../web/health/withdrawal';
import type { LogEvent } from '../../../../web/core/log/event';
import { applyNewEvents } from '../../../../web/core/log/rebuild-state';
import { ev, stateOf } from '../../core/support/events';

const AT = '2026-06-01T10:00:00.000Z';
const goat = (uid: string, extra: Record<string, unknown> = {}) =>
  ev('unit.add', { uid, species: 'goat', name: uid.toUpperCase(), sex: 'F', ...extra }, 'pc1', AT);
const treat = (data: Record<string, unknown>, at = AT) =>
  ev('treat', { tid: 't1', uids: ['a'], date: '2026-06-01', product: 'Drug', ...data }, 'pc1', at);

type Case = [string, Record<string, unknown>, string, Array<[string, string]>];

describe('holds of one treatment', () => {
  const cases: Case[] = [
    ['meat 7 days, the day before', { meat_days: 7 }, '2026-06-08', [['meat', '2026-06-09']]],
    ['meat 7 days, on the clear day', { meat_days: 7 }, '2026-06-09', []],
    ['meat 7 days as text', { meat_days: '7' }, '2026-06-01', [['meat', '2026-06-09']]],
    ['meat 7.2 days rounds up', { meat_days: 7.2 }, '2026-06-01', [['meat', '2026-06-10']]],
    ['milk 36 hours', { milk_hours: 36 }, '2026-06-01', [['milk', '2026-06-04']]],
    ['milk 24.5 hours rounds up', { milk_hours: 24.5 }, '2026-06-01', [['milk', '2026-06-04']]],
    ['milk 1 hour', { milk_hours: 1 }, '2026-06-01', [['milk', '2026-06-03']]],
    ['milk 0 hours, meat 0 days, eggs 0 days', { milk_hours: 0, meat_days: 0, egg_days: 0 }, '2026-06-01', []],
    ['eggs and meat in kind order', { egg_days: 3, meat_days: 2 }, '2026-06-01', [['meat', '2026-06-04'], ['eggs', '2026-06-05']]],
    ['leap year', { date: '2028-02-20', meat_days: 10 }, '2028-02-20', [['meat', '2028-03-02']]],
    ['year end', { date: '2026-12-25', meat_days: 7 }, '2026-12-31', [['meat', '2027-01-02']]],
    ['honey, supers off: no added day', { honey: { supers: false, days: 42, max_days: 60, wait_after: 14 } }, '2026-07-26', [['honey', '2026-07-27']]],
    ['honey, supers off, on the clear day', { honey: { supers: false, days: 42, wait_after: 14 } }, '2026-07-27', []],
    ['honey, supers allowed', { honey: { supers: true, days: 42, wait_after: 14 } }, '2026-06-01', []],
    ['honey, supers off stored as text', { honey: { supers: 'false', days: 42, wait_after: 14 } }, '2026-06-01', [['honey', '2026-07-27']]],
    ['honey, supers allowed stored as text', { honey: { supers: 'true', days: 42, wait_after: 14 } }, '2026-06-01', []],
  ];
  test.each(cases)('%s', (_name, data, date, expected) => {
    const state = stateOf(goat('a'), treat(data));
    expect(activeWithdrawals(state, 'a', date).map((h) => [h.kind, h.until])).toEqual(expected);
  });
});

describe('the longest hold wins', () => {
  test('across treatments of one day', () => {
    const state = stateOf(goat('a'), treat({ meat_days: 10 }), treat({ tid: 't2', meat_days: 30, product: 'Long' }));
    expect(activeWithdrawals(state, 'a', '2026-06-01')).toEqual([{ kind: 'meat', until: '2026-07-02', product: 'Long', tid: 't2' }]);
  });

  test.each([
    ['the longer one current', [5, 21]],
    ['the shorter one current', [21, 5]],
  ])('across the versions of a treatment changed on two devices, %s', (_name, [first, second]) => {
    const state = stateOf(goat('a'), treat({ meat_days: first }, AT), treat({ meat_days: second }, '2026-06-01T10:00:01.000Z'));
    expect(activeWithdrawals(state, 'a', '2026-06-01').map((h) => h.until)).toEqual(['2026-06-23']);
    expect(changedWithdrawals(state).map((t) => t.tid)).toEqual(['t1']);
    expect(withdrawalsPreview(state, '2026-06-01')).toContain('two fixes of one treatment disagree; the longer hold is used');
  });

  test('versions that differ only in how a number was stored are not a disagreement', () => {
    const state = stateOf(goat('a'),
      treat({ meat_days: 7, honey: { supers: false, days: 4, wait_after: 2 }, uids: ['a', 'b'] }, AT),
      treat({ meat_days: '7', honey: { wait_after: '2', days: 4.0, supers: false }, uids: ['b', 'a'], note: 'x' }, '2026-06-01T11:00:00.000Z'));
    expect(changedWithdrawals(state)).toEqual([]);
  });

  test('a voided treatment drops its hold', () => {
    const t = treat({ meat_days: 7 });
    const state = stateOf(goat('a'), t, ev('rec.void', { id: t.id }, 'pc1', '2026-06-02T10:00:00.000Z'));
    expect(activeWithdrawals(state, 'a', '2026-06-03')).toEqual([]);
  });

  test('holds worked out for a state follow treatments appended to it afterwards', () => {
    const state = stateOf(goat('a'), treat({ meat_days: 2 }));
    expect(holdBadges(state.units.get('a')!, state, '2026-06-02')).toBe('<span class="st hold">🚫 meat until Jun 4</span>');
    applyNewEvents(state, [treat({ tid: 't2', meat_days: 9, milk_hours: 'soon' }, '2026-06-01T12:00:00.000Z')]);
    expect(holdBadges(state.units.get('a')!, state, '2026-06-02')).toBe('<span class="st hold">🚫 meat until Jun 11</span> ' +
      '<span class="st hold" title="A withdrawal time of a treatment can\'t be read - check the treatment">⚠ hold unknown</span>');
  });
});

describe('today\'s holds and the home block', () => {
  const events = (): LogEvent[] => [goat('a'), goat('s'), goat('p', { species: 'dog' }), treat({ meat_days: 7, uids: ['a', 's'] }),
    ev('unit.status', { uid: 's', status: 'sold', date: '2026-06-02' }, 'pc1', AT)];

  test('a hold ends with "OK again today", and a sold animal keeps its chips off the board', () => {
    const state = stateOf(...events());
    const before = withdrawalsToday(state, '2026-06-08');
    expect(before.on.map((h) => [h.uid, h.until])).toEqual([['a', '2026-06-09']]);
    const today = withdrawalsToday(state, '2026-06-09');
    expect(today.on).toEqual([]);
    expect(today.clearToday.map((h) => [h.uid, h.kind])).toEqual([['a', 'meat']]);
    expect(withdrawalsPreview(state, '2026-06-09')).toContain('✅ A - meat / harvest OK again today');
    expect(holdBadges(state.units.get('s')!, state, '2026-06-08')).toBe('<span class="st hold">🚫 meat until Jun 9</span>');
    const board = holdsBoard(state, '2026-06-08');
    expect(board).toContain('#/animal/a');
    expect(board).not.toContain('#/animal/s');
  });

  test('a time stored but unreadable warns instead of dropping the hold silently', () => {
    const state = stateOf(goat('a'), treat({ meat_days: 'seven', milk_hours: 48 }));
    expect(activeWithdrawals(state, 'a', '2026-06-01').map((h) => h.kind)).toEqual(['milk']);
    expect(unreadableWithdrawals(state)).toEqual([{ uid: 'a', product: 'Drug', date: '2026-06-01', tid: 't1', kinds: ['meat'] }]);
    expect(withdrawalsPreview(state, '2026-06-01')).toContain("withdrawal time can't be read");
    expect(holdBadges(state.units.get('a')!, state, '2026-06-01')).toContain('hold unknown');
    expect(missingWithdrawals(state, '2026-06-01')).toEqual([]);
  });

  test('missing withdrawals: food animals only, within 60 days', () => {
    const state = stateOf(goat('a'), goat('p', { species: 'dog' }), treat({ uids: ['a', 'p'] }));
    expect(missingWithdrawals(state, '2026-07-31').map((m) => m.uid)).toEqual(['a']);
    expect(missingWithdrawals(state, '2026-08-01')).toEqual([]);
    expect(withdrawalsPreview(state, '2026-06-02')).toContain('⚠ A - withdrawal not entered (Drug, Jun 1)');
  });
});

describe('blank milk and egg times', () => {
  const birth = (date: string) => ev('birth', { birthId: `b${date}`, dam: 'a', date, alive: 1, species: 'goat' }, 'pc1', AT);
  const eggs = (date: string, count: number) => ev('eggs', { uid: 'a', date, count }, 'pc1', AT);

  test.each([
    ['a birth 60 days later', [birth('2026-07-31')], ['milk', '2026-07-31']],
    ['a birth 61 days later', [birth('2026-08-01')], null],
    ['a birth on the treatment day', [birth('2026-06-01')], ['milk', '2026-06-01']],
  ] as const)('not in milk, %s', (_name, later, expected) => {
    const state = stateOf(goat('a'), treat({ notMilk: true }), ...later);
    expect(blankWithdrawalChecks(state).map((c) => [c.kind, c.on])).toEqual(expected ? [expected] : []);
  });

  test('not laying: eggs on the treatment day do not count, later ones do; a parent\'s check ends it', () => {
    const events = [goat('a'), treat({ notLay: true }), eggs('2026-06-01', 4), eggs('2026-06-03', 0), eggs('2026-06-05', 2)];
    expect(blankWithdrawalChecks(stateOf(...events), 'a').map((c) => [c.kind, c.on])).toEqual([['eggs', '2026-06-05']]);
    expect(blankWithdrawalChecks(stateOf(...events, ev('treat.dryok', { tid: 't1' }, 'pc1', AT)))).toEqual([]);
  });

  test('several treated animals: each is checked against its own births and laying, in treatment order', () => {
    const of = (uid: string) => (e: LogEvent): LogEvent => ({ ...e, data: { ...e.data, uid, dam: uid } });
    const state = stateOf(
      goat('a'), goat('b'), goat('c'),
      treat({ tid: 't1', uids: ['a', 'b'], notMilk: true, notLay: true }),
      treat({ tid: 't2', uids: ['c'], date: '2026-06-10', notLay: true }),
      // Out of date order, as records of other devices come.
      of('b')(eggs('2026-06-20', 3)), of('b')(eggs('2026-06-04', 1)), of('a')(birth('2026-06-25')), of('b')(birth('2026-06-02')),
      of('c')(eggs('2026-06-08', 5)), of('c')(eggs('2026-06-12', 2)), of('a')(eggs('2026-05-30', 6)),
    );
    expect(blankWithdrawalChecks(state).map((c) => [c.tid, c.uid, c.kind, c.on])).toEqual([
      ['t1', 'a', 'milk', '2026-06-25'], ['t1', 'b', 'milk', '2026-06-02'], ['t1', 'b', 'eggs', '2026-06-04'], ['t2', 'c', 'eggs', '2026-06-12'],
    ]);
    expect(blankWithdrawalChecks(state, 'b').map((c) => c.on)).toEqual(['2026-06-02', '2026-06-04']);
  });
});

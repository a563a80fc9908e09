import { describe, expect, test } from 'vitest';
import { boardForMonth, boardStatement, lastDayOfMonth } from '../../../../web/health/horses/board-math';
import { farrierCycleDays, readFarrierWeeks, weeksText } from '../../../../web/health/horses/farrier-cycle';
import { earlierChartsText } from '../../../../web/health/horses/earlier-charts';
import { feedingChorePlan, feedingChoreToast } from '../../../../web/health/horses/feeding-chores';
import { stallAge, horseAgeYears } from '../../../../web/health/horses/horse-age';
import { activeHorses, keepApartPairs } from '../../../../web/health/horses/horse-list';
import { expiryClass, expiryText } from '../../../../web/health/horses/paper-expiry';
import { eggDrop, previousCount, shedderClass } from '../../../../web/health/horses/worm-counts';
import { applyNewEvents } from '../../../../web/core/log/rebuild-state';
import { boarding, charge, farm, horse, payment, rec } from './horse-farms';

const horseOf = (events: Parameters<typeof farm>, uid = 'h') => {
  const state = farm(...events);
  return { state, unit: state.units.get(uid)! };
};

describe('board for a month', () => {
  test.each([
    ['month', 300, null, '2026-03', 22, 212.9],
    ['day', 12, null, '2026-03', 22, 264],
    ['month', 300, null, '2026-04', 30, 300],
    ['month', 300, null, '2026-02', 0, 0],
    ['month', 300, '2026-04-14', '2026-04', 14, 140],
    ['month', 300, '2026-04-14', '2026-05', 0, 0],
    ['day', 10.5, '2026-03-10', '2026-03', 1, 10.5],
  ])('%s rate %d from March 10, until %s, in %s: %i days, $%d', (per, rate, end, month, days, amount) => {
    const { unit } = horseOf([horse('h'), boarding('h', { rate, per, start: '2026-03-10', end })]);
    expect(boardForMonth(unit.horse, month)).toEqual({ days, amount });
  });

  test('no board or no start date charges nothing', () => {
    expect(boardForMonth(undefined, '2026-03')).toEqual({ days: 0, amount: 0 });
    const { unit } = horseOf([horse('h'), boarding('h', { rate: 300 })]);
    expect(boardForMonth(unit.horse, '2026-03')).toEqual({ days: 0, amount: 0 });
  });

  test.each([['2026-02', '2026-02-28'], ['2028-02', '2028-02-29'], ['2026-12', '2026-12-31'], ['2026-04', '2026-04-30']])(
    'last day of %s is %s', (month, last) => expect(lastDayOfMonth(month)).toBe(last));
});

describe('the monthly statement', () => {
  test('two unpaid months of $300 and a $50 charge, $400 paid before: $250 carried', () => {
    const { state, unit } = horseOf([
      horse('h'), boarding('h', { rate: 300, start: '2026-01-01' }),
      charge('h', 'c1', '2026-02-10', 50), payment('h', 'p1', '2026-02-20', 400),
      charge('h', 'c2', '2026-03-05', 20), payment('h', 'p2', '2026-03-06', 100, 'Check #1042'),
    ]);
    const s = boardStatement(state, unit, '2026-03');
    expect(s).toMatchObject({ month: '2026-03', from: '2026-03-01', to: '2026-03-31', days: 31, board: 300, prev: 250, due: 470 });
    expect(s.charges.map((c) => c.id)).toEqual(['c2']);
    expect(s.payments).toEqual([{ date: '2026-03-06', amount: 100, note: 'Check #1042' }]);
  });

  test('a charge dated before the boarding start month is carried into the balance', () => {
    const { state, unit } = horseOf([
      horse('h'), boarding('h', { rate: 300, start: '2026-03-01' }), charge('h', 'vet', '2026-01-15', 80),
    ]);
    expect(boardStatement(state, unit, '2026-03')).toMatchObject({ prev: 80, board: 300, due: 380 });
    expect(boardStatement(state, unit, '2026-01')).toMatchObject({ prev: 0, board: 0, due: 80 });
  });

  test('payments above what is owed give a credit, below zero', () => {
    const { state, unit } = horseOf([horse('h'), boarding('h', { rate: 300, start: '2026-03-01' }), payment('h', 'p', '2026-03-02', 450)]);
    expect(boardStatement(state, unit, '2026-03').due).toBe(-150);
  });

  test('amounts add in whole cents, and other income of the horse is no payment', () => {
    const { state, unit } = horseOf([
      horse('h'), boarding('h', { rate: 0.1, per: 'day', start: '2026-03-01' }),
      charge('h', 'a', '2026-03-02', 0.1), charge('h', 'b', '2026-03-03', 0.2),
      rec('money.set', { mid: 'sale', date: '2026-03-04', kind: 'income', category: 'animal sales', amount: 99, uid: 'h' }),
    ]);
    expect(boardStatement(state, unit, '2026-03')).toMatchObject({ board: 3.1, due: 3.4 });
  });
});

describe('horses and turnout groups', () => {
  test('"Mares" and "mares" with one listing the other are a pair; other groups and removed horses take no part', () => {
    const state = farm(
      horse('Bella'), horse('Ash'), horse('Cody'), horse('Dot'), horse('Goat', { species: 'goat' }),
      rec('unit.status', { uid: 'Dot', status: 'sold', date: '2026-05-01', reason: '', note: '' }),
      rec('horse.set', { uid: 'Bella', turnout: 'Mares', apart: ['Ash', 'Dot'] }),
      rec('horse.set', { uid: 'Ash', turnout: 'mares ' }),
      rec('horse.set', { uid: 'Cody', turnout: 'Geldings', apart: ['Bella'] }),
      rec('horse.set', { uid: 'Dot', turnout: 'Mares' }),
    );
    expect(activeHorses(state).map((u) => u.uid)).toEqual(['Ash', 'Bella', 'Cody']);
    expect(keepApartPairs(state).map((p) => [p.a.uid, p.b.uid, p.group])).toEqual([['Ash', 'Bella', 'mares']]);
  });

  test('a horse without a group is never paired', () => {
    const state = farm(horse('A'), horse('B'), rec('horse.set', { uid: 'A', apart: ['B'] }));
    expect(keepApartPairs(state)).toEqual([]);
  });
});

describe('paper expiry around 2027-03-01', () => {
  test.each([
    ['2027-01-29', 'expires Mar 1', ''],
    ['2027-01-30', 'expires Mar 1 (30 days)', 'warn'],
    ['2027-03-01', 'expires Mar 1 (0 days)', 'warn'],
    ['2027-03-02', 'expired Mar 1', 'bad'],
    ['2026-12-01', 'expires Mar 1, 2027', ''],
  ])('on %s: %s', (today, text, cls) => {
    expect([expiryText('2027-03-01', today), expiryClass('2027-03-01', today)]).toEqual([text, cls]);
  });
});

describe('worm counts', () => {
  test.each([[0, 'Low shedder', ''], [199, 'Low shedder', ''], [200, 'Moderate shedder', 'warn'], [500, 'Moderate shedder', 'warn'], [501, 'High shedder', 'bad']])(
    '%i EPG: %s', (epg, text, cls) => expect(shedderClass(epg)).toEqual({ text, cls }));

  test('600 then 150 after deworming is a 75% drop; the previous count is the latest on or before the sample date', () => {
    const fec = (date: string, epg: number) => rec('dated', { uid: 'h', date, type: 'fec', d: { epg } });
    const state = farm(horse('h'), fec('2026-05-01', 900), fec('2026-05-20', 600), fec('2026-06-20', 50));
    expect(previousCount(state, 'h', '2026-06-03')).toBe(600);
    expect(eggDrop(previousCount(state, 'h', '2026-06-03'), 150)).toBe(75);
    expect(previousCount(state, 'h', '2026-04-01')).toBeNull();
    expect([eggDrop(null, 10), eggDrop(0, 10), eggDrop(100, 150)]).toEqual([null, null, -50]);
  });
});

describe('farrier cycle', () => {
  test.each([['6', 42], ['', null], [' 2 ', 14], ['25', 175], ['6.5', 46], ['1.5', 'bad'], ['26', 'bad'], ['six', 'bad']])(
    '%j weeks -> %j', (typed, days) => expect(readFarrierWeeks(typed)).toBe(days));

  test('42 days reads as 6 weeks; no cycle of its own is the usual 49 days', () => {
    const { unit } = horseOf([horse('h'), rec('horse.set', { uid: 'h', farrierDays: 42 })]);
    expect([farrierCycleDays(unit), weeksText(42), weeksText(46)]).toEqual([{ days: 42, own: true }, '6', '6.6']);
    expect(farrierCycleDays(horseOf([horse('h')]).unit)).toEqual({ days: 49, own: false });
  });
});

describe('ages on the cards', () => {
  test.each([
    ['2014-06-10', '2026-06-09', 11], ['2014-06-10', '2026-06-10', 12], ['2014-12-31', '2026-12-31', 12],
    ['2016-02-29', '2026-02-28', 9], ['2016-02-29', '2026-03-01', 10], ['2013-12-10', '2026-06-10', 12],
  ])('born %s, on %s: %i years', (birth, today, years) => expect(horseAgeYears(birth, today)).toBe(years));

  test.each([['2026-05-01', '2026-06-10', '6 weeks'], ['2025-06-10', '2026-06-10', '12 months'], ['2024-06-10', '2026-06-10', '2 years']])(
    'stall card age born %s on %s: %s', (birth, today, text) => expect(stallAge(birth, today)).toBe(text));
});

describe('feeding chores', () => {
  test('morning and evening amounts add two daily chores; pressing again only updates their notes', () => {
    const dusty = horse('h', { name: 'Dusty' });
    const chart = rec('horse.set', { uid: 'h', feed: [
      { what: 'Hay', am: '2 flakes', mid: '', pm: '3 flakes', note: '' },
      { what: 'Senior feed', am: '3 lb', mid: '', pm: '', note: '' },
    ] });
    const state = farm(dusty, chart);
    let n = 0;
    const plan = feedingChorePlan(state, state.units.get('h')!, '2026-06-10', () => `c${++n}`);
    expect(plan.records.map((r) => r.data)).toEqual([
      expect.objectContaining({ cid: 'c1', title: 'Feed Dusty (Morning)', note: '2 flakes Hay, 3 lb Senior feed', every: 'daily', slot: 'am', lib: 'horse-feed', cat: 'horses', photo: 'off', count: 'off', uid: 'h', start: '2026-06-10', active: true, assign: [] }),
      expect.objectContaining({ cid: 'c2', title: 'Feed Dusty (Evening)', note: '3 flakes Hay', slot: 'pm' }),
    ]);
    expect(feedingChoreToast(plan)).toBe('2 feeding chores added - assign them on the Chores page');
    let later = applyNewEvents(state, plan.records.map((r, i) => ({ id: `x${i}`, at: '2026-06-10T12:00:00.000Z', dev: 'pc', ...r })));
    later = applyNewEvents(later, [rec('horse.set', { uid: 'h', feed: [{ what: 'Hay', am: '4 flakes', pm: '3 flakes' }] })]);
    const again = feedingChorePlan(later, later.units.get('h')!, '2026-06-11', () => 'new');
    expect(again.records.map((r) => r.data)).toEqual([{ cid: 'c1', note: '4 flakes Hay' }, { cid: 'c2', note: '3 flakes Hay' }]);
    expect(feedingChoreToast(again)).toBe('Feeding chores updated - assign them on the Chores page');
  });

  test('a chart without amounts has nothing to add', () => {
    const state = farm(horse('h'), rec('horse.set', { uid: 'h', feed: [{ what: 'Hay' }] }));
    expect(feedingChoreToast(feedingChorePlan(state, state.units.get('h')!, '2026-06-10', () => 'x'))).toBe('Nothing to add');
  });
});

test('a new chart keeps the old ones with their start dates, shown newest first', () => {
  const chart = (feedFrom: string, rows: Record<string, string>[]) => rec('horse.set', { uid: 'h', feed: rows, feedFrom });
  const state = farm(horse('h'),
    chart('2026-01-05', [{ what: 'Hay', am: '2 flakes', pm: '2 flakes' }, { what: 'Salt' }]),
    chart('2026-03-01', [{ what: 'Hay', am: '3 flakes', mid: '1 flake' }]),
    chart('2026-05-01', []), chart('2026-06-01', [{ what: 'Oats', pm: '1 lb' }]));
  const hist = state.units.get('h')!.horse!.feedHist!;
  expect(hist.map((h) => h.date)).toEqual(['2026-01-05', '2026-03-01']);
  expect(earlierChartsText(hist, '2026-06-10')).toBe('From Mar 1: Hay AM 3 flakes, Mid 1 flake\nFrom Jan 5: Hay AM 2 flakes, PM 2 flakes; Salt');
});

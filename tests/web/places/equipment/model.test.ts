import { describe, expect, test } from 'vitest';
import { addDays } from '../../../../web/core/dates';
import type { LogEvent } from '../../../../web/core/log/event';
import { dueJobs, jobStates } from '../../../../web/places/equipment/job-states';
import { fuelRate, lowParts, machineSpend } from '../../../../web/places/equipment/machine-costs';
import { machineIcon, machineKindName, meterOf } from '../../../../web/places/equipment/machine-kinds';
import { currentMeter, meterPerDay } from '../../../../web/places/equipment/meter';
import { after, ev, stateOf } from '../../core/records/support/replay';

const TODAY = '2026-06-30';
let minute = 0;
const at = (): string => after(++minute);
const machine = (eid: string, data: Record<string, unknown> = {}): LogEvent =>
  ev('equip.set', { eid, name: `M ${eid}`, kind: 'tractor', meter: 'hours', date: '2025-01-10', ...data }, 'pc', at());
const job = (eid: string, jid: string, data: Record<string, unknown>): LogEvent => ev('equip.job', { eid, jid, title: 'Oil', ...data }, 'pc', at());
const reading = (eid: string, value: number, date: string): LogEvent => ev('equip.meter', { eid, value, date }, 'pc', at());
const done = (eid: string, jid: string, date: string, meter: number | null): LogEvent => ev('equip.done', { eid, jid, date, meter }, 'pc', at());
const farm = (...events: LogEvent[]) => stateOf(...events);
const states = (events: LogEvent[], date = TODAY) => jobStates(farm(...events).equip.get('m')!, date);

describe('kinds', () => {
  test.each([
    ['truck', '🚚', 'Truck', 'miles'], ['trailer', '🚛', 'Trailer', 'none'], ['rocket', '🔧', 'Machine', 'none'],
  ])('%s', (kind, icon, name, meter) => {
    expect([machineIcon(kind), machineKindName(kind), meterOf(kind)]).toEqual([icon, name, meter]);
  });
});

describe('job states', () => {
  const oilEvery100 = (meterNow: number) => [
    machine('m'), job('m', 'oil', { every: 100 }), done('m', 'oil', '2026-01-01', 420), reading('m', meterNow, '2026-01-02'),
  ];

  test.each([[509, 'ok'], [510, 'soon'], [520, 'due']])('every 100 h, done at 420, meter %i: %s', (now, state) => {
    const [s] = states(oilEvery100(now));
    expect(s).toMatchObject({ state, dueMeter: 520, now, why: `${now} of 520 h` });
  });

  test('2 hours a day projects the due date 20 days ahead and stays ok', () => {
    const [s] = states([machine('m'), job('m', 'oil', { every: 100 }), done('m', 'oil', addDays(TODAY, -30), 420), reading('m', 480, TODAY)]);
    expect(meterPerDay(farm(machine('m'), done('m', 'oil', addDays(TODAY, -30), 420), reading('m', 480, TODAY)).equip.get('m')!, TODAY)).toBe(2);
    expect(s).toMatchObject({ state: 'ok', dueDate: addDays(TODAY, 20) });
  });

  test.each([['2025-12-26', 'ok'], ['2025-12-27', 'soon'], ['2026-01-10', 'due']])('every 365 days from 2025-01-10, on %s: %s', (date, state) => {
    const [s] = states([machine('m'), job('m', 'y', { days: 365 })], date);
    expect(s).toMatchObject({ state, dueDate: '2026-01-10', why: 'by 2026-01-10' });
  });

  test('both intervals: whichever comes first, and the text names both', () => {
    const [s] = states([machine('m'), job('m', 'oil', { every: 100, days: 20 }), done('m', 'oil', '2026-06-20', 400), reading('m', 430, '2026-06-25')]);
    expect(s).toMatchObject({ state: 'soon', dueDate: '2026-07-10', why: '430 of 500 h · by 2026-07-10' });
  });

  test('a machine without a meter ignores every: a meter-only job is unset', () => {
    const [s] = states([machine('m', { meter: 'none' }), job('m', 'oil', { every: 100 })]);
    expect(s).toMatchObject({ state: 'unset', dueDate: null, why: "No interval yet - add one from the owner's manual" });
  });

  test('a reading below an earlier job meter does not lower the meter', () => {
    const state = farm(machine('m'), done('m', 'oil', '2026-06-01', 500), reading('m', 450, '2026-06-10'));
    expect(currentMeter(state.equip.get('m')!)).toBe(500);
  });

  test.each([
    ['readings 6 days apart', [reading('m', 10, '2026-06-20'), reading('m', 30, '2026-06-26')]],
    ['falling readings', [reading('m', 30, '2026-06-01'), reading('m', 10, '2026-06-20')]],
  ])('%s give no use per day, so no projected date', (_, readings) => {
    const events = [machine('m'), job('m', 'oil', { every: 100 }), ...readings];
    expect(meterPerDay(farm(...events).equip.get('m')!, TODAY)).toBeNull();
    expect(states(events)[0]!.dueDate).toBeNull();
  });

  test('due jobs: due before soon, by date, missing date last; retired machines left out', () => {
    const events = [
      machine('a'), job('a', 'j1', { days: 10 }),
      machine('b'), job('b', 'j2', { days: 3 }),
      machine('m'), ...oilEvery100(515).slice(1),
      machine('r', { retired: '2026-01-01' }), job('r', 'j3', { days: 1 }),
    ];
    const list = dueJobs(farm(...events).equip.values(), '2025-01-20');
    expect(list.map((s) => [s.eid, s.state])).toEqual([['b', 'due'], ['a', 'due'], ['m', 'soon']]);
  });
});

describe('costs, fuel and parts', () => {
  test('spend adds the machine expenses to the cent', () => {
    const money = (mid: string, amount: number, date: string, extra: Record<string, unknown> = {}) =>
      ev('money.set', { mid, kind: 'expense', category: 'fuel', amount, date, equip: 'm', ...extra }, 'pc', at());
    const state = farm(machine('m'), money('1', 0.1, '2026-02-01'), money('2', 0.2, '2026-03-01'), money('3', 5, '2025-03-01'),
      money('4', 9, '2026-03-01', { kind: 'income' }), money('5', 7, '2026-03-01', { equip: 'x' }));
    expect(machineSpend('m', state.money.values(), 2026)).toEqual({ year: 0.3, all: 5.3, n: 3 });
  });

  test.each([
    ['tractor', 'hours', [[10, 100], [8, 104], [12, 110]], { rate: 2, per: 'hour' }],
    ['truck', 'miles', [[20, 1000], [15, 1300]], { rate: 20, per: 'mile' }],
    ['one fill-up', 'hours', [[10, 100]], null],
    ['no meter', 'none', [[10, 100], [10, 200]], null],
  ] as const)('fuel rate: %s', (_, meter, fills, rate) => {
    const events = [machine('m', { meter }), ...fills.map(([amount, m], i) => ev('equip.fuel', { eid: 'm', fid: `f${i}`, amount, meter: m, date: '2026-06-01' }, 'pc', at()))];
    expect(fuelRate(farm(...events).equip.get('m')!)).toEqual(rate);
  });

  test('low parts: at or below the mark, on machines in use', () => {
    const part = (eid: string, pid: string, qty: number, min: number | null) => ev('equip.part', { eid, pid, name: pid, qty, min }, 'pc', at());
    const state = farm(machine('m'), part('m', 'filter', 2, 2), part('m', 'belt', 3, 2), part('m', 'plug', 0, null),
      machine('r', { retired: '2026-01-01' }), part('r', 'oil', 0, 1));
    expect(lowParts(state.equip.values()).map(({ e, p }) => `${e.eid}:${p.pid}`)).toEqual(['m:filter']);
  });
});

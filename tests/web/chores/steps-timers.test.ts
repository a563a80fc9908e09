import { describe, expect, test } from 'vitest';
import type { ChoreStep } from '../../../web/core/state/types/chores';
import { lastTicker, nextStep, stepProgress, stepsOf, timerMessage } from '../../../web/chores/steps/steps';
import { ringsHere, timersShowHere, type TimerPlace } from '../../../web/chores/timers/rings-here';
import { ringsNow } from '../../../web/chores/timers/tick';
import { runningTimers } from '../../../web/chores/timers/running';
import { countdownText, minutesText } from '../../../web/chores/timers/time-texts';
import { ev } from '../core/support/events';
import { choreSet, farmWith, only } from './support';

const DATE = '2026-03-02';
const T0 = Date.parse('2026-03-02T15:00:00.000Z');
const iso = (ms: number) => new Date(ms).toISOString();

const steps: ChoreStep[] = [
  { id: 's1', text: 'Fill the tank', timer: { mins: 10 } },
  { id: 's2', text: 'Turn the water off', timer: { mins: 5, msg: 'Water off now!' } },
  { id: 's3', text: 'Coil the hose', photo: true as const },
];

const tick = (sid: string, at: number, by: string | null = 'kid', dev = 'phoneA') =>
  ev('chore.step', { cid: 'c', date: DATE, sid, by }, dev, iso(at));
const untick = (sid: string, at: number, dev = 'phoneA') => ev('chore.step', { cid: 'c', date: DATE, sid, done: false }, dev, iso(at));
const timer = (sid: string, at: number, mins: number, dev = 'phoneA', date = DATE) =>
  ev('chore.timer', { cid: 'c', date, sid, end: at + mins * 60_000, msg: 'm', by: 'kid', next: null }, dev, iso(at));
const stop = (sid: string, at: number, why: 'done' | 'cancel') => ev('chore.timer', { cid: 'c', date: DATE, sid, stop: why, by: null }, 'pc', iso(at));

describe('steps of a day', () => {
  test('progress, next step, last ticker and the messages', () => {
    const state = farmWith(choreSet('c', { title: 'Water the garden', steps }), tick('s1', T0, 'ann'), tick('s3', T0 + 60_000, 'bob'));
    const chore = only(state);
    const p = stepProgress(state, chore, DATE);
    expect([p.done, p.total, p.left.map((s) => s.id), p.all]).toEqual([2, 3, ['s2'], false]);
    expect(stepProgress(state, chore, '2026-03-03').done).toBe(0);
    expect(nextStep(chore, 's1')?.id).toBe('s2');
    expect(nextStep(chore, 's3')).toBeNull();
    expect(lastTicker(state, 'c', DATE)).toBe('bob');
    expect(timerMessage(chore, steps[0]!)).toBe("Time's up: Turn the water off");
    expect(timerMessage(chore, steps[1]!)).toBe('Water off now!');
    expect(timerMessage(chore, { id: 's3', text: 'x', timer: { mins: 1 } })).toBe("Time's up: Water the garden");
  });

  test('a chore without steps', () => {
    const state = farmWith(choreSet('c'));
    expect(stepsOf(only(state))).toEqual([]);
    expect(stepProgress(state, only(state), DATE)).toMatchObject({ done: 0, total: 0, all: false });
  });
});

describe('running timers', () => {
  const base = [choreSet('c', { title: 'Water the garden', steps })];

  test('a ticked step with a timer runs, counts down and falls due', () => {
    const state = farmWith(...base, tick('s1', T0), timer('s1', T0, 10));
    const [running] = runningTimers(state, T0 + 4 * 60_000);
    expect(running).toMatchObject({ key: `c|${DATE}|s1`, title: 'Water the garden', step: 'Fill the tank', due: false, left: 6 * 60_000, ring: true });
    expect(runningTimers(state, T0 + 11 * 60_000)[0]).toMatchObject({ due: true, left: 0 });
  });

  test.each([
    ['its end more than 24 h ago', [tick('s1', T0), timer('s1', T0, 10)], T0 + 10 * 60_000 + 24 * 3600_000 + 1],
    ['its step unticked', [tick('s1', T0), timer('s1', T0, 10), untick('s1', T0 + 1000)], T0 + 60_000],
    ['a step never ticked', [timer('s1', T0, 10)], T0 + 60_000],
    ['stopped as done', [tick('s1', T0), timer('s1', T0, 10), stop('s1', T0 + 1000, 'done')], T0 + 60_000],
    ['cancelled', [tick('s1', T0), timer('s1', T0, 10), stop('s1', T0 + 1000, 'cancel')], T0 + 60_000],
    ['its chore removed', [tick('s1', T0), timer('s1', T0, 10), ev('chore.set', { cid: 'c', gone: true }, 'pc', iso(T0 + 1000))], T0 + 60_000],
  ])('gone when %s', (_why, events, now) => {
    expect(runningTimers(farmWith(...base, ...events), now)).toEqual([]);
  });

  test('a timer just inside the day after its end still shows; several sort by end', () => {
    const state = farmWith(...base, tick('s1', T0), tick('s2', T0), timer('s1', T0, 10), timer('s2', T0, 5));
    expect(runningTimers(state, T0 + 10 * 60_000 + 24 * 3600_000 - 1).map((t) => t.sid)).toEqual(['s1']);
    expect(runningTimers(state, T0).map((t) => t.sid)).toEqual(['s2', 's1']);
  });

  test('count-down only chores do not ring', () => {
    const state = farmWith(choreSet('c', { steps, timerOff: true }), tick('s1', T0), timer('s1', T0, 10));
    expect(runningTimers(state, T0)[0]!.ring).toBe(false);
  });
});

describe('where a due timer rings', () => {
  const place = (over: Partial<TimerPlace> & { alarm?: string; onPC?: string } = {}): TimerPlace => ({
    prefs: { timerAlarm: over.alarm, timerOnPC: over.onPC },
    desktop: over.desktop ?? false,
    deviceId: over.deviceId ?? 'phoneA',
    parentMode: over.parentMode ?? false,
  });
  const started = { dev: 'phoneA', ring: true };
  test.each([
    ["the starter's phone", started, place(), true],
    ["another child's phone", started, place({ deviceId: 'phoneB' }), false],
    ['a parent device', started, place({ deviceId: 'pc', parentMode: true, desktop: true }), true],
    ['alarms off on the starter', started, place({ alarm: 'off' }), false],
    ['timers off on the desktop', started, place({ deviceId: 'pc', parentMode: true, desktop: true, onPC: 'off' }), false],
    ['timers off on the desktop does not touch phones', started, place({ onPC: 'off' }), true],
    ['a count-down only chore', { dev: 'phoneA', ring: false }, place(), false],
  ])('%s', (_who, timer, here, rings) => {
    expect(ringsHere(timer, here)).toBe(rings);
  });

  test('nothing set: timers show everywhere', () => {
    expect(timersShowHere(place({ desktop: true }))).toBe(true);
  });
});

describe('texts', () => {
  test.each([
    [0, '0:00'], [1, '0:01'], [59_001, '1:00'], [600_000, '10:00'], [3_600_000, '1:00:00'], [3_661_000, '1:01:01'], [-5, '0:00'],
  ])('countdown of %i ms is %s', (ms, text) => {
    expect(countdownText(ms)).toBe(text);
  });
  test.each([[5, '5 min'], [60, '1 h'], [90, '1 h 30 min'], [120, '2 h'], [721, '12 h 1 min']])('%i minutes: %s', (mins, text) => {
    expect(minutesText(mins)).toBe(text);
  });
});

describe('when a due timer rings again', () => {
  const MIN = 60_000;
  test.each([
    ['never rung on this page', undefined, 0, 5, true],
    ['rung a moment ago', 0, 30_000, 5, false],
    ['rung 5 minutes ago, repeat 5', 0, 5 * MIN, 5, true],
    ['rung 4 minutes ago, repeat 5', 0, 4 * MIN, 5, false],
    ['rung an hour ago, repeat 0', 0, 60 * MIN, 0, false],
  ])('%s', (_why, last, now, repeat, rings) => {
    expect(ringsNow(last, now, repeat)).toBe(rings);
  });
});

import { describe, expect, test } from 'vitest';
import { createAppClock, type ClockStorage } from '../../../web/core/clock';

const T = Date.parse('2026-05-01T12:00:00.000Z');

function fakeEnv(stored: Record<string, string> = {}) {
  const store = new Map(Object.entries(stored));
  const storage: ClockStorage = { getItem: (k) => store.get(k) ?? null, setItem: (k, v) => void store.set(k, v) };
  const env = { device: T, mono: 1_000, storage };
  return {
    env, store,
    clock: createAppClock({ deviceNow: () => env.device, monotonicNow: () => env.mono, storage }),
    tick(ms: number) { env.device += ms; env.mono += ms; },
  };
}

describe('app clock', () => {
  test('keeps rising when the device time is set back an hour', () => {
    const f = fakeEnv();
    const first = f.clock.now();
    f.tick(500);
    f.env.device -= 3_600_000;
    const second = f.clock.now();
    expect(second).toBe(first + 500);
    f.tick(1_000);
    expect(f.clock.now()).toBe(first + 1_500);
  });

  test('survives a restart through the stored high-water mark', () => {
    const f = fakeEnv();
    f.clock.now();
    f.tick(10_000);
    const before = f.clock.now();
    expect(Number(f.store.get('barnlow-clock-hw'))).toBe(before);
    const restarted = createAppClock({ deviceNow: () => T - 3_600_000, monotonicNow: () => 0, storage: f.env.storage });
    expect(restarted.now()).toBe(before);
  });

  test('unreadable stored values count as 0', () => {
    const f = fakeEnv({ 'barnlow-clock-hw': 'junk', 'barnlow-clock-off': 'NaN' });
    expect(f.clock.now()).toBe(T);
  });

  test('a relay 10 minutes behind sets the clock back once and reports the jump', () => {
    const f = fakeEnv();
    const jumps: number[] = [];
    f.clock.onClockJump(() => { throw new Error('listener failure is passed over'); });
    f.clock.onClockJump((ms) => jumps.push(ms));
    f.clock.now();
    f.clock.setServerTime(T - 600_000);
    expect(jumps).toHaveLength(1);
    expect(jumps[0]).toBeCloseTo(600_000, -2);
    expect(f.clock.now()).toBe(T - 600_000);
    f.tick(25);
    expect(f.clock.now()).toBe(T - 600_000 + 25);
    expect(Number(f.store.get('barnlow-clock-off'))).toBe(-600_000);
    f.clock.setServerTime(T - 600_000 + 25);
    expect(jumps).toHaveLength(1);
  });

  test('a relay 4 minutes behind leaves the clock as it is', () => {
    const f = fakeEnv();
    const jumps: number[] = [];
    f.clock.onClockJump((ms) => jumps.push(ms));
    const before = f.clock.now();
    f.clock.setServerTime(T - 240_000);
    expect(jumps).toEqual([]);
    f.tick(100);
    expect(f.clock.now()).toBe(before + 100);
  });

  test('a relay ahead moves the clock forward at once; implausible times are ignored', () => {
    const f = fakeEnv();
    f.clock.now();
    f.clock.setServerTime(T + 90_000);
    expect(f.clock.now()).toBe(T + 90_000);
    for (const bad of [1_500_000_000_000, '1800000000000', Number.NaN, Number.POSITIVE_INFINITY]) f.clock.setServerTime(bad);
    expect(f.clock.now()).toBe(T + 90_000);
  });
});

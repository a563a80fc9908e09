// The app clock: follows the sync relay's time once it has answered, never
// runs backwards on its own and survives restarts through local storage.

export const CLOCK_RESET_MS = 300_000;
const HW_KEY = 'barnlow-clock-hw';
const OFFSET_KEY = 'barnlow-clock-off';
const HW_STORE_STEP_MS = 2_000;
const EARLIEST_SERVER_MS = 1_600_000_000_000;

export interface ClockStorage {
  getItem(key: string): string | null;
  setItem(key: string, value: string): void;
}

/** Where the clock reads time and keeps its two stored values. */
export interface ClockEnv {
  deviceNow(): number;
  monotonicNow(): number;
  storage: ClockStorage | null;
}

export type ClockJumpListener = (backMs: number) => void;

export interface AppClock {
  now(): number;
  setServerTime(serverNow: unknown): void;
  onClockJump(listener: ClockJumpListener): void;
}

function readStored(storage: ClockStorage | null, key: string): number {
  try {
    const n = Number(storage?.getItem(key) ?? 0);
    return Number.isFinite(n) ? n : 0;
  } catch {
    return 0;
  }
}

function writeStored(storage: ClockStorage | null, key: string, value: number): void {
  try {
    storage?.setItem(key, String(value));
  } catch {
    // storage full or switched off: the clock keeps running in memory
  }
}

export function createAppClock(env: ClockEnv): AppClock {
  let highWater = readStored(env.storage, HW_KEY);
  let offset = readStored(env.storage, OFFSET_KEY);
  let handedOut = false;
  let lastValue = 0;
  let lastMono = 0;
  const listeners: ClockJumpListener[] = [];

  const running = (mono: number): number => lastValue + (mono - lastMono);

  function now(): number {
    const mono = env.monotonicNow();
    let value = Math.max(env.deviceNow() + offset, highWater);
    if (handedOut) value = Math.max(value, running(mono));
    handedOut = true;
    lastValue = value;
    lastMono = mono;
    if (value > highWater + HW_STORE_STEP_MS) {
      highWater = value;
      writeStored(env.storage, HW_KEY, value);
    }
    return Math.floor(value);
  }

  function setServerTime(serverNow: unknown): void {
    if (typeof serverNow !== 'number' || !Number.isFinite(serverNow) || serverNow <= EARLIEST_SERVER_MS) return;
    offset = serverNow - env.deviceNow();
    writeStored(env.storage, OFFSET_KEY, offset);
    const mono = env.monotonicNow();
    const current = handedOut ? Math.max(highWater, running(mono)) : highWater;
    const ahead = current - serverNow;
    if (ahead > CLOCK_RESET_MS) {
      highWater = serverNow;
      lastValue = serverNow;
      lastMono = mono;
      handedOut = true;
      writeStored(env.storage, HW_KEY, serverNow);
      for (const listener of listeners) {
        try {
          listener(ahead);
        } catch {
          // one failing listener must not stop the others
        }
      }
    }
    now();
  }

  return { now, setServerTime, onClockJump: (listener) => void listeners.push(listener) };
}

function browserStorage(): ClockStorage | null {
  try {
    return typeof localStorage === 'undefined' ? null : localStorage;
  } catch {
    return null;
  }
}

function browserEnv(): ClockEnv {
  const mono = typeof performance !== 'undefined' && typeof performance.now === 'function'
    ? () => performance.now()
    : () => Date.now();
  return { deviceNow: () => Date.now(), monotonicNow: mono, storage: browserStorage() };
}

let pageClock: AppClock | null = null;

function clock(): AppClock {
  pageClock ??= createAppClock(browserEnv());
  return pageClock;
}

/** Replaces the page's clock (tests and tools that need a controlled time). */
export function useAppClock(replacement: AppClock): void {
  pageClock = replacement;
}

export function clockNow(): number {
  return clock().now();
}

export function clockIso(): string {
  return new Date(clockNow()).toISOString();
}

export function setServerTime(serverNow: unknown): void {
  clock().setServerTime(serverNow);
}

export function onClockJump(listener: ClockJumpListener): void {
  clock().onClockJump(listener);
}

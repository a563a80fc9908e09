import { readKeyQuietly, writeKeyQuietly } from './local-storage';

/** This device's own settings, never synced. */
export interface DevicePrefs {
  person: string | null;
  youth: boolean;
  pedGens: number;
  theme: 'light' | 'dark' | 'auto' | string;
  edgeTop: number;
  edgeBot: number;
  termsV?: number;
  pedShow?: unknown;
  pedCoi?: unknown;
  pedMore?: unknown;
  also?: string[];
  onlyOpen?: boolean;
  cheers?: string;
  timerAlarm?: string;
  timerRepeat?: number;
  timerSound?: string;
  timerOnPC?: string;
  doneAlerts?: string;
  quietFrom?: string;
  quietTo?: string;
  bgPush?: string;
  celebOff?: string[];
  lastCeleb?: { k: string; at: string; pid: string | null } | null;
  setOpen?: string[];
  [field: string]: unknown;
}

export const DEVICE_PREFS_KEY = 'wbq-device';

function defaults(): DevicePrefs {
  return { person: null, youth: false, pedGens: 4, theme: 'light', edgeTop: 0, edgeBot: 0 };
}

/** The stored settings over the defaults; the defaults alone when nothing readable is stored. */
export function devicePrefs(): DevicePrefs {
  const text = readKeyQuietly(DEVICE_PREFS_KEY);
  if (!text) return defaults();
  try {
    const stored: unknown = JSON.parse(text);
    if (!stored || typeof stored !== 'object' || Array.isArray(stored)) return defaults();
    const out = defaults();
    for (const [k, v] of Object.entries(stored)) {
      if (k === '__proto__' || k === 'constructor' || k === 'prototype') continue;
      out[k] = v;
    }
    return out;
  } catch {
    return defaults();
  }
}

/** Puts every field of the patch over the stored settings (a failure is ignored). */
export function setDevicePrefs(patch: Partial<DevicePrefs>): void {
  const next = devicePrefs();
  for (const [k, v] of Object.entries(patch)) {
    if (k === '__proto__' || k === 'constructor' || k === 'prototype') continue;
    next[k] = v;
  }
  writeKeyQuietly(DEVICE_PREFS_KEY, JSON.stringify(next));
}

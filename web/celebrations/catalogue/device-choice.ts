// This device's choice of scenes and the last one it played: both kept in this device's settings only.
import { devicePrefs, setDevicePrefs } from '../../core/store/device-prefs';

export interface LastCeleb {
  k: string;
  at: string;
  pid: string | null;
}

/** The scene keys switched off on this device; anything unreadable counts as none. */
export function celebOff(): string[] {
  const off = devicePrefs().celebOff;
  return Array.isArray(off) ? off.filter((k): k is string => typeof k === 'string') : [];
}

/** Switches one scene on or off, keeping the others as they are (even those not on offer now). */
export function setSceneOn(key: string, on: boolean): void {
  const rest = celebOff().filter((k) => k !== key);
  setDevicePrefs({ celebOff: on ? rest : [...rest, key] });
}

/** The last celebration played with a record, or null when none is stored or it is unreadable. */
export function lastCeleb(): LastCeleb | null {
  const last: unknown = devicePrefs().lastCeleb;
  if (!last || typeof last !== 'object') return null;
  const { k, at, pid } = last as Record<string, unknown>;
  if (typeof k !== 'string' || typeof at !== 'string') return null;
  return { k, at, pid: typeof pid === 'string' ? pid : null };
}

// This device's quiet hours: check-off alerts that arrive inside them wait in local storage.
import { localHHMM, type Alert } from './alert-texts';

export const HELD_KEY = 'wbq-held-alerts';
const HELD_KEEP = 100;

/** Inside the window from (included) to to (excluded), on the local clock; it may wrap midnight. */
export function inQuietHours(from: string | undefined, to: string | undefined, now: number): boolean {
  if (!from || !to || from === to) return false;
  const time = localHHMM(now);
  return from < to ? time >= from && time < to : time >= from || time < to;
}

/** The device's quiet hours, with the defaults where it has none stored. */
export function quietBounds(prefs: { quietFrom?: unknown; quietTo?: unknown }): { from: string; to: string } {
  return {
    from: typeof prefs.quietFrom === 'string' ? prefs.quietFrom : '21:00',
    to: typeof prefs.quietTo === 'string' ? prefs.quietTo : '06:00',
  };
}

export interface HeldStore {
  read(): string | null;
  write(text: string): void;
  remove(): void;
}

function isAlert(value: unknown): value is Alert {
  const v = value as Alert | null;
  return !!v && typeof v === 'object' && typeof v.title === 'string' && typeof v.body === 'string';
}

/** The held alerts; nothing readable reads as none. */
export function heldAlerts(store: HeldStore): Alert[] {
  try {
    const list: unknown = JSON.parse(store.read() ?? '[]');
    return Array.isArray(list) ? list.filter(isAlert) : [];
  } catch {
    return [];
  }
}

/** Adds the alerts to the held list, keeping its last 100; a failed write loses them. */
export function holdAlerts(store: HeldStore, alerts: readonly Alert[]): void {
  try {
    store.write(JSON.stringify([...heldAlerts(store), ...alerts].slice(-HELD_KEEP)));
  } catch {
    // storage refused: these alerts are lost
  }
}

/** Outside the quiet hours: the held alerts, taken out of storage; inside them (or none held): nothing. */
export function takeHeldAlerts(store: HeldStore, quiet: boolean): Alert[] {
  if (quiet) return [];
  const held = heldAlerts(store);
  if (held.length === 0) return [];
  try {
    store.remove();
  } catch {
    // a removal that failed may show them again
  }
  return held;
}

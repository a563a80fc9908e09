// When each phone of the farm was last heard from: its newest event, found in one pass over the log.
import type { AppState } from '../../core/state/app-state';

const MINUTE_MS = 60_000;

export interface PhoneHeard {
  name: string;
  age: string;
  version: string;
}

export function heardAgoText(ms: number | null): string {
  if (ms === null) return 'not yet';
  const minutes = Math.max(0, ms / MINUTE_MS);
  if (minutes < 60) return `${Math.floor(minutes)} min ago`;
  if (minutes < 1440) return `${Math.round(minutes / 60)} h ago`;
  return `${Math.round(minutes / 1440)} d ago`;
}

export function phonesHeard(state: AppState, now: number): PhoneHeard[] {
  const phones = [...state.devices.values()].filter((d) => d.kind === 'phone' && !d.retired);
  if (phones.length === 0) return [];
  const newest = new Map<string, number>();
  for (const ev of state.log) {
    const t = Date.parse(ev.at);
    if (Number.isFinite(t) && t > (newest.get(ev.dev) ?? -Infinity)) newest.set(ev.dev, t);
  }
  return phones.map((d) => {
    const last = newest.get(d.dev);
    return {
      name: d.name || (d.pid ? state.people.get(d.pid)?.name ?? '' : '') || 'Phone',
      age: heardAgoText(last === undefined ? null : now - last),
      version: d.ver ?? '',
    };
  });
}

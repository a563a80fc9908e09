// When each device was last heard from: the latest time among the record log's events it made.
import type { LogEvent } from '../../core/log/event';
import type { AppState } from '../../core/state/app-state';
import { perState } from '../../core/state/per-state';

function noteLatest(latest: Map<string, string>, events: readonly LogEvent[]): void {
  for (const ev of events) {
    const seen = latest.get(ev.dev);
    if (seen === undefined || ev.at > seen) latest.set(ev.dev, ev.at);
  }
}

interface Heard {
  /** The latest time of each device found so far, appended events included. */
  latest: Map<string, string>;
  /** Devices whose latest event in the log as it was first read has been met. */
  found: Set<string>;
  /** That log is read back from its end down to here. */
  readFrom: number;
}

/** What has been read of the log so far; appended events, in any order, only move the times on. */
const heardSoFar = perState(
  (state: AppState): Heard => ({ latest: new Map(), found: new Set(), readFrom: state.log.length }),
  {
    extend: (heard, _state, added) => {
      noteLatest(heard.latest, added);
      return true;
    },
  },
);

/**
 * When each of `devices` was last heard from: the latest time among the events it made. A state's log
 * is in time order, so it is read back from its end only until each of them is met (a device that
 * made none reads it all); what was read is kept with the state.
 */
export function lastHeardFrom(state: AppState, devices: readonly string[]): Map<string, string> {
  const heard = heardSoFar(state);
  const wanted = new Set(devices);
  let missing = 0;
  for (const dev of wanted) if (!heard.found.has(dev)) missing++;
  const log = state.log;
  while (missing > 0 && heard.readFrom > 0) {
    const ev = log[--heard.readFrom]!;
    if (heard.found.has(ev.dev)) continue;
    heard.found.add(ev.dev);
    const seen = heard.latest.get(ev.dev);
    if (seen === undefined || ev.at > seen) heard.latest.set(ev.dev, ev.at);
    if (wanted.has(ev.dev)) missing--;
  }
  const times = new Map<string, string>();
  for (const dev of wanted) {
    const at = heard.latest.get(dev);
    if (at !== undefined) times.set(dev, at);
  }
  return times;
}

const MONTHS = ['Jan', 'Feb', 'Mar', 'Apr', 'May', 'Jun', 'Jul', 'Aug', 'Sep', 'Oct', 'Nov', 'Dec'];

/** "-" for none; "<n> min ago" under an hour (never below 0); else the local short date and time. */
export function minutesAgo(time: string | undefined | null, now: number = Date.now()): string {
  if (!time) return '-';
  const at = Date.parse(time);
  if (!Number.isFinite(at)) return '-';
  const minutes = Math.floor((now - at) / 60_000);
  if (minutes < 60) return `${Math.max(0, minutes)} min ago`;
  const d = new Date(at);
  const h = d.getHours();
  return `${MONTHS[d.getMonth()]} ${d.getDate()}, ${((h + 11) % 12) + 1}:${String(d.getMinutes()).padStart(2, '0')} ${h < 12 ? 'AM' : 'PM'}`;
}

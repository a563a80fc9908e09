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

/** Worked out once over the whole log; appended events, in any order, only move the times on. */
export const lastHeardFrom = perState(
  (state: AppState): Map<string, string> => {
    const latest = new Map<string, string>();
    noteLatest(latest, state.log);
    return latest;
  },
  {
    extend: (latest, _state, added) => {
      noteLatest(latest, added);
      return true;
    },
  },
);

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

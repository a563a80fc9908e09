// A check-off's moment as the device shows it: its local date and time.
import { localDateOf, shortDate, stampClock } from '../../core/dates';

export function localTime(stamp: string): string {
  return stampClock(stamp);
}

/** "Mar 2 7:05 AM": the local date (not the stamp's UTC date) and the local time. */
export function localWhen(stamp: string, today?: string): string {
  return `${shortDate(localDateOf(stamp), today)} ${localTime(stamp)}`.trim();
}

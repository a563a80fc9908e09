// A check-off's moment as the device shows it: its local date and time.
import { localDateOf, shortDate } from '../../core/dates';

export function localTime(stamp: string): string {
  const t = new Date(stamp);
  return Number.isNaN(t.getTime()) ? '' : t.toLocaleTimeString([], { hour: 'numeric', minute: '2-digit' });
}

/** "Mar 2 7:05 AM": the local date (not the stamp's UTC date) and the local time. */
export function localWhen(stamp: string, today?: string): string {
  return `${shortDate(localDateOf(stamp), today)} ${localTime(stamp)}`.trim();
}

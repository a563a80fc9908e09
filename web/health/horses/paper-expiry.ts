// How a paper's expiry date reads: expired, expiring within a month, or later.
import { daysBetween, shortDate } from '../../core/dates';

/** Within this many days an expiry shows its days left and the warning style. */
export const EXPIRY_WARN_DAYS = 30;

export function expiryText(date: string, today: string): string {
  if (date < today) return `expired ${shortDate(date, today)}`;
  const left = daysBetween(today, date);
  return `expires ${shortDate(date, today)}` + (left <= EXPIRY_WARN_DAYS ? ` (${left} days)` : '');
}

/** "bad" once past, "warn" within 30 days, else "". */
export function expiryClass(date: string, today: string): '' | 'warn' | 'bad' {
  if (date < today) return 'bad';
  return daysBetween(today, date) <= EXPIRY_WARN_DAYS ? 'warn' : '';
}

// The instants alerts fall on: local wall times of this device, and lead times before a due date.
import { addDays } from '../../core/dates';

const HOUR_MS = 3_600_000;
const LEAD_PATTERN = /^(\d+)([dh])$/;

/** The instant of the date's local wall time "HH:MM"; a missing hour or minute counts as 0. */
export function atTime(date: string, time: string | null | undefined = '06:00'): number {
  const [y, m, d] = date.split('-').map(Number);
  const [hour, minute] = (time ?? '').split(':').map((part) => Number(part) || 0);
  return new Date(y!, (m ?? 1) - 1, d ?? 1, hour ?? 0, minute ?? 0).getTime();
}

/**
 * When a lead alerts: a day lead at the alert time that many days before the due date, an hour lead
 * that many real hours before the due time (or the alert time); anything else null.
 */
export function leadTime(due: string, dueTime: string | null, lead: string, alertTime: string): number | null {
  const match = LEAD_PATTERN.exec(lead);
  if (!match) return null;
  const count = Number(match[1]);
  if (match[2] === 'd') return atTime(addDays(due, -count), alertTime);
  return atTime(due, dueTime ?? alertTime) - count * HOUR_MS;
}

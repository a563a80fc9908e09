// A machine's meter: where it stands now and how fast it has been climbing.
import { addDays, daysBetween } from '../../core/dates';
import type { Equipment } from '../../core/state/types/equipment';

/** How far back the use per day looks. */
const USE_WINDOW_DAYS = 120;
/** The fewest days between the first and last point for a use per day. */
const USE_MIN_SPAN_DAYS = 7;

/** The latest of the machine's done jobs that carries a meter (by date; the later entry on a tie). */
function latestDoneMeter(machine: Equipment): number | null {
  let best: { date: string; meter: number } | null = null;
  for (const d of machine.done) if (d.meter !== null && (best === null || d.date >= best.date)) best = { date: d.date, meter: d.meter };
  return best?.meter ?? null;
}

/** The larger of the last reading and the meter of the latest job done that has one; null without either. */
export function currentMeter(machine: Equipment): number | null {
  const reading = machine.readings[machine.readings.length - 1]?.value ?? null;
  const done = latestDoneMeter(machine);
  if (reading === null) return done;
  return done === null ? reading : Math.max(reading, done);
}

/**
 * Use per day from the readings and job-done meters of the last 120 days: (last - first) / days
 * between them, when they lie a week or more apart and the meter rose; else null.
 */
export function meterPerDay(machine: Equipment, date: string): number | null {
  const from = addDays(date, -USE_WINDOW_DAYS);
  const points: { date: string; value: number }[] = [];
  for (const r of machine.readings) if (r.date >= from) points.push({ date: r.date, value: r.value });
  for (const d of machine.done) if (d.meter !== null && d.date >= from) points.push({ date: d.date, value: d.meter });
  if (points.length < 2) return null;
  points.sort((a, b) => (a.date < b.date ? -1 : a.date > b.date ? 1 : a.value - b.value));
  const first = points[0]!;
  const last = points[points.length - 1]!;
  const days = daysBetween(first.date, last.date);
  if (days < USE_MIN_SPAN_DAYS || !(last.value > first.value)) return null;
  return (last.value - first.value) / days;
}

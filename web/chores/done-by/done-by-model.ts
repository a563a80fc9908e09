// What the done-by dialog reads: the kids, the undone chores of each part of today, the next quarter hour.
import { clockNow } from '../../core/clock';
import type { AppState } from '../../core/state/app-state';
import type { Person } from '../../core/state/types/people';
import { choresForDay, choreSlot, type ChoreSlot } from '../../core/queries/chore-schedule';

const HOUR_MS = 3_600_000;
const LAST_QUARTER = '23:45';

export function activeKids(state: AppState): Person[] {
  return [...state.people.values()].filter((p) => p.active && p.role === 'youth');
}

/** Everyone's undone items dated today, counted by part of the day. */
export function undoneByPart(state: AppState, today: string): Record<ChoreSlot, number> {
  const counts: Record<ChoreSlot, number> = { am: 0, mid: 0, pm: 0, any: 0 };
  for (const item of choresForDay(state, today)) {
    if (!item.done && item.date === today) counts[choreSlot(state, item.chore)] += 1;
  }
  return counts;
}

/** An hour from now, the minutes rounded up to a quarter; never past midnight. */
export function nextQuarterHour(now: number = clockNow()): string {
  const start = new Date(now);
  const later = new Date(now + HOUR_MS);
  let hour = later.getHours();
  let minute = Math.ceil(later.getMinutes() / 15) * 15;
  if (minute === 60) {
    minute = 0;
    hour += 1;
  }
  if (later.getDate() !== start.getDate() || hour > 23) return LAST_QUARTER;
  return `${String(hour).padStart(2, '0')}:${String(minute).padStart(2, '0')}`;
}

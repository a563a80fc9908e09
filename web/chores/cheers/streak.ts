// Days in a row a person finished every chore assigned to them by name.
import { addDays } from '../../core/dates';
import type { AppState } from '../../core/state/app-state';
import { choresForDay, type ChoreDue } from '../../core/queries/chore-schedule';

/** The person's own items of the day: dated that day, on chores that name the person (unassigned ones do not count). */
export function ownItemsOf(state: AppState, pid: string, date: string): ChoreDue[] {
  return choresForDay(state, date, { person: pid, lookBack: 0 }).filter((item) => item.date === date && item.chore.assign.includes(pid));
}

/** Days with nothing to do neither count nor break the streak; the date itself with nothing gives 0. */
export function choreStreak(state: AppState, pid: string, date: string, days = 60): number {
  let count = 0;
  for (let back = 0; back < days; back += 1) {
    const items = ownItemsOf(state, pid, addDays(date, -back));
    if (items.length === 0) {
      if (back === 0) return 0;
      continue;
    }
    if (items.some((item) => !item.done)) break;
    count += 1;
  }
  return count;
}

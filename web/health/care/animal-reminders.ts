// An animal's open reminders for its page, soonest first, undated ones last.
import type { AppState } from '../../core/state/app-state';
import type { Unit } from '../../core/state/unit-types';
import { careSchedule } from './care-schedule';
import type { CareTask } from './care-task';

/** The unit's reminders for the date that are not done, by due date, undated last. */
export function animalReminders(state: AppState, unit: Unit, date: string): CareTask[] {
  return careSchedule(state, unit, date)
    .filter((task) => !state.done.has(task.key))
    .sort((a, b) => (a.due === b.due ? 0 : a.due === null ? 1 : b.due === null ? -1 : a.due < b.due ? -1 : 1));
}

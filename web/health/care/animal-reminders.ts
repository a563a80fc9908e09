// The Reminders card of an animal's page: its open tasks, soonest first, undated ones last.
import { esc } from '../../core/kit';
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

/** The card, each task drawn by the Today page's row. */
export function remindersCard(title: string, tasks: readonly CareTask[], row: (task: CareTask) => string): string {
  const body = tasks.length ? tasks.map(row).join('') : '<p class="muted">Nothing scheduled.</p>';
  return `<div class="card"><h3>${esc(title)}</h3>${body}</div>`;
}

// How urgent a reminder is on a date.
import { daysBetween } from '../../core/dates';
import type { CareTask, TaskState } from './care-task';
import { SOON_DAYS } from './care-words';

export function taskState(task: Pick<CareTask, 'due' | 'late'>, date: string): TaskState {
  if (!task.due) return 'baseline';
  if (task.late && date > task.late) return 'late';
  if (date >= task.due) return 'due';
  return daysBetween(date, task.due) <= SOON_DAYS ? 'soon' : 'later';
}

export const STATE_ORDER: Readonly<Record<TaskState, number>> = { late: 0, due: 1, soon: 2, later: 3, baseline: 4 };

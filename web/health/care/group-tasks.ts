// Like reminders shown as one row: a litter's, a flock's.
import type { CareTask } from './care-task';
import { PASTURE_MOVE } from './pasture-moves';

/** Rows of tasks sharing species, milestone and due day (a pasture move alone), in first-task order. */
export function groupTasks(tasks: readonly CareTask[]): CareTask[][] {
  const rows = new Map<string, CareTask[]>();
  for (const task of tasks) {
    const id = task.mid === PASTURE_MOVE ? `pasture ${task.key}` : `${task.species}|${task.mid}|${task.due ?? ''}`;
    const row = rows.get(id);
    if (row) row.push(task);
    else rows.set(id, [task]);
  }
  return [...rows.values()];
}

// Planned pasture move-outs as reminders, when the pastures subsystem offers them.
import { shortDate } from '../../core/dates';
import { service } from '../../core/shell/service-registry';
import type { AppState } from '../../core/state/app-state';
import type { CareTask } from './care-task';

export const PASTURE_MOVE = 'pasture_move';

export interface PastureTask {
  task: CareTask;
  /** The animals of the grazing. */
  uids: readonly string[];
}

/** The planned move-outs due on or before the date, as tasks; none while no pastures are built in. */
export function pastureMoveTasks(state: AppState, date: string): PastureTask[] {
  const moveOutTasks = service('moveOutTasks');
  if (!moveOutTasks) return [];
  const tasks: PastureTask[] = [];
  for (const move of moveOutTasks(state, date)) {
    if (!(move.due <= date)) continue;
    const g = move.g;
    const uid = g.uids.find((id) => state.units.has(id)) ?? '';
    let species = '';
    for (const [kind, heads] of Object.entries(g.heads ?? {})) if (!species || heads > (g.heads[species] ?? 0)) species = kind;
    tasks.push({ uids: g.uids, task: {
      key: move.key, mid: PASTURE_MOVE, uid, species, title: move.title, detail: '', kind: 'task', category: 'pasture',
      due: move.due, late: move.due,
      why: `Moved in ${shortDate(g.date, date)} + ${g.days ?? 0} planned days (your number, 🌱 Pastures)`,
      critical: false, group: move.key,
    } });
  }
  return tasks;
}

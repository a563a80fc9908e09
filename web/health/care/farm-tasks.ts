// The farm's reminder list: every animal's open tasks plus the planned pasture moves, by urgency.
import { daysBetween } from '../../core/dates';
import type { AppState } from '../../core/state/app-state';
import type { CareTask } from './care-task';
import { LATE_DROP_DAYS } from './care-words';
import { careSchedule } from './care-schedule';
import { pastureMoveTasks } from './pasture-moves';
import { STATE_ORDER, taskState } from './task-state';

export interface FarmTaskOptions {
  /** Only this animal's tasks, with nothing filtered but the done ones. */
  uid?: string;
  /** Keep the tasks that are not due soon. */
  includeLater?: boolean;
}

function keptOnFarmList(state: AppState, task: CareTask, date: string, includeLater: boolean): boolean {
  const until = state.snooze.get(task.key);
  if (until && until > date) return false;
  if (task.late && daysBetween(task.late, date) > LATE_DROP_DAYS) return false;
  const now = taskState(task, date);
  if (now === 'baseline') return false;
  if (now === 'later' && !includeLater) return false;
  return !(now === 'soon' && task.kind === 'alert');
}

function sortTasks(tasks: CareTask[], date: string): CareTask[] {
  const ranked = tasks.map((task) => ({ task, rank: STATE_ORDER[taskState(task, date)] }));
  ranked.sort((a, b) =>
    a.rank - b.rank
    || Number(b.task.critical) - Number(a.task.critical)
    || (a.task.due === b.task.due ? 0 : a.task.due === null ? 1 : b.task.due === null ? -1 : a.task.due < b.task.due ? -1 : 1));
  return ranked.map((r) => r.task);
}

function computeFarmTasks(state: AppState, date: string, options: FarmTaskOptions): CareTask[] {
  const one = options.uid;
  const units = one === undefined ? state.units.values() : [state.units.get(one)].filter((u) => u !== undefined);
  const tasks: CareTask[] = [];
  for (const unit of units) {
    for (const task of careSchedule(state, unit, date)) {
      if (state.done.has(task.key)) continue;
      if (one === undefined && !keptOnFarmList(state, task, date, options.includeLater === true)) continue;
      tasks.push(task);
    }
  }
  for (const { task, uids } of pastureMoveTasks(state, date)) {
    if (state.done.has(task.key)) continue;
    if (one === undefined) {
      const until = state.snooze.get(task.key);
      if (until && until > date) continue;
    } else if (!uids.includes(one)) continue;
    tasks.push(task);
  }
  return sortTasks(tasks, date);
}

const lastAnswers = new WeakMap<AppState, { length: number; ask: string; tasks: readonly CareTask[] }>();

/** The farm's reminders as of the date (or one animal's); kept per state, log length, date and options. */
export function farmTasks(state: AppState, date: string, options: FarmTaskOptions = {}): readonly CareTask[] {
  const ask = `${date}|${options.uid ?? ''}|${options.includeLater === true}`;
  const kept = lastAnswers.get(state);
  if (kept && kept.length === state.log.length && kept.ask === ask) return kept.tasks;
  const tasks = computeFarmTasks(state, date, options);
  lastAnswers.set(state, { length: state.log.length, ask, tasks });
  return tasks;
}

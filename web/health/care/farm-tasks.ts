// The farm's reminder list: every animal's open tasks plus the planned pasture moves, by urgency.
import type { AppState } from '../../core/state/app-state';
import { addDays } from '../../core/dates';
import type { CareTask } from './care-task';
import { LATE_DROP_DAYS, SOON_DAYS } from './care-words';
import { scheduleOf } from './care-schedule';
import type { KeepTask } from './milestone-item';
import { pastureMoveTasks } from './pasture-moves';
import { STATE_ORDER, taskState } from './task-state';

export interface FarmTaskOptions {
  /** Only this animal's tasks, with nothing filtered but the done ones. */
  uid?: string;
  /** Keep the tasks that are not due soon. */
  includeLater?: boolean;
}

/** The farm list's filter, on the dates and key alone, so dropped tasks never get their texts. */
function farmListKeeps(state: AppState, date: string, includeLater: boolean): KeepTask {
  const dropLateBefore = addDays(date, -LATE_DROP_DAYS);
  const soonBy = addDays(date, SOON_DAYS);
  return {
    dropLateBefore,
    dates: (due, late, kind) => {
      if (due === null || (late !== null && late < dropLateBefore)) return false;
      if ((late !== null && date > late) || date >= due) return true;
      return due > soonBy ? includeLater : kind !== 'alert';
    },
    key: (key) => {
      if (state.done.has(key)) return false;
      const until = state.snooze.size ? state.snooze.get(key) : undefined;
      return !until || until <= date;
    },
  };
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
  const keep: KeepTask = one === undefined
    ? farmListKeeps(state, date, options.includeLater === true)
    : { dates: () => true, key: (key) => !state.done.has(key) };
  const tasks: CareTask[] = [];
  for (const unit of units) for (const task of scheduleOf(state, unit, date, keep)) tasks.push(task);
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

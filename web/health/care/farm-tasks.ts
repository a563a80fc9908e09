// The farm's reminder list: every animal's open tasks plus the planned pasture moves, by urgency.
import type { AppState } from '../../core/state/app-state';
import { addDays } from '../../core/dates';
import type { CareTask } from './care-task';
import { LATE_DROP_DAYS, SOON_DAYS } from './care-words';
import { scheduleOf } from './care-schedule';
import type { KeepTask } from './milestone-item';
import { pastureMoveTasks } from './pasture-moves';
import { STATE_ORDER, taskState } from './task-state';
import { unitsTouched } from './units-touched';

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

/** The list's pasture moves and the one animal's filter, after the animals' own tasks. */
function withPastureMoves(state: AppState, date: string, one: string | undefined, tasks: CareTask[]): CareTask[] {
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

function oneAnimalTasks(state: AppState, date: string, uid: string): CareTask[] {
  const unit = state.units.get(uid);
  const keep: KeepTask = { dates: () => true, key: (key) => !state.done.has(key) };
  return withPastureMoves(state, date, uid, unit ? scheduleOf(state, unit, date, keep) : []);
}

/** The farm list with each animal's tasks kept apart, so an append works out again only the animals it touches. */
interface FarmList {
  date: string;
  includeLater: boolean;
  length: number;
  byUnit: Map<string, readonly CareTask[]>;
  tasks: readonly CareTask[];
}

function farmList(state: AppState, date: string, includeLater: boolean, kept: FarmList | undefined): FarmList {
  const keep = farmListKeeps(state, date, includeLater);
  const byUnit = kept?.byUnit ?? new Map<string, readonly CareTask[]>();
  const tasks: CareTask[] = [];
  for (const unit of state.units.values()) {
    let own = byUnit.get(unit.uid);
    if (!own) byUnit.set(unit.uid, (own = scheduleOf(state, unit, date, keep)));
    for (const task of own) tasks.push(task);
  }
  return { date, includeLater, length: state.log.length, byUnit, tasks: withPastureMoves(state, date, undefined, tasks) };
}

const lastAnswers = new WeakMap<AppState, { length: number; ask: string; tasks: readonly CareTask[] }>();
/** Per state: the farm list of the last date asked, with and without the later tasks. */
const farmLists = new WeakMap<AppState, FarmList[]>();

/** The farm's reminders as of the date (or one animal's); kept per state, log length, date and options. */
export function farmTasks(state: AppState, date: string, options: FarmTaskOptions = {}): readonly CareTask[] {
  if (options.uid !== undefined) {
    const ask = `${date}|${options.uid}`;
    const kept = lastAnswers.get(state);
    if (kept && kept.length === state.log.length && kept.ask === ask) return kept.tasks;
    const tasks = oneAnimalTasks(state, date, options.uid);
    lastAnswers.set(state, { length: state.log.length, ask, tasks });
    return tasks;
  }
  const includeLater = options.includeLater === true;
  let lists = farmLists.get(state);
  if (!lists) farmLists.set(state, (lists = []));
  const at = lists.findIndex((l) => l.includeLater === includeLater);
  const kept = at < 0 ? undefined : lists[at]!;
  if (kept && kept.date === date && kept.length === state.log.length) return kept.tasks;
  let reuse: FarmList | undefined;
  if (kept && kept.date === date && kept.length < state.log.length) {
    const touched = unitsTouched(state, state.log.slice(kept.length));
    if (touched) {
      for (const uid of touched) kept.byUnit.delete(uid);
      reuse = kept;
    }
  }
  const list = farmList(state, date, includeLater, reuse);
  if (at < 0) lists.push(list);
  else lists[at] = list;
  return list.tasks;
}

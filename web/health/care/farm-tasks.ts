// The farm's reminder list: every animal's open tasks plus the planned pasture moves, by urgency.
import type { AppState } from '../../core/state/app-state';
import { addDays } from '../../core/dates';
import { perState } from '../../core/state/per-state';
import type { CareTask } from './care-task';
import { LATE_DROP_DAYS, SOON_DAYS } from './care-words';
import { scheduleOf } from './care-schedule';
import type { KeepTask } from './milestone-item';
import { pastureMoveTasks, type PastureTask } from './pasture-moves';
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
function withPastureMoves(
  state: AppState, date: string, one: string | undefined, tasks: CareTask[], moves: readonly PastureTask[] = pastureMoveTasks(state, date),
): CareTask[] {
  for (const { task, uids } of moves) {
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

/** The farm list of one date with each animal's tasks kept apart, so an append works out again only the animals it touches. */
interface FarmList {
  byUnit: Map<string, readonly CareTask[]>;
  /** The planned move-outs due by the date, done or not; null while an append may have changed them. */
  moves: readonly PastureTask[] | null;
  /** The whole list in order; null while an append has made it stale. */
  tasks: readonly CareTask[] | null;
}

function farmList(state: AppState, date: string, includeLater: boolean, list: FarmList): readonly CareTask[] {
  const keep = farmListKeeps(state, date, includeLater);
  const tasks: CareTask[] = [];
  for (const unit of state.units.values()) {
    let own = list.byUnit.get(unit.uid);
    if (!own) list.byUnit.set(unit.uid, (own = scheduleOf(state, unit, date, keep)));
    for (const task of own) tasks.push(task);
  }
  return withPastureMoves(state, date, undefined, tasks, (list.moves ??= pastureMoveTasks(state, date)));
}

/**
 * Of the kinds that touch one animal's reminders, those that can change a planned move-out too: an
 * animal's name is in its title, and the first animal there is whose task it is.
 */
const MOVE_CHANGING_KINDS: ReadonlySet<string> = new Set(['unit.add', 'unit.edit', 'unit.status']);

/** The dates (with and without the later tasks) whose lists a state keeps: today's and the coming week's, and some room. */
const KEPT_LISTS = 16;

/**
 * Per state: the farm lists asked for, by date and options, the latest asked last. An append that
 * no reminder reads keeps every list as it is; one that names animals drops only their tasks from
 * every list (and the planned move-outs, when it may change an animal's name or presence); one that
 * may reach further drops them all.
 */
const farmLists = perState((): Map<string, FarmList> => new Map(), {
  extend: (lists, state, added) => {
    const touched = unitsTouched(state, added);
    if (!touched) return false;
    if (touched.size === 0) return true;
    const movesChange = added.some((ev) => MOVE_CHANGING_KINDS.has(ev.kind));
    for (const list of lists.values()) {
      for (const uid of touched) list.byUnit.delete(uid);
      list.tasks = null;
      if (movesChange) list.moves = null;
    }
    return true;
  },
});

const lastAnswers = new WeakMap<AppState, { length: number; ask: string; tasks: readonly CareTask[] }>();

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
  const lists = farmLists(state);
  const ask = `${date}|${includeLater ? 'later' : 'soon'}`;
  let list = lists.get(ask);
  if (list) lists.delete(ask);
  else list = { byUnit: new Map(), moves: null, tasks: null };
  lists.set(ask, list);
  if (lists.size > KEPT_LISTS) lists.delete(lists.keys().next().value!);
  return (list.tasks ??= farmList(state, date, includeLater, list));
}

const lateOrDueCounts = new WeakMap<readonly CareTask[], number>();

/** How many of the farm's reminders are late or due on the date; counted once for each form of the list. */
export function lateOrDueCount(state: AppState, date: string): number {
  const tasks = farmTasks(state, date);
  let n = lateOrDueCounts.get(tasks);
  if (n === undefined) {
    n = 0;
    for (const task of tasks) {
      const s = taskState(task, date);
      if (s === 'late' || s === 'due') n += 1;
    }
    lateOrDueCounts.set(tasks, n);
  }
  return n;
}

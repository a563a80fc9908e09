// The home screen's lanes: one per person with chores of the day (youths first), then anyone's.
import type { AppState } from '../../core/state/app-state';
import { choreStats, type ChoreDue, type ChoreStats } from '../../core/queries/chore-schedule';
import { ANYONE_COLOR } from './tables';

export interface Lane {
  pid: string | null;
  name: string;
  color: string;
  items: ChoreDue[];
  todo: ChoreDue[];
  done: ChoreDue[];
  /** The items dated the day itself. */
  today: ChoreDue[];
  doneToday: ChoreDue[];
  /** How the lane's own chores went over the 7 days before. */
  week: ChoreStats;
}

function laneOf(state: AppState, pid: string | null, name: string, color: string, items: ChoreDue[], date: string): Lane {
  const today = items.filter((i) => i.date === date);
  return {
    pid, name, color, items,
    todo: items.filter((i) => !i.done),
    done: items.filter((i) => i.done),
    today,
    doneToday: today.filter((i) => i.done),
    week: choreStats(state, pid, date, 7, true),
  };
}

export function choreLanes(state: AppState, items: readonly ChoreDue[], date: string): Lane[] {
  const people = [...state.people.values()].filter((p) => p.active);
  const ordered = [...people.filter((p) => p.role === 'youth'), ...people.filter((p) => p.role !== 'youth')];
  const lanes: Lane[] = [];
  for (const p of ordered) {
    const own = items.filter((i) => i.chore.assign.includes(p.pid));
    if (own.length > 0) lanes.push(laneOf(state, p.pid, p.name, p.color || ANYONE_COLOR, own, date));
  }
  const anyone = items.filter((i) => i.chore.assign.length === 0);
  if (anyone.length > 0 || lanes.length === 0) lanes.push(laneOf(state, null, 'Anyone', ANYONE_COLOR, anyone, date));
  return lanes;
}

/** The whole percent done on time, or null when nothing was due. */
export function onTimeShare(stats: ChoreStats): number | null {
  const all = stats.done + stats.late + stats.missed;
  return all === 0 ? null : Math.round((stats.done / all) * 100);
}

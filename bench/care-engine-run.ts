// Times the farm's reminder list on farms of growing size: after a change (indexes rebuilt),
// and asked again on the unchanged state.
import { farmTasks } from '../web/health/care';
import type { AppState } from '../web/core/state/app-state';
import { careFarm, TODAY } from './care-engine-workload';

export interface CareFigure {
  animals: number;
  events: number;
  tasks: number;
  firstMs: number;
  /** After a correction (a void): the indexes are built again. */
  rebuildMs: number;
  /** After a done mark dated today: the indexes take it in. */
  doneMs: number;
  /** After another record (a weight): the indexes stand, the list is worked out again. */
  otherMs: number;
  repeatMs: number;
}

const ROUNDS = 9;
export const SIZES: readonly number[] = [1250, 2500, 5000];

/** A record appended in place, as the store does (its effect on the state does not matter here). */
function touch(state: AppState, kind: string, data: Record<string, unknown> = {}): void {
  state.log.push({ id: `touch${state.log.length}`, at: `${TODAY}T12:00:00.000Z`, dev: 'pc1', kind, data });
}

/** The best of the rounds: on a shared machine the others mostly measure the neighbours. */
function least(values: number[]): number {
  return Math.min(...values);
}

export function measureCare(sizes: readonly number[] = SIZES): CareFigure[] {
  return sizes.map((animals) => {
    const state = careFarm(animals);
    let t = performance.now();
    const tasks = farmTasks(state, TODAY).length;
    const firstMs = performance.now() - t;
    const rebuild: number[] = [];
    const done: number[] = [];
    const other: number[] = [];
    const repeat: number[] = [];
    const timed = (into: number[]): void => {
      const start = performance.now();
      farmTasks(state, TODAY);
      into.push(performance.now() - start);
    };
    for (let i = 0; i < ROUNDS; i++) {
      touch(state, 'rec.void', { id: 'none' });
      timed(rebuild);
      touch(state, 'task.done', { key: `gt_hoof|u${i}|base`, date: TODAY });
      timed(done);
      touch(state, 'weight');
      timed(other);
      timed(repeat);
    }
    return { animals, events: state.log.length, tasks, firstMs, rebuildMs: least(rebuild), doneMs: least(done), otherMs: least(other), repeatMs: least(repeat) };
  });
}

export function formatCare(where: string, figures: readonly CareFigure[]): string {
  const rows = figures.map((f, i) => {
    const prev = figures[i - 1];
    const growth = prev
      ? `  x${(f.rebuildMs / prev.rebuildMs).toFixed(2)} / x${(f.doneMs / prev.doneMs).toFixed(2)} / x${(f.otherMs / prev.otherMs).toFixed(2)}` +
        ` for x${(f.animals / prev.animals).toFixed(0)} animals`
      : '';
    return `${String(f.animals).padStart(5)} animals (${f.events} events, ${f.tasks} tasks): first ${f.firstMs.toFixed(1)} ms, ` +
      `after a void ${f.rebuildMs.toFixed(1)} ms, after a done mark ${f.doneMs.toFixed(1)} ms, after a weight ${f.otherMs.toFixed(1)} ms, ` +
      `unchanged ${f.repeatMs.toFixed(3)} ms${growth}`;
  });
  return [`care engine benchmark (${where})`, ...rows].join('\n');
}

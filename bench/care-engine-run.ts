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
  /** After a care record (a done mark): the indexes are built again. */
  careMs: number;
  /** After another record (a weight): the indexes stand, the list is worked out again. */
  otherMs: number;
  repeatMs: number;
}

const ROUNDS = 7;

/** A record appended in place, as the store does (its effect on the state does not matter here). */
function touch(state: AppState, kind: string): void {
  state.log.push({ ...state.log[state.log.length - 1]!, id: `touch${state.log.length}`, kind });
}

function median(values: number[]): number {
  const sorted = [...values].sort((a, b) => a - b);
  return sorted[Math.floor(sorted.length / 2)]!;
}

export function measureCare(sizes: readonly number[] = [1250, 2500, 5000]): CareFigure[] {
  return sizes.map((animals) => {
    const state = careFarm(animals);
    let t = performance.now();
    const tasks = farmTasks(state, TODAY).length;
    const firstMs = performance.now() - t;
    const care: number[] = [];
    const other: number[] = [];
    const repeat: number[] = [];
    const timed = (into: number[]): void => {
      const start = performance.now();
      farmTasks(state, TODAY);
      into.push(performance.now() - start);
    };
    for (let i = 0; i < ROUNDS; i++) {
      touch(state, 'task.done');
      timed(care);
      touch(state, 'weight');
      timed(other);
      timed(repeat);
    }
    return { animals, events: state.log.length, tasks, firstMs, careMs: median(care), otherMs: median(other), repeatMs: median(repeat) };
  });
}

export function formatCare(where: string, figures: readonly CareFigure[]): string {
  const rows = figures.map((f, i) => {
    const prev = figures[i - 1];
    const growth = prev
      ? `  x${(f.careMs / prev.careMs).toFixed(2)} / x${(f.otherMs / prev.otherMs).toFixed(2)} for x${(f.animals / prev.animals).toFixed(0)} animals`
      : '';
    return `${String(f.animals).padStart(5)} animals (${f.events} events, ${f.tasks} tasks): first ${f.firstMs.toFixed(1)} ms, ` +
      `after a care record ${f.careMs.toFixed(1)} ms, after another record ${f.otherMs.toFixed(1)} ms, ` +
      `unchanged ${f.repeatMs.toFixed(3)} ms${growth}`;
  });
  return [`care engine benchmark (${where})`, ...rows].join('\n');
}

// Times the chore index build and the day lists (everyone's and five children's) over 1, 2 and 4 years of check-offs.
import { rebuildState } from '../web/core/log/rebuild-state';
import { buildDoneIndex } from '../web/core/queries/chore-schedule/done-index';
import { choresForDay } from '../web/core/queries/chore-schedule';
import { choreFarm, KIDS, TODAY } from './chores-workload';

export interface ChoreFigure {
  years: number;
  completions: number;
  indexMs: number;
  listsMs: number;
}

const ROUNDS = 5;

/** A full collection before each timed round when the runtime offers one (node --expose-gc). */
function collectGarbage(): void {
  (globalThis as { gc?: () => void }).gc?.();
}

export function measureChores(years: readonly number[] = [1, 2, 4]): ChoreFigure[] {
  return years.map((y) => {
    const events = choreFarm(y);
    let indexMs = Number.POSITIVE_INFINITY;
    let listsMs = Number.POSITIVE_INFINITY;
    let completions = 0;
    let sink = 0;
    const state = rebuildState(events);
    completions = state.choreDone.size;
    for (let round = 0; round < ROUNDS; round += 1) {
      collectGarbage();
      const t = performance.now();
      sink += buildDoneIndex(state).byChore.size;
      indexMs = Math.min(indexMs, performance.now() - t);
    }
    // The lists read the index the first list built; they should not grow with the years.
    for (let round = 0; round < ROUNDS; round += 1) {
      const t = performance.now();
      sink += choresForDay(state, TODAY).length;
      for (const person of KIDS) sink += choresForDay(state, TODAY, { person }).length;
      listsMs = Math.min(listsMs, performance.now() - t);
    }
    if (sink === 0) throw new Error('no chores');
    return { years: y, completions, indexMs, listsMs };
  });
}

export function formatChoreFigures(where: string, figures: readonly ChoreFigure[]): string {
  const rows = figures.map((f, i) => {
    const prev = figures[i - 1];
    const growth = prev ? `  index x${(f.indexMs / prev.indexMs).toFixed(2)}, lists x${(f.listsMs / prev.listsMs).toFixed(2)} for x${(f.years / prev.years).toFixed(0)} years` : '';
    return `${f.years} year(s), ${String(f.completions).padStart(7)} check-offs: index ${f.indexMs.toFixed(1)} ms, ` +
      `everyone's list + 5 children's ${f.listsMs.toFixed(1)} ms${growth}`;
  });
  return [`chores benchmark (${where})`, ...rows].join('\n');
}

// Times one home screen draw's data on the 200-chore farm over 1, 2 and 4 years of check-offs:
// the items with today's late check-offs, the lanes, the day parts and the still-to-do list.
// The per-state indexes are built before the timed rounds, as the page finds them after the
// first draw; a draw must not grow with the years.
import { rebuildState } from '../web/core/log/rebuild-state';
import { dayParts } from '../web/chores/home/day-parts';
import { homeItems } from '../web/chores/home/items';
import { choreLanes } from '../web/chores/home/lanes';
import { stillToDo } from '../web/chores/home/still-to-do';
import { choreFarm, TODAY } from './chores-workload';

const ROUNDS = 5;

export interface HomeFigure {
  years: number;
  completions: number;
  firstMs: number;
  drawMs: number;
}

function drawData(state: ReturnType<typeof rebuildState>): number {
  const items = homeItems(state, TODAY);
  const lanes = choreLanes(state, items, TODAY);
  const glance = dayParts(state, items, TODAY);
  const left = stillToDo(state, items, TODAY, null);
  return items.length + lanes.length + glance.ofN + left.groups.length;
}

export function measureHome(years: readonly number[] = [1, 2, 4]): HomeFigure[] {
  return years.map((y) => {
    const state = rebuildState(choreFarm(y));
    let sink = 0;
    const t0 = performance.now();
    sink += drawData(state);
    const firstMs = performance.now() - t0;
    let drawMs = Number.POSITIVE_INFINITY;
    for (let round = 0; round < ROUNDS; round += 1) {
      const t = performance.now();
      sink += drawData(state);
      drawMs = Math.min(drawMs, performance.now() - t);
    }
    if (sink === 0) throw new Error('no chores');
    return { years: y, completions: state.choreDone.size, firstMs, drawMs };
  });
}

export function formatHomeFigures(where: string, figures: readonly HomeFigure[]): string {
  const rows = figures.map((f, i) => {
    const prev = figures[i - 1];
    const growth = prev ? `  draw x${(f.drawMs / prev.drawMs).toFixed(2)} for x${(f.years / prev.years).toFixed(0)} years` : '';
    return `${f.years} year(s), ${String(f.completions).padStart(7)} check-offs: first draw (indexes built) ${f.firstMs.toFixed(1)} ms, ` +
      `later draws ${f.drawMs.toFixed(1)} ms${growth}`;
  });
  return [`home screen benchmark (${where})`, ...rows].join('\n');
}

// Times last week's report card and the Chores page's "Last 7 days" over 1, 2 and 4 years of check-offs;
// both read the completion index once built, so neither should grow with the years.
import { addDays } from '../web/core/dates';
import { rebuildState } from '../web/core/log/rebuild-state';
import { choreStats } from '../web/core/queries/chore-schedule';
import { doneIndex } from '../web/core/queries/chore-schedule/done-index';
import { weekReport } from '../web/chores/report/week-report';
import { weekStart } from '../web/shared/calendar/seasons-weeks';
import { choreFarm, KIDS, TODAY } from './chores-workload';

export interface ReportFigure {
  years: number;
  completions: number;
  reportMs: number;
  lastSevenMs: number;
}

const ROUNDS = 7;

export function measureReports(years: readonly number[] = [1, 2, 4]): ReportFigure[] {
  const lastMonday = addDays(weekStart(TODAY), -7);
  return years.map((y) => {
    const state = rebuildState(choreFarm(y));
    doneIndex(state);
    let reportMs = Number.POSITIVE_INFINITY;
    let lastSevenMs = Number.POSITIVE_INFINITY;
    let sink = 0;
    for (let round = 0; round < ROUNDS; round += 1) {
      let t = performance.now();
      sink += weekReport(state, lastMonday, TODAY).people.length;
      reportMs = Math.min(reportMs, performance.now() - t);
      t = performance.now();
      for (const pid of KIDS) sink += choreStats(state, pid, TODAY, 7).done;
      lastSevenMs = Math.min(lastSevenMs, performance.now() - t);
    }
    if (sink === 0) throw new Error('no report');
    return { years: y, completions: state.choreDone.size, reportMs, lastSevenMs };
  });
}

export function formatReportFigures(figures: readonly ReportFigure[]): string {
  return figures.map((f, i) => {
    const prev = figures[i - 1];
    const growth = prev ? `  report x${(f.reportMs / prev.reportMs).toFixed(2)}, last 7 days x${(f.lastSevenMs / prev.lastSevenMs).toFixed(2)} for x${(f.years / prev.years).toFixed(0)} years` : '';
    return `${f.years} year(s), ${String(f.completions).padStart(7)} check-offs: last week's report card ${f.reportMs.toFixed(2)} ms, ` +
      `"Last 7 days" of 5 children ${f.lastSevenMs.toFixed(2)} ms${growth}`;
  }).join('\n');
}

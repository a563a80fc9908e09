// The milk card of a milking animal: this week, the last 30 days, a day milked and the latest days.
import { daysBetween } from '../../../core/dates';
import { esc } from '../../../core/kit';
import type { AppState } from '../../../core/state/app-state';
import type { Unit } from '../../../core/state/unit-types';
import { weekStart } from '../../../shared/calendar/seasons-weeks';
import { milkByDay, nthLatestDate } from '../by-day';
import { milkAmountText } from '../milk';
import { lastMilkUnit } from '../../../core/queries/chore-counts/milk';
import { productionIndex } from '../production-index';
import { dayTable } from './day-table';

export function milkCard(state: AppState, unit: Unit, today: string): string {
  const records = productionIndex(state).milkOf(unit.uid);
  if (records.length === 0) return '';
  const unitNow = lastMilkUnit(state);
  const shown = (lb: number): string => milkAmountText(lb, unitNow);
  const monday = weekStart(today);
  let week = 0;
  let month = 0;
  const dates = new Set<string>();
  for (let i = records.length - 1; i >= 0; i -= 1) {
    const r = records[i]!;
    if (r.date > today) continue;
    const ago = daysBetween(r.date, today);
    if (r.date >= monday) week += r.lb;
    if (ago >= 30) {
      if (r.date < monday) break;
      continue;
    }
    month += r.lb;
    dates.add(r.date);
  }
  let line = `${shown(week) || '0'} ${unitNow} this week (Mon-Sun) · ${shown(month) || '0'} ${unitNow} last 30 days`;
  if (dates.size > 0) line += ` · about ${shown(month / dates.size) || '0'} ${unitNow} a day milked`;
  const from = nthLatestDate(records, 7) ?? today;
  const rows = milkByDay(state, from, '9999-12-31', unit.uid).reverse().map((d) => ({
    date: d.date, am: shown(d.am), pm: shown(d.pm), other: shown(d.other), total: shown(d.lb),
  }));
  return `<section class="card milkcard"><h3>${esc(`🥛 Milk (${unitNow})`)}</h3><p>${esc(line)}</p>${dayTable(rows, today)}` +
    '<p class="muted">Milking chores (with her picked) add here too. All of it is on the Production page.</p></section>';
}

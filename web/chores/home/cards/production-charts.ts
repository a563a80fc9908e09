// The home screen's eggs and milk charts of this week.
import { esc } from '../../../core/kit/escape';
import { notRemoved } from '../../../core/queries/units';
import type { AppState } from '../../../core/state/app-state';
import { eggsOnDay, lastMilkUnit, milkFromLb, milkOnDay, milkText } from '../../../core/queries/chore-counts';
import { barTitle, weekBarsSvg, weekDays } from './week-bars';

export function hasEggs(state: AppState): boolean {
  if (state.eggs.length > 0) return true;
  for (const unit of state.units.values()) if (unit.species === 'poultry' && notRemoved(unit)) return true;
  return false;
}

const oneDecimal = (n: number): number => Math.round(n * 10) / 10;

export function eggsChart(state: AppState, today: string): string {
  if (!hasEggs(state)) return '';
  const days = weekDays(today, (d) => eggsOnDay(state, d).total);
  const best = Math.max(6, ...days.map((d) => d.value));
  const bars = days.map((d) => ({ ...d, label: d.value ? String(d.value) : '', title: barTitle(d.date, today, String(d.value)) }));
  const day = eggsOnDay(state, today);
  const sum = days.reduce((a, d) => a + d.value, 0);
  const parts = day.am || day.pm ? ` (Morning ${day.am} + Evening ${day.pm})` : '';
  return `<div class="card hchart"><h3>🥚 Eggs <a class="small" href="#/production">Production</a></h3>` +
    weekBarsSvg(bars, best, today, 76) +
    `<p class="muted">${esc(`Today ${day.total}${parts} · This week (Mon-Sun) ${sum} · ${oneDecimal(sum / 12)} dozen`)}</p></div>`;
}

export function milkChart(state: AppState, today: string): string {
  if (state.milk.length === 0) return '';
  const unit = lastMilkUnit(state);
  const days = weekDays(today, (d) => milkOnDay(state, d).lb);
  const best = Math.max(1, ...days.map((d) => d.value));
  const shown = (lb: number): number => oneDecimal(milkFromLb(lb, unit));
  const bars = days.map((d) => ({ ...d, label: d.value ? String(shown(d.value)) : '', title: barTitle(d.date, today, `${shown(d.value)} ${unit}`) }));
  const day = milkOnDay(state, today);
  const weekLb = days.reduce((a, d) => a + d.value, 0);
  const parts = day.am || day.pm ? ` (Morning ${milkText(state, day.am)} + Evening ${milkText(state, day.pm)})` : '';
  const other = unit === 'lb' ? ` (≈${oneDecimal(weekLb / 8.6)} gal)` : ` (≈${Math.round(weekLb)} lb)`;
  return `<div class="card hchart"><h3>🥛 Milk</h3>` + weekBarsSvg(bars, best, today, 75) +
    `<p class="muted">${esc(`Today ${milkText(state, day.lb)}${parts} · This week (Mon-Sun) ${milkText(state, weekLb)}${other}`)}</p></div>`;
}

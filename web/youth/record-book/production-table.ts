// The milk and eggs of the chosen animals in a record book's period.
import { esc } from '../../core/kit/escape';
import { lastMilkUnit, milkFromLb } from '../../core/queries/chore-counts/milk';
import { unitName } from '../../core/queries/units';
import type { AppState } from '../../core/state/app-state';
import type { Unit } from '../../core/state/unit-types';
import { table } from './book-tables';

const oneDecimal = (n: number): string => String(Math.round(n * 10) / 10);

export function productionTable(state: AppState, units: readonly Unit[], from: string, to: string): string {
  const unit = lastMilkUnit(state);
  const milkText = (lb: number): string => `${oneDecimal(milkFromLb(lb, unit))} ${unit}` + (unit === 'lb' ? '' : ` (${Math.round(lb)} lb)`);
  const rows: string[][] = [];
  for (const u of units) {
    let lb = 0;
    const days = new Set<string>();
    for (const m of state.milk) {
      if (m.uid !== u.uid || m.date < from || m.date > to) continue;
      lb += Number.isFinite(m.lb) ? m.lb : 0;
      days.add(m.date);
    }
    let eggs = 0;
    for (const e of state.eggs) if (e.uid === u.uid && e.date >= from && e.date <= to) eggs += Number.isFinite(e.count) ? e.count : 0;
    if (days.size === 0 && eggs === 0) continue;
    rows.push([
      unitName(u), days.size ? milkText(lb) : '', days.size ? String(days.size) : '', days.size ? milkText(lb / days.size) : '',
      eggs ? String(eggs) : '', eggs ? oneDecimal(eggs / 12) : '',
    ]);
  }
  if (rows.length === 0) return '';
  return `<h3>${esc('Production')}</h3>` + table(['Animal', 'Milk', 'Days milked', 'Milk a day', 'Eggs', 'Dozen'], rows);
}

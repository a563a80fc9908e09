// The four money files for the tax preparer, and the folder they go in.
import { csvText } from '../../documents';
import type { AppState } from '../../core/state/app-state';
import { unitName } from '../../core/queries/units';
import { LB_PER_KG } from '../../core/queries/weight-units';
import { centsOf, centsText } from '../../shared/money/cents';
import { moneySummary } from '../money/money-summary';
import type { MoneyViewRow } from '../money/period-money';
import { taxCsv } from '../money/tax-csv';
import { taxLine } from '../money/tax-lines';
import type { AnimalRow } from './animal-rows';
import { ALL_YEARS, chosenYear, PROJECT_PREFIX, type MoneyFilter } from './page-filter';

export const MONEY_EXPORT_TITLE = 'Export money';
export const MONEY_EXPORT_NOTE =
  'Open "money-lines (Taxes).csv" in Excel or Google Sheets - each line has its usual Schedule F line. Give it to your tax preparer; Barnlow isn\'t tax advice.';

const cents = (v: unknown): number => centsOf(v) ?? 0;
const money = (v: unknown): string => centsText(cents(v));

/** "Money <year>" ("all years"), then nothing for the farm, " everyone", " <person>" or " <person> - <project>". */
export function moneyExportFolder(state: AppState, filter: MoneyFilter, today: string): string {
  const year = chosenYear(filter, today);
  const base = `Money ${year === ALL_YEARS ? 'all years' : year}`;
  const who = filter.who;
  if (who === 'farm' || who === '') return base;
  if (who === 'all') return `${base} everyone`;
  if (who.startsWith(PROJECT_PREFIX)) {
    const project = state.projects.get(who.slice(PROJECT_PREFIX.length));
    const person = project ? state.people.get(project.pid)?.name ?? '' : '';
    return `${base} ${person} - ${project?.name ?? ''}`.trimEnd();
  }
  return `${base} ${state.people.get(who)?.name ?? ''}`.trimEnd();
}

/** One row per kind and tax line (the left-off line "-" too), sorted by "<kind>|<line>". */
export function scheduleFTotals(state: AppState, rows: readonly MoneyViewRow[]): string[][] {
  const sums = new Map<string, { kind: string; line: string; cents: number }>();
  for (const r of rows) {
    const line = taxLine(state, r.category, r.kind);
    const key = `${r.kind}|${line}`;
    const sum = sums.get(key) ?? { kind: r.kind, line, cents: 0 };
    sum.cents += cents(r.amount);
    sums.set(key, sum);
  }
  const sorted = [...sums].sort(([a], [b]) => (a < b ? -1 : a > b ? 1 : 0));
  return [['type', 'schedule_f_line', 'amount'], ...sorted.map(([, s]) => [s.kind, s.line, centsText(s.cents)])];
}

/** Months, categories, species and the total. */
export function summaryCsv(rows: readonly MoneyViewRow[]): string[][] {
  const s = moneySummary(rows);
  const net = (income: number, expense: number): string => centsText(cents(income) - cents(expense));
  const out = [['section', 'name', 'income', 'expense', 'net']];
  for (const m of s.months) out.push(['month', m.month, money(m.income), money(m.expense), net(m.income, m.expense)]);
  for (const c of s.cats) {
    out.push(c.kind === 'income' ? ['income category', c.category, money(c.amount), '', ''] : ['expense category', c.category, '', money(c.amount), '']);
  }
  for (const sp of s.species) out.push(['species', sp.species || 'farm-wide', money(sp.income), money(sp.expense), net(sp.income, sp.expense)]);
  out.push(['total', '', money(s.income), money(s.expense), net(s.income, s.expense)]);
  return out;
}

/** Every unit of the year with a total or a sale, whatever the page's species and whose. */
export function animalCostsCsv(state: AppState, rows: readonly AnimalRow[]): string[][] {
  const metric = state.farm.units === 'metric';
  const out = [[
    'animal_or_group', 'species', 'status', 'head', 'bought', 'feed_estimate', 'vet', 'other', 'total', 'per_head', 'sold_for', 'profit',
    metric ? 'cost_per_kg_gain' : 'cost_per_lb_gain',
  ]];
  for (const { unit, costs: c } of rows) {
    if (c.total === 0 && c.sale === 0) continue;
    const perGain = c.costPerKgGain === null ? '' : money(metric ? c.costPerKgGain : c.costPerKgGain / LB_PER_KG);
    out.push([
      unitName(unit), unit.species, unit.status, String(c.head), money(c.purchase), money(c.feed), money(c.vet), money(c.other),
      money(c.total), money(c.perHead), money(c.sale), c.profit === null ? '' : money(c.profit), perGain,
    ]);
  }
  return out;
}

/** The four files of the money export, by file name. */
export function moneyExportFiles(state: AppState, rows: readonly MoneyViewRow[], animals: readonly AnimalRow[]): Record<string, string> {
  return {
    'money-lines (Taxes).csv': csvText(taxCsv(state, rows)),
    'schedule-f-totals.csv': csvText(scheduleFTotals(state, rows)),
    'summary.csv': csvText(summaryCsv(rows)),
    'animal-costs.csv': csvText(animalCostsCsv(state, animals)),
  };
}

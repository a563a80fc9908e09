// The six year-end files, written with the one CSV writer.
import { csvText } from '../../documents';
import type { AppState } from '../../core/state/app-state';
import { centsOf, centsText } from '../../shared/money/cents';
import { LEFT_OFF } from '../money/tax-line-data';
import { taxCsv } from '../money/tax-csv';
import { moneySpeciesLabel } from '../money-page/page-filter';
import type { YearEndSummary } from './year-end-summary';

export const YEAR_END_FILES_NOTE =
  'Records for your tax preparer - not a tax form. The receipt photos stay in Barnlow (Money shows each one); Export everything (Settings) copies all the pictures.';

const money = (v: unknown): string => centsText(centsOf(v) ?? 0);

export function yearEndFolder(year: string): string {
  return `Year-end records ${year}`;
}

export function yearEndFiles(state: AppState, s: YearEndSummary): Record<string, string> {
  return {
    'every entry.csv': csvText(taxCsv(state, s.ls)),
    'totals by your line.csv': csvText([['type', 'your_line', 'amount'], ...s.byLine.map((l) => [l.kind, l.line, money(l.amount)])]),
    'by category.csv': csvText([
      ['type', 'category', 'entries', 'your_line', 'amount'],
      ...s.cats.map((c) => [c.kind, c.category, String(c.n), c.line === LEFT_OFF ? '(left off)' : c.line, money(c.amount)]),
    ]),
    'animals bought and sold.csv': csvText([
      ['date', 'animal', 'what', 'price', 'kept_since'], ...s.moved.map((m) => [m.date, m.name, m.what, money(m.amount), m.since]),
    ]),
    'head count.csv': csvText([
      ['species', 'jan_1', 'born_hatched', 'bought', 'sold_processed', 'died', 'dec_31'],
      ...s.heads.map((h) => [moneySpeciesLabel(h.species), h.start, h.born, h.bought, h.out, h.died, h.end]),
    ]),
    'profit and loss.csv': csvText([['', 'amount'], ['income', money(s.income)], ['expenses', money(s.expense)], ['net', money(s.net)]]),
  };
}

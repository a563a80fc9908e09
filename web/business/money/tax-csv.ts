// The rows of the money files for the farm's preparer, oldest first, amounts from whole cents.
import { unitName } from '../../core/queries/units';
import type { AppState } from '../../core/state/app-state';
import { centsOf, centsText } from '../../shared/money/cents';
import type { MoneyViewRow } from './period-money';
import { LEFT_OFF } from './tax-line-data';
import { taxLine } from './tax-lines';

export const TAX_CSV_HEADER = [
  'date', 'type', 'category', 'your_line', 'amount', 'species', 'animal_or_group', 'for', 'project', 'paid_by', 'quantity',
  'unit', 'note', 'receipt_photo', 'source',
] as const;

/** The header, then one row per given row in reverse order (the given list runs newest first). */
export function taxCsv(state: AppState, rows: readonly MoneyViewRow[]): string[][] {
  const out: string[][] = [[...TAX_CSV_HEADER]];
  for (let i = rows.length - 1; i >= 0; i--) {
    const r = rows[i]!;
    const line = taxLine(state, r.category, r.kind);
    const person = r.pid ? `${state.people.get(r.pid)?.name ?? '?'} (4-H / FFA)` : 'Farm';
    out.push([
      r.date, r.kind, r.category, line === LEFT_OFF ? '(left off)' : line, centsText(centsOf(r.amount) ?? 0), r.species,
      r.uid ? unitName(state.units.get(r.uid)) : '', person, (r.prj && state.projects.get(r.prj)?.name) || '', r.paidBy,
      r.qty === null ? '' : String(r.qty), r.per, r.note, r.photo ? 'yes' : '', r.auto ? 'Feed page' : r.src || 'typed',
    ]);
  }
  return out;
}

// One sheet's rows to its checked list: nothing is written here.
import type { AppState } from '../../core/state/app-state';
import { IMPORT_EXAMPLES, type ImportKind } from './import-columns';
import { normaliseHeader, sheetKind } from './import-words';
import { rowCells, type CheckedRow, type SheetCheck } from './checked-row';
import { checkPeople } from './import-people';
import { checkChores } from './import-chores';
import { checkAnimals } from './import-animals';
import type { NewRecord } from '../../core/log/new-record';

/** Equal to an example row cell for cell, trimmed; cells past the end of a row (readers drop empty ones) read as empty. */
function isExample(row: readonly string[], kind: ImportKind): boolean {
  return IMPORT_EXAMPLES[kind].some((example) => {
    if (row.length > example.length && row.slice(example.length).some((cell) => String(cell ?? '').trim() !== '')) return false;
    return example.every((cell, index) => cell.trim() === String(row[index] ?? '').trim());
  });
}

const CHECKERS = { people: checkPeople, chores: checkChores, animals: checkAnimals } as const;

/** The checked list of a sheet, or null when it has no rows or its kind can't be told. */
export function importRows(
  state: AppState, rows: readonly (readonly string[])[], today: string, newId: () => string, forced?: ImportKind,
): SheetCheck | null {
  const header = rows[0];
  if (!header) return null;
  const kind = forced ?? sheetKind(header);
  if (!kind) return null;
  const keys = header.map(normaliseHeader);
  const kept = rows.slice(1)
    .filter((row) => row.some((cell) => String(cell ?? '').trim() !== '') && !isExample(row, kind)).map((row) => rowCells(keys, row));
  const checked = CHECKERS[kind](state, kept, today, newId);
  const checkedRows: CheckedRow[] = checked.map((one) => one.row);
  const events: NewRecord[] = checked.flatMap((one) => one.records);
  return { sheet: kind, rows: checkedRows, events, good: checkedRows.filter((row) => row.errs.length === 0).length };
}

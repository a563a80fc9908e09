// A file's sheets to checked lists: people first, so that animals and chores can name them.
import type { AppState } from '../../core/state/app-state';
import type { Person } from '../../core/state/types/people';
import type { Sheet } from '../../documents';
import { IMPORT_KINDS, type ImportKind } from './import-columns';
import { importRows } from './import-rows';
import { sheetKind } from './import-words';
import type { SheetCheck } from './checked-row';

const NOT_DATA = ['how to', 'lists'];

function kindOfSheet(sheet: Sheet, kind: ImportKind): boolean {
  const name = sheet.name.toLowerCase();
  if (name.startsWith(kind)) return true;
  const first = sheet.rows[0];
  if (!first || sheetKind(first) !== kind) return false;
  return ![...IMPORT_KINDS.filter((other) => other !== kind), ...NOT_DATA].some((other) => name.startsWith(other));
}

/** Every sheet's check, people then animals then chores; results without rows are dropped. */
export function groupSheets(state: AppState, sheets: readonly Sheet[], today: string, newId: () => string): SheetCheck[] {
  const checkAll = (kind: ImportKind, against: AppState): SheetCheck[] =>
    sheets.filter((sheet) => kindOfSheet(sheet, kind))
      .map((sheet) => importRows(against, sheet.rows, today, newId, kind))
      .filter((result): result is SheetCheck => result !== null && result.rows.length > 0);
  const people = checkAll('people', state);
  const withPeople: AppState = { ...state, people: new Map(state.people) };
  for (const event of people.flatMap((result) => result.events)) {
    const person = { ...event.data, active: true } as unknown as Person;
    withPeople.people.set(person.pid, person);
  }
  return [...people, ...checkAll('animals', withPeople), ...checkAll('chores', withPeople)];
}

// People rows to person records.
import type { AppState } from '../../core/state/app-state';
import { personSet } from '../../core/records/people/persons';
import type { NewRecord } from '../../core/log/new-record';
import { PERSON_COLOURS } from './import-columns';
import { dateCell, leadingWhole, sameName, type CheckedRow, type RowCells } from './checked-row';

const YOUTH_WORDS = /youth|kid|child|member|student/i;

function programOf(cell: string): string {
  const text = cell.toLowerCase();
  if (text.includes('both') || (text.includes('4') && text.includes('ffa'))) return 'both';
  if (text.includes('ffa')) return 'FFA';
  if (text.includes('4')) return '4-H';
  return '';
}

export interface PeopleCheck {
  row: CheckedRow;
  records: NewRecord[];
}

/** Checks people rows in order; names accepted earlier in the file count as taken. */
export function checkPeople(state: AppState, rows: readonly RowCells[], today: string, newId: () => string): PeopleCheck[] {
  const taken = [...state.people.values()].map((person) => person.name);
  let goodSoFar = 0;
  return rows.map((cell, index) => {
    const name = cell('name');
    const errs: string[] = [];
    if (name === '') errs.push('Name is empty.');
    else if (taken.some((other) => sameName(other, name))) errs.push(`${name} is already in People.`);
    const birth = dateCell(cell('born'), 'Birth date', today, errs);
    const row: CheckedRow = { n: index + 2, label: name || '(No name)', errs, warns: [] };
    if (errs.length > 0) return { row, records: [] };
    taken.push(name);
    goodSoFar += 1;
    const colour = PERSON_COLOURS[(state.people.size + goodSoFar) % PERSON_COLOURS.length];
    return {
      row,
      records: [personSet({
        pid: newId(), name, role: YOUTH_WORDS.test(cell('role')) ? 'youth' : 'parent', program: programOf(cell('program')),
        club: cell('clubchapter'), birth: birth || null, grade: leadingWhole(cell('grade')), county: cell('county'),
        state: cell('state'), color: colour,
      })],
    };
  });
}

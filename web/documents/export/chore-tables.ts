// Chore check-offs and send-backs.
import type { AppState } from '../../core/state/app-state';
import { HEADERS } from './headers';
import type { ExportNames } from './names';
import type { Table } from './table';

export function choresDoneTable(state: AppState, names: ExportNames): Table {
  const rows: Table = [[...HEADERS.choresDone]];
  for (const done of state.choreDone.values()) {
    rows.push([names.chore(done.cid), done.date, done.at, names.person(done.by), names.photo(done.photo), done.note]);
  }
  return rows;
}

export function choresSentBackTable(state: AppState, names: ExportNames): Table {
  const rows: Table = [[...HEADERS.choresSentBack]];
  for (const back of state.choreBacks) {
    rows.push([
      names.chore(back.cid), back.date, back.doneAt || '', names.person(back.to), back.at, names.person(back.by), back.reason,
      back.note || '', back.redoneAt || '', names.photo(back.photo),
    ]);
  }
  return rows;
}

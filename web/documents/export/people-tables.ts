// A family's record-book activities, money rows and youth projects.
import type { AppState } from '../../core/state/app-state';
import type { MoneyRow } from '../../core/state/types/money';
import { twoDecimals } from '../csv/numbers';
import { HEADERS } from './headers';
import { joined, type ExportNames } from './names';
import type { Table } from './table';

export function activityTable(state: AppState, names: ExportNames): Table {
  const rows: Table = [[...HEADERS.activities]];
  for (const a of state.activities.values()) {
    rows.push([names.person(a.pid), a.date, a.hours, a.category, a.text, names.unit(a.uid), a.level, a.code, a.group]);
  }
  return rows;
}

interface ProjectSums {
  income: number;
  expenses: number;
  member: number;
  family: number;
}

/** money.csv and projects.csv, from one pass over the money rows. */
export function moneyAndProjectTables(state: AppState, names: ExportNames): { money: Table; projects: Table } {
  const sums = new Map<string, ProjectSums>();
  const keyed: { key: string; row: MoneyRow }[] = [];
  for (const row of state.money.values()) {
    const project = row.prj ? state.projects.get(row.prj) : undefined;
    const projectName = project?.name ?? '';
    keyed.push({ key: row.pid ? `1${names.person(row.pid)}|${projectName}|${row.date}` : `0|${projectName}|${row.date}`, row });
    if (!row.prj) continue;
    let s = sums.get(row.prj);
    if (!s) sums.set(row.prj, (s = { income: 0, expenses: 0, member: 0, family: 0 }));
    if (row.kind === 'income') s.income += row.amount;
    else if (row.kind === 'expense') {
      s.expenses += row.amount;
      if (row.paidBy === 'member') s.member += row.amount;
      else if (row.paidBy === 'family') s.family += row.amount;
    }
  }
  keyed.sort((a, b) => (a.key < b.key ? -1 : a.key > b.key ? 1 : 0));
  const money: Table = [[...HEADERS.money]];
  for (const { row } of keyed) {
    const project = row.prj ? state.projects.get(row.prj) : undefined;
    const species = row.species || (row.uid ? (state.units.get(row.uid)?.species ?? '') : '');
    money.push([
      row.pid ? names.person(row.pid) : 'Farm', project?.name ?? '', project?.program ?? '', row.paidBy, row.date, row.kind,
      row.category, row.item, twoDecimals(row.amount), names.unit(row.uid), species, row.qty ?? '', row.per, row.note,
      names.photo(row.photo),
    ]);
  }

  const projectRows = [...state.projects.values()].map((p) => ({ key: names.person(p.pid) + p.name, p }));
  projectRows.sort((a, b) => (a.key < b.key ? -1 : a.key > b.key ? 1 : 0));
  const projects: Table = [[...HEADERS.projects]];
  for (const { p } of projectRows) {
    const s = sums.get(p.prj) ?? { income: 0, expenses: 0, member: 0, family: 0 };
    projects.push([
      names.person(p.pid), p.name, p.program, p.species, joined(p.uids.map(names.unit)), p.start ?? '', p.end ?? '',
      p.active ? 'yes' : 'no', twoDecimals(s.income), twoDecimals(s.expenses), twoDecimals(s.income - s.expenses),
      twoDecimals(s.member), twoDecimals(s.family),
    ]);
  }
  return { money, projects };
}

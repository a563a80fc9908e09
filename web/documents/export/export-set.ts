// "Export everything": the 21 CSV files and the record file, built in memory from one state.
import { localToday } from '../../core/dates';
import { eventLine, type LogEvent } from '../../core/log/event';
import type { AppState } from '../../core/state/app-state';
import { service, type PastureTables } from '../../core/shell/service-registry';
import { RECORD_FILE } from '../../core/store/files';
import { csvText } from '../csv/csv-text';
import { birthTable, breedingTable, unitTables, weightTable } from './animal-tables';
import { tasksDoneTable, treatmentTable } from './care-tables';
import { choresDoneTable, choresSentBackTable } from './chore-tables';
import { feedTable } from './feed-table';
import { HEADERS } from './headers';
import { exportNames } from './names';
import { activityTable, moneyAndProjectTables } from './people-tables';
import { datedTable, eggTable, inspectionTable, miteTable } from './production-tables';
import type { Table } from './table';

/** File name -> the file's whole text, in the order the files are written. */
export type ExportFileSet = Record<string, string>;

/** The pasture tables, from the places subsystem when it is there; else their header rows. */
function pastureTables(state: AppState, today: string): PastureTables {
  const built = service('pastureCsv')?.(state, today);
  return built ?? { paddocks: [HEADERS.paddocks], moves: [HEADERS.moves], grass: [HEADERS.grass] };
}

/** A sitter link's secret and PIN open its guide and reports: they stay in the farm's own record file only. */
function withoutSitterKeys(ev: LogEvent): LogEvent {
  if (ev.kind !== 'sitter.link' || !ev.data || typeof ev.data !== 'object') return ev;
  const { secret: _secret, pin: _pin, ...data } = ev.data;
  return { ...ev, data };
}

/** The record log in replay order, one event a line, each ended by a line feed; sitter keys left out. */
function recordFile(state: AppState): string {
  let out = '';
  for (const ev of state.log) out += eventLine(withoutSitterKeys(ev)) + '\n';
  return out;
}

export function exportFileSet(
  state: AppState,
  toDisplayWeight: (kg: number) => number,
  unitWord: string,
  today: string = localToday(),
): ExportFileSet {
  const names = exportNames(state);
  const pasture = pastureTables(state, today);
  const { money, projects } = moneyAndProjectTables(state, names);
  const { animals, health, notes } = unitTables(state, names);
  const tables: [string, readonly (readonly unknown[])[]][] = [
    ['pasture-paddocks.csv', pasture.paddocks],
    ['pasture-moves.csv', pasture.moves],
    ['pasture-grass-checks.csv', pasture.grass],
    ['chores-done.csv', choresDoneTable(state, names)],
    ['chores-sent-back.csv', choresSentBackTable(state, names)],
    ['activity-log.csv', activityTable(state, names)],
    ['money.csv', money],
    ['projects.csv', projects],
    ['feed.csv', feedTable(state)],
    ['health.csv', health],
    ['treatments.csv', treatmentTable(state, names)],
    ['eggs-collected.csv', eggTable(state, names)],
    ['hive-inspections.csv', inspectionTable(state, names)],
    ['mite-checks.csv', miteTable(state, names)],
    ['events.csv', datedTable(state, names)],
    ['animals.csv', animals],
    ['breedings.csv', breedingTable(state, names)],
    ['births.csv', birthTable(state, names)],
    ['weights.csv', weightTable(state, names, toDisplayWeight, unitWord)],
    ['tasks-done.csv', tasksDoneTable(state)],
    ['notes.csv', notes],
  ];
  const files: ExportFileSet = {};
  for (const [name, table] of tables) files[name] = csvText(table);
  files[RECORD_FILE] = recordFile(state);
  return files;
}

/** "Barnlow export <YYYY-MM-DD>". */
export function exportFolderName(date: string): string {
  return `Barnlow export ${date}`;
}

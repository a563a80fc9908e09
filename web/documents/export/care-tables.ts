// Treatments and ticked care tasks.
import type { AppState } from '../../core/state/app-state';
import { isRecord } from '../../core/state/event-data';
import { cellText } from '../csv/csv-text';
import { HEADERS } from './headers';
import { joined, type ExportNames } from './names';
import type { Table } from './table';

/** "<supers part>; <days> d in; wait <wait_after> d", or "" without a hive rule. */
export function honeyRule(honey: unknown): string {
  if (!isRecord(honey)) return '';
  const supers = honey.supers === true ? 'supers on OK' : 'supers off';
  return `${supers}; ${cellText(honey.days)} d in; wait ${cellText(honey.wait_after)} d`;
}

export function treatmentTable(state: AppState, names: ExportNames): Table {
  const rows: Table = [[...HEADERS.treatments]];
  for (const t of state.treatments) {
    rows.push([
      t.date, joined(t.uids.map(names.unit)), t.product, t.active, t.reason, t.dose, t.route, t.meat_days, t.milk_hours,
      t.egg_days, honeyRule(t.honey), t.extraLabel ? 'yes' : '', t.vet, t.overrideReason, t.note,
    ]);
  }
  return rows;
}

export function tasksDoneTable(state: AppState): Table {
  const rows: Table = [[...HEADERS.tasks]];
  for (const d of state.done.values()) rows.push([d.key, d.date, d.due, d.note]);
  return rows;
}

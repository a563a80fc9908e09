// Egg collections, hive inspections, mite checks and typed dated records.
import type { AppState } from '../../core/state/app-state';
import { HEADERS } from './headers';
import { keyValues, type ExportNames } from './names';
import type { Table } from './table';

export function eggTable(state: AppState, names: ExportNames): Table {
  const rows: Table = [[...HEADERS.eggs]];
  for (const e of state.eggs) rows.push([names.unit(e.uid), e.date, e.count, e.broken]);
  return rows;
}

export function inspectionTable(state: AppState, names: ExportNames): Table {
  const rows: Table = [[...HEADERS.inspections]];
  for (const i of state.inspections) {
    const d = i.d;
    rows.push([names.unit(i.uid), i.date, d.queen, d.eggs, d.brood, d.temper, d.frames, d.honey, d.qcells, d.note]);
  }
  return rows;
}

export function miteTable(state: AppState, names: ExportNames): Table {
  const rows: Table = [[...HEADERS.mites]];
  for (const m of state.mites) rows.push([names.unit(m.uid), m.date, m.method, m.sampled, m.mites, m.per100]);
  return rows;
}

export function datedTable(state: AppState, names: ExportNames): Table {
  const rows: Table = [[...HEADERS.events]];
  for (const r of state.dated) rows.push([names.unit(r.uid), r.date, r.type, keyValues(r.d, true)]);
  return rows;
}

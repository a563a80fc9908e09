// One spreadsheet row as the check shows it, and the cell reading shared by every sheet kind.
import type { NewRecord } from '../../core/log/new-record';
import { readSheetDate } from '../../documents';
import type { ImportKind } from './import-columns';

export interface CheckedRow {
  /** The row's line in the sheet: its position among the rows kept, plus 2. */
  n: number;
  label: string;
  errs: string[];
  warns: string[];
}

export interface SheetCheck {
  sheet: ImportKind;
  rows: CheckedRow[];
  /** The records of the rows without errors, in row order. */
  events: NewRecord[];
  good: number;
}

/** One row's cells by header key, trimmed; a missing column reads as empty. */
export type RowCells = (key: string) => string;

export function rowCells(keys: readonly string[], row: readonly string[]): RowCells {
  const at = new Map<string, number>();
  keys.forEach((key, index) => {
    if (!at.has(key)) at.set(key, index);
  });
  return (key) => {
    const index = at.get(key);
    return index === undefined ? '' : String(row[index] ?? '').trim();
  };
}

/** A date cell: "YYYY-MM-DD", "" when empty; a cell that is no date adds an error and reads as empty. */
export function dateCell(text: string, label: string, today: string, errs: string[]): string {
  const date = readSheetDate(text, today);
  if (date === null) {
    errs.push(`${label}: "${text}" isn't a date (Use 03/14/2024).`);
    return '';
  }
  return date;
}

/** The whole number at the start of a cell, or null. */
export function leadingWhole(text: string): number | null {
  const match = /^-?\d+/.exec(text);
  return match ? Number(match[0]) : null;
}

export function sameName(a: string, b: string): boolean {
  return a.trim().toLowerCase() === b.trim().toLowerCase();
}

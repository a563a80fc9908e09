// The one CSV writer of every file the pages save, and its sister for Barnlow's own sheets.

/** A cell: text, a number, true/false, or empty (null or absent). */
export type CsvValue = string | number | boolean | null | undefined;
export type CsvRow = readonly CsvValue[];

const ROW_END = '\r\n';

/** A value as a cell's text: empty for null or absent, else the value written out. */
export function cellText(value: unknown): string {
  return value === null || value === undefined ? '' : String(value);
}

function quoted(text: string): string {
  return `"${text.replaceAll('"', '""')}"`;
}

/** One cell, between double quotes (inner ones doubled) when it holds a quote, comma, CR or LF. */
export function csvCell(value: unknown): string {
  const text = cellText(value);
  return /[",\r\n]/.test(text) ? quoted(text) : text;
}

const FORMULA_START = /^[=+\-@\t\r]/;
const PLAIN_NUMBER = /^[+-]?(?:\d+(?:\.\d*)?|\.\d+)$/;

/**
 * A text that a spreadsheet would run as a formula gets a leading "'", so it opens as the
 * text it is; numbers, texts that are plain decimal numbers ("-12.50") and a lone "-" (a
 * left-off line, an empty value) are left alone.
 */
function inertCell(value: unknown): unknown {
  if (typeof value !== 'string' || !FORMULA_START.test(value) || PLAIN_NUMBER.test(value) || value === '-') return value;
  return `'${value}`;
}

/** A file for spreadsheets: cells joined by ",", every row ended by CR LF. */
export function csvText(rows: readonly (readonly unknown[])[]): string {
  if (rows.length === 0) return ROW_END;
  let out = '';
  for (const row of rows) out += row.map((v) => csvCell(inertCell(v))).join(',') + ROW_END;
  return out;
}

/** Barnlow's own sheets, read back by its importers: a cell is quoted only for a quote, comma or LF. */
export function csvFromRows(rows: readonly (readonly unknown[])[]): string {
  let out = '';
  for (const row of rows) {
    out += row.map((v) => {
      const text = cellText(v);
      return /[",\n]/.test(text) ? quoted(text) : text;
    }).join(',') + ROW_END;
  }
  return out;
}

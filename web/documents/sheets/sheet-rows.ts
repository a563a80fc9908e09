// An .xlsx workbook to its sheets of text rows. Each part is streamed through an XML parser as
// it is unpacked, and every row, cell and character kept is counted against the read's limits.
// Elements are matched by local name, whatever prefix the saving program gave them.
import { hasContent } from './delimited';
import { NOT_XLSX, READ_CANCELLED, SheetLimitError } from './limits';
import { ReadBudget } from './read-budget';
import { parseXmlPart } from './xml-part';
import { UnpackedSize, zipParts, type ZipPart } from './zip-entries';

export interface Sheet {
  name: string;
  rows: string[][];
}

/** The template's own sheets of instructions and drop-down lists. */
const SKIPPED_SHEETS: ReadonlySet<string> = new Set(['lists', 'how to']);
/** Columns A to XFD, the most a worksheet has. */
const MAX_COLUMNS = 16_384;

/** The column index of a reference such as "C7"; null without letters. */
function columnOf(ref: string): number | null {
  let n = 0;
  let letters = 0;
  for (const ch of ref.toUpperCase()) {
    if (ch < 'A' || ch > 'Z') break;
    n = n * 26 + (ch.charCodeAt(0) - 64);
    letters++;
    if (n > MAX_COLUMNS) throw new Error('column out of range');
  }
  return letters === 0 ? null : n - 1;
}

function targetPart(target: string): string {
  return 'xl/' + target.replace(/^\//, '').replace(/^xl\//, '');
}

/** The relationship id of a `sheet` element: `r:id`, or `id` under whatever prefix the file gave it. */
function relationshipId(attributes: Record<string, string>): string {
  if (attributes['r:id'] !== undefined) return attributes['r:id'];
  for (const [name, value] of Object.entries(attributes)) if (name.endsWith(':id')) return value;
  return '';
}

async function sharedStrings(part: ZipPart | undefined, size: UnpackedSize, budget: ReadBudget): Promise<string[]> {
  const list: string[] = [];
  if (!part) return list;
  let inItem = false;
  let inText = 0;
  let text = '';
  await parseXmlPart(part, size, budget, {
    open: (name) => {
      if (name === 'si') {
        inItem = true;
        text = '';
      } else if (name === 't' && inItem) inText++;
    },
    close: (name) => {
      if (name === 't' && inText > 0) inText--;
      else if (name === 'si' && inItem) {
        budget.strings(1);
        list.push(text);
        inItem = false;
      }
    },
    text: (t) => {
      if (inText === 0) return;
      budget.chars(t.length);
      text += t;
    },
  });
  return list;
}

async function relationships(part: ZipPart, size: UnpackedSize, budget: ReadBudget): Promise<Map<string, string>> {
  const targets = new Map<string, string>();
  await parseXmlPart(part, size, budget, {
    open: (name, attributes) => {
      if (name !== 'Relationship') return;
      budget.strings(1);
      targets.set(attributes['Id'] ?? '', targetPart(attributes['Target'] ?? ''));
    },
  });
  return targets;
}

async function sheetList(part: ZipPart, size: UnpackedSize, budget: ReadBudget): Promise<{ name: string; id: string }[]> {
  const sheets: { name: string; id: string }[] = [];
  await parseXmlPart(part, size, budget, {
    open: (name, attributes) => {
      if (name !== 'sheet') return;
      budget.strings(1);
      sheets.push({ name: attributes['name'] ?? '', id: relationshipId(attributes) });
    },
  });
  return sheets;
}

/** One cell being read: where it goes, its type and its text so far. */
interface OpenCell {
  col: number;
  type: string | undefined;
  v: string;
  inline: string;
}

function cellValue(cell: OpenCell, shared: readonly string[]): string {
  switch (cell.type) {
    case 's': return cell.v === '' ? '' : (shared[Number(cell.v)] ?? '');
    case 'inlineStr': return cell.inline;
    case 'b': return cell.v === '1' ? 'Yes' : 'No';
    default: return cell.v;
  }
}

async function sheetOf(part: ZipPart, size: UnpackedSize, budget: ReadBudget, shared: readonly string[]): Promise<string[][]> {
  const rows: string[][] = [];
  let row: string[] | null = null;
  /** Where a cell without a reference goes: after the cell before it, filled or not. */
  let next = 0;
  let cell: OpenCell | null = null;
  let inValue = false;
  let inText = 0;
  /** Puts a filled cell in its row; the empty places before it are counted before they are made. */
  const place = (value: string): void => {
    if (!row || !cell || value === '') return;
    if (cell.col >= row.length) {
      budget.cellPlaces(cell.col + 1 - row.length);
      while (row.length < cell.col) row.push('');
    }
    row[cell.col] = value;
  };
  await parseXmlPart(part, size, budget, {
    open: (name, attributes) => {
      if (name === 'row') {
        row = [];
        next = 0;
      } else if (name === 'c' && row) {
        const ref = attributes['r'];
        const col = (ref ? columnOf(ref) : null) ?? next;
        next = col + 1;
        cell = { col, type: attributes['t'], v: '', inline: '' };
      } else if (name === 'v' && cell) inValue = true;
      else if (name === 't' && cell) inText++;
    },
    close: (name) => {
      if (name === 'v') inValue = false;
      else if (name === 't' && inText > 0) inText--;
      else if (name === 'c' && cell) {
        place(cellValue(cell, shared));
        cell = null;
      } else if (name === 'row' && row) {
        if (hasContent(row)) {
          budget.row();
          rows.push(row);
        }
        row = null;
      }
    },
    text: (t) => {
      if (!cell) return;
      if (inValue) {
        budget.chars(t.length);
        cell.v += t;
      } else if (inText > 0) {
        budget.chars(t.length);
        cell.inline += t;
      }
    },
  });
  return rows;
}

async function readWorkbook(bytes: Uint8Array, budget: ReadBudget): Promise<Sheet[]> {
  const parts = new Map(zipParts(bytes).map((p) => [p.name, p]));
  const workbook = parts.get('xl/workbook.xml');
  const rels = parts.get('xl/_rels/workbook.xml.rels');
  if (workbook === undefined || rels === undefined) return [];
  const size = new UnpackedSize();
  const shared = await sharedStrings(parts.get('xl/sharedStrings.xml'), size, budget);
  const targets = await relationships(rels, size, budget);
  const sheets: Sheet[] = [];
  for (const { name, id } of await sheetList(workbook, size, budget)) {
    const part = parts.get(targets.get(id) ?? '');
    if (part === undefined || SKIPPED_SHEETS.has(name.toLowerCase())) continue;
    sheets.push({ name, rows: await sheetOf(part, size, budget, shared) });
  }
  return sheets;
}

/** True for an error that carries its own message to the user: a limit, or a cancelled read. */
export function keepsItsMessage(e: unknown): e is Error {
  return e instanceof SheetLimitError || (e instanceof DOMException && e.message === READ_CANCELLED);
}

/**
 * The workbook's sheets in its order, less "Lists" and "How to". A damaged file fails with
 * "Not an .xlsx file"; one past a limit with that limit's message.
 */
export async function sheetRows(bytes: Uint8Array, budget = new ReadBudget()): Promise<Sheet[]> {
  try {
    return await readWorkbook(bytes, budget);
  } catch (e) {
    if (keepsItsMessage(e)) throw e;
    throw new Error(NOT_XLSX);
  }
}

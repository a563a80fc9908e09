// An .xlsx workbook to its sheets of text rows, through the web view's XML parser.
// Elements are matched by local name, whatever prefix the saving program gave them.
import { hasContent } from './delimited';
import { NOT_XLSX, zipEntries } from './zip-entries';

export interface Sheet {
  name: string;
  rows: string[][];
}

const RELATIONSHIPS_NS = 'http://schemas.openxmlformats.org/officeDocument/2006/relationships';
/** The template's own sheets of instructions and drop-down lists. */
const SKIPPED_SHEETS: ReadonlySet<string> = new Set(['lists', 'how to']);
/** Columns A to XFD, the most a worksheet has. */
const MAX_COLUMNS = 16_384;

/**
 * A part's XML. Package parts carry no document type declarations, and one that does could
 * ask the parser to expand entities without end, so it is refused before parsing.
 */
function parse(text: string): Document {
  if (/<!DOCTYPE/i.test(text)) throw new Error('document type declaration');
  const doc = new DOMParser().parseFromString(text, 'application/xml');
  if (doc.getElementsByTagName('parsererror').length > 0) throw new Error('unreadable part');
  return doc;
}

function byName(root: Document | Element, localName: string): Element[] {
  return Array.from(root.getElementsByTagNameNS('*', localName));
}

function firstChildNamed(parent: Element, localName: string): Element | null {
  for (let el = parent.firstElementChild; el; el = el.nextElementSibling) if (el.localName === localName) return el;
  return null;
}

/** The text of every `t` inside (rich-text runs joined). */
function joinedText(el: Element): string {
  let text = '';
  for (const t of el.getElementsByTagNameNS('*', 't')) text += t.textContent ?? '';
  return text;
}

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

function cellValue(c: Element, shared: readonly string[]): string {
  const v = firstChildNamed(c, 'v')?.textContent ?? '';
  switch (c.getAttribute('t')) {
    case 's': return v === '' ? '' : (shared[Number(v)] ?? '');
    case 'inlineStr': return joinedText(c);
    case 'b': return v === '1' ? 'Yes' : 'No';
    default: return v;
  }
}

function sheetOf(doc: Document, shared: readonly string[]): string[][] {
  const rows: string[][] = [];
  for (const rowEl of doc.getElementsByTagNameNS('*', 'row')) {
    const row: string[] = [];
    for (let c = rowEl.firstElementChild; c; c = c.nextElementSibling) {
      if (c.localName !== 'c') continue;
      const ref = c.getAttribute('r');
      const col = (ref ? columnOf(ref) : null) ?? row.length;
      while (row.length < col) row.push('');
      row[col] = cellValue(c, shared);
    }
    if (hasContent(row)) rows.push(row);
  }
  return rows;
}

function targetPart(target: string): string {
  return 'xl/' + target.replace(/^\//, '').replace(/^xl\//, '');
}

async function readWorkbook(bytes: Uint8Array): Promise<Sheet[]> {
  const parts = await zipEntries(bytes);
  const workbook = parts.get('xl/workbook.xml');
  const rels = parts.get('xl/_rels/workbook.xml.rels');
  if (workbook === undefined || rels === undefined) return [];
  const sharedPart = parts.get('xl/sharedStrings.xml');
  const shared = sharedPart === undefined ? [] : byName(parse(sharedPart), 'si').map(joinedText);
  const targets = new Map<string, string>();
  for (const rel of byName(parse(rels), 'Relationship')) {
    targets.set(rel.getAttribute('Id') ?? '', targetPart(rel.getAttribute('Target') ?? ''));
  }
  const sheets: Sheet[] = [];
  for (const sheet of byName(parse(workbook), 'sheet')) {
    const name = sheet.getAttribute('name') ?? '';
    const id = sheet.getAttribute('r:id') ?? sheet.getAttributeNS(RELATIONSHIPS_NS, 'id') ?? '';
    const part = parts.get(targets.get(id) ?? '');
    if (part === undefined || SKIPPED_SHEETS.has(name.toLowerCase())) continue;
    sheets.push({ name, rows: sheetOf(parse(part), shared) });
  }
  return sheets;
}

/** The workbook's sheets in its order, less "Lists" and "How to"; throws "Not an .xlsx file". */
export async function sheetRows(bytes: Uint8Array): Promise<Sheet[]> {
  try {
    return await readWorkbook(bytes);
  } catch {
    throw new Error(NOT_XLSX);
  }
}

// Spreadsheet files made to exhaust a reader's memory, each with the message it must be refused with.
import {
  FILE_TOO_LARGE, MAX_FILE_BYTES, NOT_XLSX, ODS_REFUSED, TOO_MANY_CELLS, TOO_MANY_ROWS, TOO_MANY_TEXTS, TOO_MUCH_TEXT, UNPACKS_TOO_LARGE,
} from '../../web/documents/sheets/limits';
import { entityBombWorkbook } from './entity-bomb';
import { deflateRepeated, zip, type ZipPart } from './zip';

export interface HostileSheet {
  label: string;
  name: string;
  /** The file's bytes (made once, when first asked). */
  bytes: () => Promise<Uint8Array>;
  message: string;
}

const NS = 'xmlns="http://schemas.openxmlformats.org/spreadsheetml/2006/main" xmlns:r="http://schemas.openxmlformats.org/officeDocument/2006/relationships"';
const WORKBOOK_PARTS: ZipPart[] = [
  { name: 'xl/workbook.xml', data: `<workbook ${NS}><sheets><sheet name="Herd" sheetId="1" r:id="rId1"/></sheets></workbook>` },
  { name: 'xl/_rels/workbook.xml.rels', data: '<Relationships><Relationship Id="rId1" Target="worksheets/sheet1.xml"/></Relationships>' },
];

/** A workbook whose sheet (or shared strings) is `unit` repeated, deflated without being held whole. */
async function repeatedWorkbook(part: 'sheet' | 'shared', unit: string, count: number): Promise<Uint8Array> {
  const head = part === 'sheet' ? `<worksheet ${NS}><sheetData>` : `<sst ${NS}>`;
  const tail = part === 'sheet' ? '</sheetData></worksheet>' : '</sst>';
  const raw = await deflateRepeated(head, unit, count, tail);
  const sheet: ZipPart = part === 'sheet'
    ? { name: 'xl/worksheets/sheet1.xml', data: '', raw }
    : { name: 'xl/worksheets/sheet1.xml', data: `<worksheet ${NS}><sheetData><row><c t="s"><v>0</v></c></row></sheetData></worksheet>` };
  const parts = [...WORKBOOK_PARTS, sheet];
  if (part === 'shared') parts.push({ name: 'xl/sharedStrings.xml', data: '', raw });
  return zip(parts);
}

/** A sheet of `rows` rows, each holding one number at the column `col` (letters). */
function farColumnUnit(col: string, rows: number): { unit: string; count: number } {
  return { unit: `<row><c r="${col}1"><v>7</v></c></row>`, count: rows };
}

function once(make: () => Promise<Uint8Array> | Uint8Array): () => Promise<Uint8Array> {
  let made: Promise<Uint8Array> | undefined;
  return () => (made ??= Promise.resolve(make()));
}

const far = farColumnUnit('XFD', 20_000);

export const HOSTILE_SHEETS: readonly HostileSheet[] = [
  { label: 'a zip bomb: a sheet of blank rows unpacking to 300 MB', name: 'bomb.xlsx', message: UNPACKS_TOO_LARGE,
    bytes: once(() => repeatedWorkbook('sheet', '<row/>', 50_000_000)) },
  { label: 'a zip bomb: three million shared strings', name: 'strings.xlsx', message: TOO_MANY_TEXTS,
    bytes: once(() => repeatedWorkbook('shared', '<si><t>moo</t></si>', 3_000_000)) },
  { label: 'a sheet of 1.2 million cells in 12 columns', name: 'cells.xlsx', message: TOO_MANY_CELLS,
    bytes: once(() => repeatedWorkbook('sheet', `<row>${'<c><v>7</v></c>'.repeat(12)}</row>`, 100_000)) },
  { label: 'a sheet of 20,000 rows in column XFD', name: 'xfd.xlsx', message: TOO_MANY_CELLS,
    bytes: once(() => repeatedWorkbook('sheet', far.unit, far.count)) },
  { label: 'a sheet of 300,000 rows', name: 'rows.xlsx', message: TOO_MANY_ROWS,
    bytes: once(() => repeatedWorkbook('sheet', '<row><c><v>1</v></c></row>', 300_000)) },
  { label: 'one shared string of 40 million letters', name: 'text.xlsx', message: TOO_MUCH_TEXT,
    bytes: once(async () => {
      const raw = await deflateRepeated(`<sst ${NS}><si><t>`, 'a'.repeat(1000), 40_000, '</t></si></sst>');
      return zip([...WORKBOOK_PARTS, { name: 'xl/sharedStrings.xml', data: '', raw },
        { name: 'xl/worksheets/sheet1.xml', data: `<worksheet ${NS}><sheetData/></worksheet>` }]);
    }) },
  { label: 'shared strings that expand entities a billion times', name: 'laughs.xlsx', message: NOT_XLSX,
    bytes: once(entityBombWorkbook) },
  { label: 'a CSV of 100 MB', name: 'herd.csv', message: FILE_TOO_LARGE,
    bytes: once(() => new Uint8Array(100 * 1024 * 1024).fill(0x61)) },
  { label: 'a CSV just past the size limit', name: 'herd.csv', message: FILE_TOO_LARGE,
    bytes: once(() => new Uint8Array(MAX_FILE_BYTES + 1).fill(0x0a)) },
  { label: 'a CSV of 3 million commas', name: 'commas.csv', message: TOO_MANY_CELLS,
    bytes: once(() => new Uint8Array(3_000_000).fill(0x2c)) },
  { label: 'a CSV of 300,000 lines', name: 'lines.csv', message: TOO_MANY_ROWS,
    bytes: once(() => new TextEncoder().encode('a\n'.repeat(300_000))) },
  { label: 'an OpenDocument spreadsheet', name: 'herd.ods', message: ODS_REFUSED,
    bytes: once(() => zip([{ name: 'mimetype', data: 'application/vnd.oasis.opendocument.spreadsheet', deflate: false }])) },
  { label: 'an OpenDocument spreadsheet renamed .csv', name: 'herd.csv', message: ODS_REFUSED,
    bytes: once(() => zip([{ name: 'mimetype', data: 'application/vnd.oasis.opendocument.spreadsheet', deflate: false },
      { name: 'content.xml', data: '<office:document-content/>' }])) },
];

// Inputs for the documents benchmark: a delimited sheet and an .xlsx workbook of n rows.
import { zip } from '../tests/support/zip';

const COLUMNS = ['tag', 'name', 'species', 'born', 'weight', 'note'];

function cells(i: number): string[] {
  return [`T${i}`, `Animal ${i}`, i % 3 === 0 ? 'goat' : 'sheep', `3/${(i % 28) + 1}/2024`, String(20 + (i % 50) / 4), i % 7 === 0 ? 'said "hi", twice' : ''];
}

export function delimitedText(rows: number): string {
  const lines = [COLUMNS.join(',')];
  for (let i = 0; i < rows; i++) lines.push(cells(i).map((c) => (/[",]/.test(c) ? `"${c.replaceAll('"', '""')}"` : c)).join(','));
  return lines.join('\r\n') + '\r\n';
}

const NS = 'xmlns="http://schemas.openxmlformats.org/spreadsheetml/2006/main" xmlns:r="http://schemas.openxmlformats.org/officeDocument/2006/relationships"';

export function workbook(rows: number): Uint8Array {
  const shared = new Map<string, number>();
  const ref = (text: string): number => {
    let n = shared.get(text);
    if (n === undefined) shared.set(text, (n = shared.size));
    return n;
  };
  const letters = 'ABCDEF';
  const sheetRows: string[] = [];
  for (let i = 0; i <= rows; i++) {
    const row = i === 0 ? COLUMNS : cells(i - 1);
    const xml = row.map((c, k) => {
      const r = `${letters[k]}${i + 1}`;
      if (c === '') return '';
      return k === 4 && i > 0 ? `<c r="${r}"><v>${c}</v></c>` : `<c r="${r}" t="s"><v>${ref(c)}</v></c>`;
    }).join('');
    sheetRows.push(`<row r="${i + 1}">${xml}</row>`);
  }
  const esc = (t: string): string => t.replaceAll('&', '&amp;').replaceAll('<', '&lt;').replaceAll('"', '&quot;');
  return zip([
    { name: 'xl/workbook.xml', data: `<workbook ${NS}><sheets><sheet name="Herd" sheetId="1" r:id="rId1"/></sheets></workbook>` },
    { name: 'xl/_rels/workbook.xml.rels', data: '<Relationships xmlns="http://schemas.openxmlformats.org/package/2006/relationships"><Relationship Id="rId1" Target="worksheets/sheet1.xml"/></Relationships>' },
    { name: 'xl/sharedStrings.xml', data: `<sst ${NS}>${[...shared.keys()].map((t) => `<si><t>${esc(t)}</t></si>`).join('')}</sst>` },
    { name: 'xl/worksheets/sheet1.xml', data: `<worksheet ${NS}><sheetData>${sheetRows.join('')}</sheetData></worksheet>` },
  ]);
}

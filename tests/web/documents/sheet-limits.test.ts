import { describe, expect, test } from 'vitest';
import { readSheetFile } from '../../../web/documents/sheets/read-sheet-file';
import { READ_CANCELLED } from '../../../web/documents/sheets/limits';
import { HOSTILE_SHEETS } from '../../support/hostile-sheets';
import { zip } from '../../support/zip';

// Files made to exhaust the readers' memory are refused with their message, within the limits.

const readFile = (bytes: Uint8Array, name: string, signal?: AbortSignal): Promise<unknown> =>
  readSheetFile(new File([bytes as Uint8Array<ArrayBuffer>], name), signal).catch((e: Error) => e.message);

describe('hostile files', () => {
  test.each(HOSTILE_SHEETS.map((h) => [h.label, h] as const))('%s is refused with its message', async (_, hostile) => {
    expect(await readFile(await hostile.bytes(), hostile.name)).toBe(hostile.message);
  }, 120_000);
});

describe('limits that a good file stays within', () => {
  test('a row with a cell in column XFD reads with the empty places before it', async () => {
    const sheet = '<worksheet><sheetData><row><c r="A1"><v>1</v></c><c r="XFD1"><v>2</v></c><c r="B1" s="3"/></row>' +
      '<row><c r="XFD2" s="1"/><c r="A2"><v>3</v></c></row></sheetData></worksheet>';
    const bytes = zip([
      { name: 'xl/workbook.xml', data: '<workbook xmlns:r="r"><sheets><sheet name="Far" r:id="r1"/></sheets></workbook>' },
      { name: 'xl/_rels/workbook.xml.rels', data: '<Relationships><Relationship Id="r1" Target="worksheets/sheet1.xml"/></Relationships>' },
      { name: 'xl/worksheets/sheet1.xml', data: sheet },
    ]);
    const sheets = (await readSheetFile(new File([bytes as Uint8Array<ArrayBuffer>], 'far.xlsx'))) as { rows: string[][] }[];
    const [first, second] = sheets[0]!.rows;
    expect(first).toHaveLength(16_384);
    expect([first![0], first![1], first![16_383]]).toEqual(['1', '', '2']);
    // An empty cell far to the right makes no places.
    expect(second).toEqual(['3']);
  });

  test('a CSV of 199,999 lines is read whole', async () => {
    const rows = (await readSheetFile(new File(['tag,name\n' + 'T1,Bess\n'.repeat(199_999)], 'herd.csv')))[0]!.rows;
    expect(rows).toHaveLength(200_000);
  });
});

describe('delimited text encodings', () => {
  test.each<[string, number[], string]>([
    ['UTF-8', [...new TextEncoder().encode('name;note\nCafé;5 €')], 'Café|5 €'],
    ['UTF-8 with its byte-order mark', [0xef, 0xbb, 0xbf, ...new TextEncoder().encode('name;note\nCafé;5 €')], 'Café|5 €'],
    ['Windows-1252 (LibreOffice\'s default)', [...new TextEncoder().encode('name;note\nCaf'), 0xe9, 0x3b, 0x35, 0x20, 0x80, 0x93, 0x94], 'Café|5 €\u201c\u201d'],
  ])('%s is decoded', async (_, bytes, second) => {
    const rows = (await readSheetFile(new File([new Uint8Array(bytes)], 'herd.csv')))[0]!.rows;
    expect(rows[1]!.join('|')).toBe(second);
  });
});

describe('cancelling', () => {
  test('a read cancelled before it starts, or while it runs, fails as cancelled', async () => {
    const stopped = new AbortController();
    stopped.abort();
    await expect(readSheetFile(new File(['a,b\n'], 'x.csv'), stopped.signal)).rejects.toMatchObject({ name: 'AbortError', message: READ_CANCELLED });
    const running = new AbortController();
    const read = readSheetFile(new File(['tag,name\n' + 'T1,Bess\n'.repeat(100_000)], 'herd.csv'), running.signal);
    running.abort();
    await expect(read).rejects.toMatchObject({ name: 'AbortError', message: READ_CANCELLED });
  });
});

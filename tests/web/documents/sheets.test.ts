import { describe, expect, test } from 'vitest';
import { deflateRawSync } from 'node:zlib';
import { readDelimited } from '../../../web/documents/sheets/delimited';
import { inflateRaw } from '../../../web/documents/sheets/inflate';
import { readSheetDate } from '../../../web/documents/sheets/sheet-date';
import { readSheetFile } from '../../../web/documents/sheets/read-sheet-file';
import { zipEntries } from '../../../web/documents/sheets/zip-entries';
import { zip } from '../../support/zip';

describe('readDelimited', () => {
  test.each<[string, string, string[][]]>([
    ['two semicolons and no comma split at semicolons', 'a;b;c\n1;2;3', [['a', 'b', 'c'], ['1', '2', '3']]],
    ['one comma and one semicolon split at commas', 'a,b;c\n1,2;3', [['a', 'b;c'], ['1', '2;3']]],
    ['two tabs and one comma split at tabs', 'a\tb,x\tc\r\n1\t2\t3', [['a', 'b,x', 'c'], ['1', '2', '3']]],
    ['a quoted comma, line break and doubled quote', 'name,note\r\n"Bess","says ""hi"",\r\nthen\nleaves"\r\n', [['name', 'note'], ['Bess', 'says "hi",\r\nthen\nleaves']]],
    ['CR LF, LF and a lone CR all end a row', 'a\r\nb\nc\rd', [['a'], ['b'], ['c'], ['d']]],
    ['a byte-order mark is dropped', '\uFEFFtag,name\n1,Bo', [['tag', 'name'], ['1', 'Bo']]],
    ['a last row without a line break', 'a,b\n1,', [['a', 'b'], ['1', '']]],
    ['only blank lines give no rows', '\n  \r\n , \t\n', []],
    ['blank rows between are dropped', 'a\n,\n\nb', [['a'], ['b']]],
    ['a quote inside a cell starts a quoted part', 'ab"c,d"e,f', [['abc,de', 'f']]],
    ['an unclosed quote runs to the end', 'a,"b\nc', [['a', 'b\nc']]],
    ['an empty text', '', []],
  ])('%s', (_, text, rows) => {
    expect(readDelimited(text)).toEqual(rows);
  });
});

describe('readSheetDate (today 2026-05-02)', () => {
  test.each<[string, string | null]>([
    ['03/14/2024', '2024-03-14'],
    ['3/14/24', '2024-03-14'],
    ['3.14.2024', '2024-03-14'],
    ['3-14-2024', '2024-03-14'],
    ['2024-3-14', '2024-03-14'],
    ['2024-03-14T08:30:00', '2024-03-14'],
    ['  2024-03-14 ', '2024-03-14'],
    ['45000', '2023-03-15'],
    ['45000.75', '2023-03-15'],
    ['1/2/27', '2027-01-02'],
    ['1/2/28', '1928-01-02'],
    ['1/2/00', '2000-01-02'],
    ['1/2/99', '1999-01-02'],
    ['02/29/2024', '2024-02-29'],
    ['02/29/2023', null],
    ['02/30/2024', null],
    ['13/01/2024', null],
    ['0/10/2024', null],
    ['1/32/2024', null],
    ['March 14, 2024', null],
    ['14 Mar 2024', null],
    ['3 14 2024', null],
    ['3/14/024', null],
    ['4500', null],
    ['450000', null],
    ['', ''],
    ['   ', ''],
  ])('%j -> %j', (text, date) => {
    expect(readSheetDate(text, '2026-05-02')).toBe(date);
  });

  test('the century of a two-digit year moves with today', () => {
    expect(readSheetDate('1/2/28', '2027-06-01')).toBe('2028-01-02');
    expect(readSheetDate('1/2/29', '2027-06-01')).toBe('1929-01-02');
  });
});

const WORKBOOK = '<workbook/>';
const MIB = 1024 * 1024;

describe('zipEntries', () => {
  test('keeps only the parts the workbook reader needs, stored or deflated', async () => {
    const parts = await zipEntries(zip([
      { name: 'xl/workbook.xml', data: WORKBOOK },
      { name: 'xl/sharedStrings.xml', data: '<sst>é</sst>', deflate: false },
      { name: 'xl/_rels/workbook.xml.rels', data: '<Relationships/>' },
      { name: 'xl/worksheets/sheet12.xml', data: '<worksheet/>' },
      { name: 'xl/worksheets/sheetA.xml', data: 'no' },
      { name: 'xl/styles.xml', data: 'no' },
      { name: 'docProps/app.xml', data: 'no' },
    ]));
    expect(Object.fromEntries(parts)).toEqual({
      'xl/workbook.xml': WORKBOOK,
      'xl/sharedStrings.xml': '<sst>é</sst>',
      'xl/_rels/workbook.xml.rels': '<Relationships/>',
      'xl/worksheets/sheet12.xml': '<worksheet/>',
    });
  });

  const good = zip([{ name: 'xl/workbook.xml', data: WORKBOOK.repeat(50) }]);
  const withEntryOffset = (bytes: Uint8Array, offset: number): Uint8Array => {
    const copy = bytes.slice();
    const entryAt = copy.length - 22 - 46 - 'xl/workbook.xml'.length;
    new DataView(copy.buffer).setUint32(entryAt + 42, offset, true);
    return copy;
  };
  const bomb = (): Uint8Array => zip([{ name: 'xl/worksheets/sheet1.xml', data: '', raw: deflateRawSync(Buffer.alloc(200 * MIB)) }]);

  test.each<[string, () => Uint8Array]>([
    ['a CSV file', () => new TextEncoder().encode('tag,name\n1,Bess\n')],
    ['a PNG picture', () => new Uint8Array([0x89, 0x50, 0x4e, 0x47, 0x0d, 0x0a, 0x1a, 0x0a, ...Array<number>(40).fill(0)])],
    ['an empty file', () => new Uint8Array()],
    ['a file cut in half', () => good.slice(0, good.length >> 1)],
    ['a file cut inside its end record', () => good.slice(0, good.length - 4)],
    ['an entry count past the end of the directory', () => zip([{ name: 'xl/workbook.xml', data: WORKBOOK }], { count: 60_000 })],
    ['a directory offset past the end', () => zip([{ name: 'xl/workbook.xml', data: WORKBOOK }], { directoryAt: 0xffff_fff0 })],
    ['a local header offset past the end', () => withEntryOffset(good, 0x7fff_ffff)],
    ['a local header offset at the wrong place', () => withEntryOffset(good, 3)],
    ['a part that is not deflate data', () => zip([{ name: 'xl/workbook.xml', data: '', raw: new Uint8Array([0xff, 0xff, 0xff, 0xff]) }])],
  ])('%s fails with "Not an .xlsx file"', async (_, bytes) => {
    await expect(zipEntries(bytes())).rejects.toThrow(/^Not an \.xlsx file$/);
  });

  test('a deflate bomb of 200 MiB fails with its size', async () => {
    await expect(zipEntries(bomb())).rejects.toThrow(/^The workbook unpacks to more than 128 MB$/);
  });

  test('parts together may not pass 128 MiB inflated', async () => {
    const sixty = deflateRawSync(Buffer.alloc(60 * MIB));
    const parts = [1, 2, 3].map((n) => ({ name: `xl/worksheets/sheet${n}.xml`, data: '', raw: sixty }));
    await expect(zipEntries(zip(parts.slice(0, 2)))).resolves.toHaveProperty('size', 2);
    await expect(zipEntries(zip(parts))).rejects.toThrow('The workbook unpacks to more than 128 MB');
    // Inflating 180 MiB takes a while on a busy machine.
  }, 180_000);
});

describe('inflateRaw', () => {
  test('inflates raw deflate data and stops at its limit', async () => {
    const text = 'barn '.repeat(10_000);
    expect(new TextDecoder().decode(await inflateRaw(deflateRawSync(Buffer.from(text))))).toBe(text);
    await expect(inflateRaw(deflateRawSync(Buffer.alloc(100_000)), 50_000)).rejects.toThrow();
  });
});

describe('readSheetFile', () => {
  test.each<[string, string]>([['pedigree.CSV', 'text/csv'], ['herd.txt', 'text/plain']])('%s is read as one delimited sheet', async (name, type) => {
    const file = new File(['\uFEFFtag;name;sire\n1;Bess;Max\n'], name, { type });
    expect(await readSheetFile(file)).toEqual([{ name, rows: [['tag', 'name', 'sire'], ['1', 'Bess', 'Max']] }]);
  });

  test('a picture named .XLSX is refused as a workbook', async () => {
    const file = new File([new Uint8Array([0x89, 0x50, 0x4e, 0x47, 0x0d, 0x0a, 0x1a, 0x0a])], 'herd.XLSX');
    await expect(readSheetFile(file)).rejects.toThrow('Not an .xlsx file');
  });
});

import { beforeAll, expect, test } from 'vitest';
import ExcelJS from 'exceljs';
import { readFileSync } from 'node:fs';
import { join } from 'node:path';
import { deflateRawSync } from 'node:zlib';
import type { Page } from 'playwright-core';
import { zipEntries } from '../../web/documents/sheets/zip-entries';
import { entityBombWorkbook } from '../support/entity-bomb';
import { zip } from '../support/zip';
import { useHarness } from './support/harness';

// Workbooks as other programs save them, read by the workbook reader in Chromium.
declare const documents: typeof import('../../web/documents');

const run = useHarness('tests/browser/fixtures/documents-harness.ts');
let page: Page;

beforeAll(async () => {
  page = await run.browser.newPage();
  await page.goto(`${run.server.url}/index.html`);
  await page.waitForSelector('html[data-ready="1"]');
});

/** The sheets the page reads from the bytes, or the error's text. */
function readInPage(bytes: Uint8Array): Promise<unknown> {
  return page.evaluate(async (b64) => {
    try {
      return await documents.sheetRows(documents.base64ToBytes(b64));
    } catch (e) {
      return (e as Error).message;
    }
  }, Buffer.from(bytes).toString('base64'));
}

async function exceljsWorkbook(sharedStrings: boolean): Promise<Uint8Array> {
  const wb = new ExcelJS.Workbook();
  const herd = wb.addWorksheet('Herd');
  herd.addRow(['tag', 'name', 'born', 'polled', 'weight']);
  herd.addRow([7, { richText: [{ text: 'Big ' }, { font: { bold: true }, text: 'Bess' }] }, new Date(Date.UTC(2024, 2, 14)), true, 12.5]);
  herd.addRow([]);
  herd.getCell('A4').value = 'A4';
  herd.getCell('C4').value = 'C4';
  herd.getCell('A5').value = false;
  herd.getCell('B5').value = '  ';
  wb.addWorksheet('LISTS').addRow(['goat']);
  wb.addWorksheet('how to').addRow(['One row per animal.']);
  wb.addWorksheet('Notes').addRow(['é€ "quoted", <b>']);
  return new Uint8Array(await wb.xlsx.writeBuffer({ useSharedStrings: sharedStrings } as ExcelJS.XlsxWriteOptions));
}

const HERD = [
  ['tag', 'name', 'born', 'polled', 'weight'],
  ['7', 'Big Bess', '45365', 'Yes', '12.5'],
  ['A4', '', 'C4'],
  ['No', '  '],
];

test.each([true, false])('an exceljs workbook (shared strings %s) reads as its rows, without LISTS and how to', async (shared) => {
  expect(await readInPage(await exceljsWorkbook(shared))).toEqual([
    { name: 'Herd', rows: HERD },
    { name: 'Notes', rows: [['é€ "quoted", <b>']] },
  ]);
  const born = await page.evaluate(() => documents.readSheetDate('45365', '2026-05-02'));
  expect(born).toBe('2024-03-14');
});

test('a workbook whose listed sheet has no part skips that sheet', async () => {
  const parts = await zipEntries(await exceljsWorkbook(true));
  const names = [...parts.keys()].filter((n) => n !== 'xl/worksheets/sheet1.xml');
  const bytes = zip(names.map((name) => ({ name, data: parts.get(name)! })));
  expect(await readInPage(bytes)).toEqual([{ name: 'Notes', rows: [['é€ "quoted", <b>']] }]);
});

// LibreOffice writes TRUE and FALSE as numbers in a boolean format, so they read as 1 and 0.
test('a workbook saved by LibreOffice Calc reads as its rows', async () => {
  const bytes = readFileSync(join(import.meta.dirname, '../fixtures/sheets/libreoffice-herd.xlsx'));
  expect(await readInPage(new Uint8Array(bytes))).toEqual([{
    name: 'Herd',
    rows: [
      ['tag', 'name', 'born', 'polled', 'weight'],
      ['7', 'Bess "B", é€', '45365', '1', '12.5'],
      ['8', '', '03/15/2024', '0'],
    ],
  }]);
});

test.each<[string, () => Uint8Array]>([
  ['a sheet part that is not XML', () => zip([
    { name: 'xl/workbook.xml', data: '<workbook xmlns:r="http://schemas.openxmlformats.org/officeDocument/2006/relationships"><sheets><sheet name="A" r:id="r1"/></sheets></workbook>' },
    { name: 'xl/_rels/workbook.xml.rels', data: '<Relationships><Relationship Id="r1" Target="/xl/worksheets/sheet1.xml"/></Relationships>' },
    { name: 'xl/worksheets/sheet1.xml', data: '<worksheet><sheetData><row><c r="A1"><v>1</v></c></row></sheetData>' },
  ])],
  ['a cell reference past the last column', () => zip([
    { name: 'xl/workbook.xml', data: '<workbook xmlns:r="http://schemas.openxmlformats.org/officeDocument/2006/relationships"><sheets><sheet name="A" r:id="r1"/></sheets></workbook>' },
    { name: 'xl/_rels/workbook.xml.rels', data: '<Relationships><Relationship Id="r1" Target="worksheets/sheet1.xml"/></Relationships>' },
    { name: 'xl/worksheets/sheet1.xml', data: '<worksheet><sheetData><row><c r="ZZZZZZZ1"><v>1</v></c></row></sheetData></worksheet>' },
  ])],
  ['a CSV file', () => new TextEncoder().encode('tag,name\n1,Bess\n')],
  ['shared strings that expand entities a billion times', entityBombWorkbook],
  ['a file cut in half', () => {
    const whole = zip([{ name: 'xl/workbook.xml', data: '<workbook/>'.repeat(40) }]);
    return whole.slice(0, whole.length >> 1);
  }],
  ['an entry count past the end', () => zip([{ name: 'xl/workbook.xml', data: '<workbook/>' }], { count: 500 })],
])('%s fails with "Not an .xlsx file"', async (_, bytes) => {
  expect(await readInPage(bytes())).toBe('Not an .xlsx file');
});

test('a sheet part that inflates to 240 MiB fails with its size', async () => {
  const bomb = zip([
    { name: 'xl/workbook.xml', data: '<workbook xmlns:r="http://schemas.openxmlformats.org/officeDocument/2006/relationships"><sheets><sheet name="A" r:id="r1"/></sheets></workbook>' },
    { name: 'xl/_rels/workbook.xml.rels', data: '<Relationships><Relationship Id="r1" Target="worksheets/sheet1.xml"/></Relationships>' },
    { name: 'xl/worksheets/sheet1.xml', data: '', raw: deflateRawSync(Buffer.from(`<worksheet><sheetData>${'<row/>'.repeat(40 * 1024 * 1024)}</sheetData></worksheet>`)) },
  ]);
  expect(await readInPage(bomb)).toBe('The workbook unpacks to more than 128 MB');
});

test('prefixed element names and a workbook without relationships', async () => {
  const ns = 'xmlns:x="http://schemas.openxmlformats.org/spreadsheetml/2006/main" xmlns:r="http://schemas.openxmlformats.org/officeDocument/2006/relationships"';
  const prefixed = zip([
    { name: 'xl/workbook.xml', data: `<x:workbook ${ns}><x:sheets><x:sheet name="P" r:id="r1"/></x:sheets></x:workbook>` },
    { name: 'xl/_rels/workbook.xml.rels', data: '<Relationships><Relationship Id="r1" Target="xl/worksheets/sheet1.xml"/></Relationships>' },
    { name: 'xl/sharedStrings.xml', data: `<x:sst ${ns}><x:si><x:r><x:t>a</x:t></x:r><x:r><x:t>b</x:t></x:r></x:si></x:sst>` },
    { name: 'xl/worksheets/sheet1.xml', data: `<x:worksheet ${ns}><x:sheetData><x:row><x:c t="s"><x:v>0</x:v></x:c><x:c t="inlineStr"><x:is><x:t>in</x:t></x:is></x:c><x:c r="E1" t="s"><x:v>9</x:v></x:c><x:c><x:v>3</x:v></x:c></x:row></x:sheetData></x:worksheet>` },
  ]);
  expect(await readInPage(prefixed)).toEqual([{ name: 'P', rows: [['ab', 'in', '', '', '', '3']] }]);
  expect(await readInPage(zip([{ name: 'xl/workbook.xml', data: '<workbook/>' }]))).toEqual([]);
});

test('bytesToBase64 with the web view\'s encoder agrees with Node, and base64ToBytes reads it back', async () => {
  const bytes = Uint8Array.from({ length: 70_001 }, (_, i) => (i * 7) % 256);
  const [text, back] = await page.evaluate((n) => {
    const b = Uint8Array.from({ length: n }, (_, i) => (i * 7) % 256);
    const t = documents.bytesToBase64(b);
    return [t, Array.from(documents.base64ToBytes(t)).every((v, i) => v === b[i])] as const;
  }, bytes.length);
  expect(text).toBe(Buffer.from(bytes).toString('base64'));
  expect(back).toBe(true);
});

test('a picture renamed .xlsx, picked as a file, fails with "Not an .xlsx file"', async () => {
  const text = await page.evaluate(async () => {
    const png = new Uint8Array([0x89, 0x50, 0x4e, 0x47, 0x0d, 0x0a, 0x1a, 0x0a, 0, 0, 0, 13, 0x49, 0x48, 0x44, 0x52]);
    return documents.readSheetFile(new File([png], 'Herd.xlsx')).then(() => 'read', (e: Error) => e.message);
  });
  expect(text).toBe('Not an .xlsx file');
});

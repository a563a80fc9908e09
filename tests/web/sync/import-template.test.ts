import { describe, expect, test } from 'vitest';
import { writeFileSync } from 'node:fs';
import { join } from 'node:path';
import { rebuildState } from '../../../web/core/log/rebuild-state';
import { readSheetBytes } from '../../../web/documents/sheets/read-sheet-bytes';
import { readDelimited } from '../../../web/documents';
import { IMPORT_COLUMNS, IMPORT_EXAMPLES } from '../../../web/sync/import/import-columns';
import { importTemplateXlsx, templateCsv } from '../../../web/sync/import/template-workbook';
import { TEMPLATE_LISTS } from '../../../web/sync/import/template-text';
import { groupSheets } from '../../../web/sync/import/group-sheets';
import { importCheckHtml } from '../../../web/sync/import/import-dialog';
import { sheetsByLibreOffice } from '../../support/libreoffice';
import { HOSTILE } from '../../support/hostile';
import { useScratchFolders } from '../../support/scratch-folders';
import { esc } from '../../../web/core/kit/escape';

const TODAY = '2026-05-13';
const ids = (): (() => string) => {
  let n = 0;
  return () => `id${++n}`;
};

describe('the template workbook', () => {
  const scratchFolder = useScratchFolders('barnlow-tpl-');
  const bytes = Buffer.from(importTemplateXlsx(), 'base64');

  test('LibreOffice opens it: its tabs, headers, examples and lists', () => {
    const folder = scratchFolder();
    const file = join(folder, 'Barnlow import template.xlsx');
    writeFileSync(file, bytes);
    const sheets = sheetsByLibreOffice(file);
    expect(Object.keys(sheets).sort()).toEqual(['Animals', 'Chores', 'How to', 'Lists', 'People']);
    for (const [tab, kind] of [['Animals', 'animals'], ['People', 'people'], ['Chores', 'chores']] as const) {
      expect(sheets[tab]).toEqual([IMPORT_COLUMNS[kind], ...IMPORT_EXAMPLES[kind]]);
    }
    expect(sheets['How to']![0]).toEqual(['Barnlow Farm Manager - Import template']);
    expect(sheets.Lists![0]).toEqual(Object.keys(TEMPLATE_LISTS));
    expect(sheets.Lists!.slice(1).map((row) => row[0]).filter(Boolean)).toEqual(TEMPLATE_LISTS.species.values);
  }, 400_000);

  test('read by the program, the unchanged template has nothing to import', async () => {
    const sheets = await readSheetBytes('Barnlow import template.xlsx', new Uint8Array(bytes));
    expect(sheets.map((sheet) => sheet.name)).toEqual(['Animals', 'People', 'Chores']);
    expect(groupSheets(rebuildState([]), sheets, TODAY, ids())).toEqual([]);
  });

  test('the CSV files hold the header and the examples', () => {
    for (const kind of ['animals', 'people', 'chores'] as const) {
      expect(readDelimited(templateCsv(kind))).toEqual([IMPORT_COLUMNS[kind], ...IMPORT_EXAMPLES[kind]]);
    }
  });
});

describe('grouping sheets', () => {
  test('a file named People.csv is people by its name; farm.csv with a Species column is animals', () => {
    const results = groupSheets(rebuildState([]), [
      { name: 'farm.csv', rows: [['Name', 'Species'], ['Bess', 'goat']] },
      { name: 'People.csv', rows: [['Name', 'Species'], ['Ann', 'x']] },
    ], TODAY, ids());
    expect(results.map((result) => [result.sheet, result.rows.map((row) => row.label)])).toEqual([
      ['people', ['Ann']], ['animals', ['Bess']],
    ]);
  });

  test('a chore and a project name a youth of the same workbook: the new id, no warning', () => {
    const results = groupSheets(rebuildState([]), [
      { name: 'Chores', rows: [['Chore', 'Who'], ['Feed', 'Kim']] },
      { name: 'Animals', rows: [['Name', 'Species', 'Whose project'], ['Bess', 'goat', 'kim']] },
      { name: 'How to', rows: [['Chore'], ['x']] },
      { name: 'People', rows: [['Name', 'Role'], ['Kim', 'Youth']] },
    ], TODAY, ids());
    expect(results.map((result) => result.sheet)).toEqual(['people', 'animals', 'chores']);
    expect(results.flatMap((result) => result.rows.flatMap((row) => row.warns))).toEqual([]);
    const pid = results[0]!.events[0]!.data.pid;
    expect(results[1]!.events[0]!.data.owner).toBe(pid);
    expect(results[2]!.events[0]!.data.assign).toEqual([pid]);
  });
});

describe('the check dialog', () => {
  test('one good and one bad row: singular words, marks and classes', () => {
    const results = groupSheets(rebuildState([]), [
      { name: 'farm.csv', rows: [['Name', 'Species', 'Dam'], ['Bess', 'goat', 'Nobody'], ['Odd', 'unicorn', '']] },
    ], TODAY, ids());
    const html = importCheckHtml(results);
    expect(html).toContain('<p><b>1</b> row ready to add, <b class="bad">1</b> with a problem (Skipped - fix them in the file and import again; rows already added are found and skipped next time).</p>');
    expect(html).toContain('<h3>Animals - 1 of 2</h3>');
    expect(html).toContain('<tr><td>2</td><td>⚠</td><td>Bess</td><td>Dam &quot;Nobody&quot; isn&#39;t in the file or in Barnlow - Left blank (Add it on the pedigree later).</td></tr>');
    expect(html).toContain('<tr class="bad"><td>3</td><td>✗</td><td>Odd</td><td>Species: &quot;unicorn&quot; - Not one Barnlow knows.</td></tr>');
  });

  test('all good: no problem count', () => {
    const results = groupSheets(rebuildState([]), [{ name: 'people.csv', rows: [['Name'], ['Ann'], ['Bo']] }], TODAY, ids());
    expect(importCheckHtml(results)).toContain('<p><b>2</b> rows ready to add.</p>');
  });

  test('hostile text shows as text', () => {
    const results = groupSheets(rebuildState([]), [
      { name: 'people.csv', rows: [['Name'], ...HOSTILE.map((text) => [text])] },
    ], TODAY, ids());
    const html = importCheckHtml(results);
    expect(html).not.toMatch(/<(script|img|svg)/);
    for (const text of HOSTILE) expect(html).toContain(`<td>${esc(text.trim())}</td>`);
  });
});

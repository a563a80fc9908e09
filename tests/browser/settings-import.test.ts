import { expect, test } from 'vitest';
import type { Page } from 'playwright-core';
import { readFileSync, readdirSync, writeFileSync } from 'node:fs';
import { join } from 'node:path';
import { agreeToTerms, useSettingsRun } from './support/settings-run';
import { useScratchFolders } from '../support/scratch-folders';
import { saveThroughExportWindow } from './support/export-window';
import { toastsAtDialogs, toastsSeen, watchToasts } from './support/toasts';
import { IMPORT_COLUMNS } from '../../web/sync/import/import-columns';
import { convertByLibreOffice } from '../support/libreoffice';
import { fillWorkbookByLibreOffice } from '../support/libreoffice-fill';
import { importTemplateXlsx } from '../../web/sync/import/template-workbook';
import { csvFromRows } from '../../web/documents';
import { rebuildState } from '../../web/core/log/rebuild-state';

// A parent brings in a farm from a spreadsheet on the built pages with the real command layer: the
// template written out, a workbook filled by LibreOffice read in the worker, the check shown, and
// the good rows added in one batch.
const { dist, onDisk, pageErrors } = useSettingsRun();
const scratchFolder = useScratchFolders('barnlow-import-');

async function open(): Promise<Page> {
  const page = await dist.open('#/settings/backup', { width: 1100, height: 900 }, async (p) => {
    p.on('pageerror', (e) => pageErrors.push(String(e)));
  });
  await agreeToTerms(page, 'Mom');
  await page.waitForSelector('#importCard');
  return page;
}

function animalRow(cells: Record<string, string>): string[] {
  return IMPORT_COLUMNS.animals.map((column) => cells[column] ?? '');
}

test('the template written out, a filled workbook checked, and only its good rows added in one batch', async () => {
  const page = await open();
  const { folder, note } = await saveThroughExportWindow(page, dist.host!.documents, '#impTpl', 'Import template ');
  expect(note).toContain('Open "Barnlow import template.xlsx" in Excel or Google Sheets');
  expect(readdirSync(folder).sort()).toEqual(['Animals.csv', 'Barnlow import template.xlsx', 'Chores.csv', 'People.csv']);
  // The bytes the program built (LibreOffice reads them back in the template's own test).
  expect(readFileSync(join(folder, 'Barnlow import template.xlsx'))).toEqual(Buffer.from(importTemplateXlsx(), 'base64'));

  // The unchanged template has nothing to import.
  await page.setInputFiles('#impFile', join(folder, 'Barnlow import template.xlsx'));
  await page.waitForSelector('.modal h2:text("Nothing to import")');
  await page.click('#mSave');
  await page.waitForSelector('.modal', { state: 'detached' });

  // A workbook filled from a CSV by LibreOffice: two good rows (one with a warning), one bad.
  const work = scratchFolder();
  writeFileSync(join(work, 'farm.csv'), csvFromRows([
    IMPORT_COLUMNS.animals,
    animalRow({ Name: 'Bess', 'Tag / Tattoo': 'B1', Species: 'Goats', Sex: 'Doe', Born: '03/14/2024', Weight: '45', 'Weight unit': 'lb', 'Weight date': '04/01/2026' }),
    animalRow({ Name: 'Odd', Species: 'Unicorns' }),
    animalRow({ Name: 'Bo', Species: 'Goats', Dam: 'b1', Sire: 'Nobody' }),
  ]));
  const workbook = convertByLibreOffice(join(work, 'farm.csv'), 'xlsx', work);
  const before = onDisk();
  await page.setInputFiles('#impFile', workbook);
  await page.waitForSelector('.modal h2:text("Import - Check it first")');
  expect(await page.textContent('.modal .mbody p')).toBe(
    '2 rows ready to add, 1 with a problem (Skipped - fix them in the file and import again; rows already added are found and skipped next time).');
  expect(await page.textContent('.modal h3')).toBe('Animals - 2 of 3');
  const rows = await page.$$eval('.modal tbody tr', (trs) => trs.map((tr) => [tr.className, ...[...tr.children].map((td) => td.textContent)]));
  expect(rows).toEqual([
    ['', '2', '✓', 'Bess (B1)', ''],
    ['bad', '3', '✗', 'Odd', 'Species: "Unicorns" - Not one Barnlow knows.'],
    ['', '4', '⚠', 'Bo', 'Sire "Nobody" isn\'t in the file or in Barnlow - Left blank (Add it on the pedigree later).'],
  ]);
  expect(await page.textContent('#mSave')).toBe('Add 2');
  await page.$eval('#importCard', (card) => card.setAttribute('data-drawn-before', ''));
  await watchToasts(page);
  await page.click('#mSave');
  expect(await toastsSeen(page)).toEqual(['Added 2 rows.']);
  // The toast stays while the page is drawn again under it, as the dialog closes.
  await page.waitForSelector('.modal', { state: 'detached' });
  expect(await toastsAtDialogs(page)).toEqual([['Added 2 rows.']]);
  expect(await page.locator('#importCard[data-drawn-before]').count()).toBe(0);

  const added = onDisk().slice(before.length);
  expect(added.map((event) => event.kind)).toEqual(['unit.add', 'weight', 'unit.add']);
  expect(new Set(added.map((event) => event.at)).size).toBe(1);
  const farm = rebuildState(onDisk());
  const units = [...farm.units.values()];
  expect(units.map((unit) => [unit.name, unit.tag, unit.species, unit.sex])).toEqual([['Bess', 'B1', 'goat', 'F'], ['Bo', '', 'goat', 'U']]);
  expect(units[1]!.dam).toBe(units[0]!.uid);
  expect(farm.weights.map((weight) => weight.kg)).toEqual([20.412]);

  // The farm draws them.
  await page.goto(page.url().replace(/#.*$/, '#/animals'));
  await page.waitForSelector('text=Bess');
  await page.screenshot({ path: join(work, 'animals.png') });
  await page.close();
}, 400_000);

test('the template workbook itself, filled in with LibreOffice, is imported: its good rows in one batch', async () => {
  const page = await open();
  const { folder } = await saveThroughExportWindow(page, dist.host!.documents, '#impTpl', 'Import template ');
  const work = scratchFolder();
  const filled = join(work, 'Our farm.xlsx');
  // The example rows of the Animals tab typed over; People and Chores keep theirs.
  fillWorkbookByLibreOffice(join(folder, 'Barnlow import template.xlsx'), 'Animals', [
    animalRow({ Name: 'Clover', 'Tag / Tattoo': 'C7', Species: 'Rabbits', Sex: 'Doe', Born: '02/01/2025' }),
    animalRow({ Name: 'Nutmeg', Species: 'Rabbits', Sex: 'Buck', Dam: 'C7' }),
    animalRow({ Name: 'Ghost', Species: 'Goats', Born: '13/45/2024' }),
  ], filled);
  const before = onDisk();
  await page.setInputFiles('#impFile', filled);
  await page.waitForSelector('.modal h2:text("Import - Check it first")');
  // The dialog at desktop and phone widths (pictures to BARNLOW_SHOT_DIR when it is set).
  const shots = process.env.BARNLOW_SHOT_DIR ?? work;
  await page.screenshot({ path: join(shots, 'import-check-1100.png') });
  await page.setViewportSize({ width: 390, height: 800 });
  await page.screenshot({ path: join(shots, 'import-check-390.png') });
  expect(await page.$eval('.modal .mbox', (box) => box.getBoundingClientRect().right <= window.innerWidth)).toBe(true);
  expect(await page.evaluate(() => document.documentElement.scrollWidth <= window.innerWidth)).toBe(true);
  await page.setViewportSize({ width: 1100, height: 900 });
  expect(await page.textContent('.modal .mbody p')).toBe(
    '2 rows ready to add, 1 with a problem (Skipped - fix them in the file and import again; rows already added are found and skipped next time).');
  expect(await page.$$eval('.modal h3', (hs) => hs.map((h) => h.textContent))).toEqual(['Animals - 2 of 3']);
  const rows = await page.$$eval('.modal tbody tr', (trs) => trs.map((tr) => [...tr.children].slice(0, 3).map((td) => td.textContent)));
  expect(rows).toEqual([['2', '✓', 'Clover (C7)'], ['3', '✓', 'Nutmeg'], ['4', '✗', 'Ghost']]);
  await watchToasts(page);
  await page.click('#mSave');
  expect(await toastsSeen(page)).toEqual(['Added 2 rows.']);
  await page.waitForSelector('.modal', { state: 'detached' });

  const added = onDisk().slice(before.length);
  expect(added.map((event) => event.kind)).toEqual(['unit.add', 'unit.add']);
  expect(new Set(added.map((event) => event.at)).size).toBe(1);
  const units = [...rebuildState(onDisk()).units.values()];
  expect(units.map((unit) => [unit.name, unit.tag, unit.species, unit.sex, unit.birth])).toEqual([
    ['Clover', 'C7', 'rabbit', 'F', '2025-02-01'], ['Nutmeg', '', 'rabbit', 'M', null],
  ]);
  expect(units[1]!.dam).toBe(units[0]!.uid);
  await page.close();
}, 400_000);

test('a file that is not a spreadsheet: the notice, nothing written', async () => {
  const page = await open();
  const work = scratchFolder();
  writeFileSync(join(work, 'broken.xlsx'), 'not a zip at all');
  const before = onDisk();
  await page.setInputFiles('#impFile', join(work, 'broken.xlsx'));
  await page.waitForSelector(".modal h2:text(\"Couldn't read that file\")");
  expect(await page.textContent('.modal .mbody')).toMatch(/\. Save it as \.xlsx or \.csv and try again\.$/);
  await page.click('#mSave');
  expect(onDisk()).toEqual(before);
  await page.close();
});

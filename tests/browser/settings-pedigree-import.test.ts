import { expect, test } from 'vitest';
import type { Page } from 'playwright-core';
import { readFileSync, readdirSync, writeFileSync } from 'node:fs';
import { join } from 'node:path';
import { useDist } from './support/dist';
import { useScratchFolders } from '../support/scratch-folders';
import { useBrowserFarm } from '../support/browser-farm';
import { lineMaker } from './support/record-file';
import { saveThroughExportWindow } from './support/export-window';
import { toastsAtDialogs, toastsSeen, watchToasts } from './support/toasts';
import { convertByLibreOffice } from '../support/libreoffice';
import { readFolderWithPython } from '../web/documents/python-csv';
import { BELLA_PAPERS, papersItems, papersPdf } from '../web/animals/support/papers-fixture';
import { csvFromRows } from '../../web/documents';
import { rebuildState } from '../../web/core/log/rebuild-state';
import type { LogEvent } from '../../web/core/log/event';

// A parent brings in an animal's papers on the built pages with the real command layer: a PDF read
// by the PDF library in its worker, and a pedigree sheet from the template, filled in and saved as
// a workbook by LibreOffice, read in the sheet worker; matched to the farm's animals, checked, and
// added in one batch.
const dist = useDist({ host: true });
const farm = useBrowserFarm(dist);
const TODAY = '2026-06-15';
const line = lineMaker('pi', '2026-05-01T08:00:00.000Z');
const rabbit = (uid: string, data: Record<string, unknown>): string =>
  line('unit.add', { uid, kind: 'animal', species: 'rabbit', status: 'active', ...data });
const FARM = [
  line('farm.set', { name: 'Hillside Farm', units: 'imperial' }),
  line('terms.ok', { v: 1, by: 'Ann' }),
  rabbit('bella', { name: 'Bella', tag: 'HT12', sex: 'F', dam: 'mabel' }),
  rabbit('mabel', { name: 'Mabel', sex: 'F', status: 'reference' }),
  rabbit('sam', { name: 'Sammy', tag: 'S1', sex: 'M' }),
];

async function openCard(width = 1100): Promise<Page> {
  const { page } = await farm.open(FARM, '#/settings/animals', { today: TODAY, width });
  await page.waitForSelector('#pedImportCard');
  return page;
}

const work = useScratchFolders('barnlow-pedigree-');
/** The records written since, without the monthly snapshot the pages write on their own. */
const added = (before: readonly LogEvent[]): LogEvent[] => farm.onDisk().slice(before.length).filter((event) => event.kind !== 'snapshot');

test('papers from a PDF: matched to the farm, checked, added in one batch, and not doubled when read again', async () => {
  const page = await openCard();
  expect(await page.textContent('#pedImportCard')).toContain('PDF: Everbreed pedigrees so far.');
  const folder = work();
  await page.$eval('#pedImportCard', (card) => card.scrollIntoView());
  await page.screenshot({ path: join(process.env.BARNLOW_SHOT_DIR ?? folder, 'pedigree-card-1100.png') });
  const pdf = join(folder, 'bella.pdf');
  writeFileSync(pdf, papersPdf(papersItems(BELLA_PAPERS, ["Hill Top's Rabbitry", 'Jane Hill', 'Springfield'])));
  const before = farm.onDisk();
  const workers: string[] = [];
  page.on('worker', (worker) => workers.push(worker.url()));

  await page.setInputFiles('.pedFile', pdf);
  await page.waitForSelector('.modal h2:text("Import a pedigree - Check it first")');
  expect(await page.textContent('.modal .mbody p')).toBe(
    "6 animals on this Everbreed pedigree (papers from Hill Top's Rabbitry, Springfield). Animals already in Barnlow are matched by name or ear #; " +
    'the rest are added. Missing sire / dam links are filled in - a parent Barnlow already has is never changed.');
  // The PDF library parsed the file in its own worker.
  expect(workers.filter((url) => /\/assets\/pdf-worker-\w+\.mjs$/.test(url))).toHaveLength(1);
  expect(await page.$eval('#piSpecies', (s) => (s as HTMLSelectElement).selectedOptions[0]!.textContent)).toBe('Rabbits');
  expect(await page.inputValue('#piBreed')).toBe('Holland Lop');
  const rows = await page.$$eval('.modal tbody tr', (trs) => trs.map((tr) => {
    const cells = [...tr.children].map((td) => td.textContent ?? '');
    const pick = tr.querySelector('select')!;
    return [...cells.slice(0, 4), pick.selectedOptions[0]!.textContent];
  }));
  expect(rows).toEqual([
    ['The animal ♀', "Hill Top's Bella", 'HT12', '03/07/2025', '✓ In Barnlow: Bella (HT12)'],
    ['Sire ♂', "Oak's Duke", 'D9', '', '+ Add as an outside animal'],
    ['Dam ♀', 'Dot', 'T4', '01/02/2023', '+ Add as an outside animal'],
    ["Sire's sire ♂", 'Old Sam', 'S1', '', '✓ In Barnlow: Sammy (S1)'],
    ["Sire's dam ♀", 'E77', 'E77', '', '+ Add as an outside animal'],
    ["Dam's dam ♀", 'Daisy', '', '', '+ Add as an outside animal'],
  ]);
  // The card and the dialog at desktop and phone widths (pictures to BARNLOW_SHOT_DIR when it is set).
  const shots = process.env.BARNLOW_SHOT_DIR ?? folder;
  await page.screenshot({ path: join(shots, 'pedigree-check-1100.png') });
  await page.setViewportSize({ width: 390, height: 800 });
  await page.screenshot({ path: join(shots, 'pedigree-check-390.png') });
  expect(await page.evaluate(() => document.documentElement.scrollWidth <= window.innerWidth)).toBe(true);
  expect(await page.$eval('.modal .mbox', (box) => box.getBoundingClientRect().right <= window.innerWidth)).toBe(true);
  await page.setViewportSize({ width: 1100, height: 900 });
  // Old Sam is someone else after all: he is added as an outside animal.
  await page.selectOption('.piPick[data-i="3"]', '+outside');
  await page.click('#piBreed');
  await page.keyboard.press('Control+A');
  await page.keyboard.type('Mini Lop');
  await watchToasts(page);
  await page.click('#mSave');
  await page.waitForSelector('.modal h2:text("Some parents were already set")');
  expect(await page.textContent('.modal .mbody')).toBe("Hill Top's Bella: Barnlow already has Mabel as the dam - kept.");
  expect(page.url()).toMatch(/#\/animal\/bella$/);
  expect(await toastsSeen(page)).toEqual(['Pedigree imported: 5 added, 4 parent links filled in.']);
  // The toast stays while the animal's page is drawn under the notice: it shows as the dialog closes
  // and still as the notice opens over the page.
  expect(await toastsAtDialogs(page)).toEqual([
    ['Pedigree imported: 5 added, 4 parent links filled in.'], ['Pedigree imported: 5 added, 4 parent links filled in.']]);
  await page.click('#mSave');

  const batch = added(before);
  expect(new Set(batch.map((event) => event.at)).size).toBe(1);
  expect(batch.map((event) => event.kind)).toEqual(['unit.add', 'unit.add', 'unit.add', 'unit.add', 'unit.add', 'unit.edit', 'unit.edit', 'unit.edit']);
  const state = rebuildState(farm.onDisk());
  const named = (name: string) => [...state.units.values()].find((unit) => unit.name === name)!;
  const bella = state.units.get('bella')!;
  expect([bella.sire, bella.dam]).toEqual([named('Duke').uid, 'mabel']);
  expect(named('Duke')).toMatchObject({ status: 'reference', sex: 'M', tag: 'D9', breeder: 'Oak', breed: 'Mini Lop', gcNo: 'GC55', legs: 'Full Legs' });
  expect([named('Duke').sire, named('Duke').dam]).toEqual([named('Old Sam').uid, named('E77').uid]);
  expect(named('E77')).toMatchObject({ tag: 'E77', sex: 'F', breed: 'Mini Lop' });
  expect(named('Dot')).toMatchObject({ breed: 'Netherland Dwarf', birth: '2023-01-02', dam: named('Daisy').uid });
  expect(state.units.get('sam')!.sire).toBeNull();

  // The same papers again: everything is matched, nothing to add.
  await page.goto(page.url().replace(/#.*$/, '#/settings/animals'));
  await page.waitForSelector('#pedImportCard');
  const second = farm.onDisk();
  await page.setInputFiles('.pedFile', pdf);
  await page.waitForSelector('.modal h2:text("Import a pedigree - Check it first")');
  // Old Sam's ear number is Sammy's too: both could be him, and the user picks.
  expect(await page.$$eval('.modal tbody select', (picks) => picks.map((pick) => (pick as HTMLSelectElement).value.startsWith('+')))).toEqual(
    [false, false, false, true, false, false]);
  expect(await page.textContent('.modal tbody tr:nth-child(4) td:nth-child(2) .bad')).toBe('2 animals in Barnlow could be this one - pick it.');
  await page.selectOption('.piPick[data-i="3"]', named('Old Sam').uid);
  await page.click('#mSave');
  await page.waitForSelector('.modal h2:text("Nothing to add")');
  expect(await page.textContent('.modal .mbody')).toBe('Every animal and every parent link on this pedigree is already in Barnlow.');
  await page.click('#mSave');
  expect(added(second)).toEqual([]);
  await page.close();
}, 300_000);

test('files that are no papers: the notices, nothing written', async () => {
  const page = await openCard();
  const folder = work();
  const before = farm.onDisk();
  const cases: [string, string | Uint8Array, string, string][] = [
    ['broken.pdf', 'not a pdf at all', '.pedFile', "Couldn't read that PDF"],
    ['letter.pdf', papersPdf(papersItems(BELLA_PAPERS.slice(0, 2))), '.pedFile', 'Not a pedigree Barnlow can read yet'],
    ['list.csv', 'Name,Tag\nBella,B1\n', '.pedSheet', 'Not a pedigree sheet'],
    ['broken.xlsx', 'not a zip', '.pedSheet', "Couldn't read that file"],
  ];
  const bodies: string[] = [];
  for (const [name, content, input, title] of cases) {
    writeFileSync(join(folder, name), content);
    await page.setInputFiles(input, join(folder, name));
    await page.waitForSelector(`.modal h2:text(${JSON.stringify(title)})`);
    bodies.push((await page.textContent('.modal .mbody')) ?? '');
    await page.click('#mSave');
    await page.waitForSelector('.modal', { state: 'detached' });
  }
  expect(bodies[0]).toBe('This file is not a PDF that Barnlow can open');
  expect(bodies[1]).toBe('Barnlow reads Everbreed pedigree PDFs so far.');
  expect(bodies[2]).toBe('No "On the papers" column - use the pedigree template.\n\nPress "Get the pedigree template" for one to fill in.');
  expect(bodies[3]).toMatch(/\. Save it as \.xlsx or \.csv and try again\.$/);
  expect(added(before)).toEqual([]);
  await page.close();
}, 300_000);

test('the pedigree template written out, filled in, saved as a workbook by LibreOffice and imported', async () => {
  const page = await openCard();
  const { folder, note } = await saveThroughExportWindow(page, dist.host!.documents, '.pedTpl', 'Pedigree template ');
  expect(note).toContain('Each row is a spot on the papers (The animal, Sire, Dam, Sire\'s sire...).');
  expect(readdirSync(folder)).toEqual(['Barnlow pedigree template.csv']);
  const template = (readFolderWithPython(folder) as Record<string, string[][]>)['Barnlow pedigree template.csv']!;
  expect(template).toHaveLength(16);

  // Filled in as a person would: the animal, its sire and the sire's dam; the dam's sire without a dam.
  const fill: Record<string, [string, string, string]> = {
    'The animal': ['Hill Top', 'Clover', 'C1'],
    Sire: ['', 'Sammy', 'S1'],
    "Sire's dam": ['', 'Queenie', ''],
    "Dam's sire": ['', '', 'X5'],
  };
  const rows = template.map((row) => (fill[row[0]!] ? [row[0]!, ...fill[row[0]!]!, ...row.slice(4)] : row));
  rows[1]![5] = '03/02/2026';
  const dir = work();
  writeFileSync(join(dir, 'papers.csv'), csvFromRows(rows));
  const workbook = convertByLibreOffice(join(dir, 'papers.csv'), 'xlsx', dir);
  const before = farm.onDisk();
  await page.setInputFiles('.pedSheet', workbook);
  await page.waitForSelector('.modal h2:text("Import a pedigree - Check it first")');
  expect(await page.textContent('.modal .mbody p')).toMatch(/^4 animals on this pedigree\. /);
  expect(await page.$$eval('.modal .mbody > p.bad', (ps) => ps.map((p) => p.textContent))).toEqual([
    "X5 (Dam's sire): no row for dam, so it isn't linked.",
  ]);
  await page.click('#mSave');
  await page.waitForFunction(() => location.hash.startsWith('#/animal/'));
  const batch = added(before);
  expect(new Set(batch.map((event) => event.at)).size).toBe(1);
  const state = rebuildState(farm.onDisk());
  const clover = [...state.units.values()].find((unit) => unit.name === 'Clover')!;
  expect(clover).toMatchObject({ status: 'active', tag: 'C1', breeder: 'Hill Top', birth: '2026-03-02', sire: 'sam' });
  expect(page.url()).toMatch(new RegExp(`#/animal/${clover.uid}$`));
  const queenie = [...state.units.values()].find((unit) => unit.name === 'Queenie')!;
  expect([queenie.status, queenie.sex, state.units.get('sam')!.dam]).toEqual(['reference', 'F', queenie.uid]);
  expect([...state.units.values()].find((unit) => unit.tag === 'X5')).toMatchObject({ name: 'X5', sex: 'M', status: 'reference' });
  expect(readFileSync(workbook).subarray(0, 2).toString()).toBe('PK');
  await page.close();
}, 400_000);

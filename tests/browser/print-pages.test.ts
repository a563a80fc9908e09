import { afterEach, beforeEach, expect, test } from 'vitest';
import type { Page } from 'playwright-core';
import { execFileSync } from 'node:child_process';
import { existsSync, readdirSync, rmSync } from 'node:fs';
import { join } from 'node:path';
import { eventLine } from '../../web/core/log/event';
import { useDist } from './support/dist';
import { LONG_WORD, PIP, printEvents, QUEEN } from '../web/business/print/print-farm';
import { PEDIGREE_ROOT, pedigreeEvents } from '../web/business/print/pedigree-farm';
import { readFolderWithPython } from '../web/documents/python-csv';

// The Print page and the printed pedigree of the built pages in Chromium, their files written by the
// real command layer into the export folder and read back by qpdf and poppler.
const dist = useDist({ host: true });
const TODAY = '2026-05-20';
const SHOTS = process.env.BARNLOW_SHOT_DIR;

let pageErrors: string[] = [];
beforeEach(() => {
  dist.host!.emptyDataFolder();
  rmSync(join(dist.host!.documents, 'Barnlow Exports'), { recursive: true, force: true });
  pageErrors = [];
});
afterEach(() => expect(pageErrors).toEqual([]));

const TERMS = JSON.stringify({ id: 'pt-terms', at: '2026-05-01T09:00:00.000Z', dev: 'pc', kind: 'terms.ok', data: { v: 1, by: 'Ann' } });

async function open(lines: readonly string[], route: string, width = 1100): Promise<Page> {
  dist.plantRecords([...lines, TERMS]);
  return dist.open(route, { width, height: 900 }, async (p) => {
    p.on('pageerror', (e) => pageErrors.push(String(e)));
    await p.clock.install({ time: new Date(`${TODAY}T12:00:00Z`) });
  });
}

const run = (cmd: string, ...args: string[]): string => execFileSync(cmd, args, { encoding: 'utf8' });
const exports = (): string => join(dist.host!.documents, 'Barnlow Exports');

function readBack(file: string): { text: string; title: string; pages: number } {
  expect(run('qpdf', '--check', file)).toContain('No syntax or stream encoding errors found');
  const info = run('pdfinfo', file);
  return {
    text: run('pdftotext', '-layout', file, '-'),
    title: /^Title:\s+(.*)$/m.exec(info)![1]!,
    pages: Number(/^Pages:\s+(\d+)$/m.exec(info)![1]),
  };
}

async function saved(page: Page, button: string): Promise<string> {
  await page.click(`[data-out="${button}"]`);
  await page.waitForFunction(() => /Saved to|A new email|Couldn't/.test(document.querySelector('.prmsg')?.textContent ?? ''));
  return (await page.textContent('.prmsg')) ?? '';
}

test('#/print: the summary list, a layout and a section picked, saved as a PDF whose rows are those of the preview', async () => {
  const page = await open(printEvents().map(eventLine), '#/print');
  await page.waitForSelector('.recpage h2');
  expect(await page.textContent('.recpage h2')).toBe('All animals - summary');
  expect(await page.$$eval('.recpage .rsec h3', (h) => h.map((e) => e.textContent))).toEqual(['Goats (6)', 'Sheep (1)']);
  if (SHOTS) await page.screenshot({ path: join(SHOTS, 'print-list-1100.png'), fullPage: true });

  // The species by keyboard: Goats only; then the place.
  await page.focus('#prSpecies');
  await page.keyboard.press('ArrowDown');
  await page.waitForFunction(() => document.querySelector('.recpage h2')?.textContent === 'Goats - summary');
  await page.selectOption('#prLoc', 'North barn');
  await page.waitForFunction(() => document.querySelector('.recpage h2')?.textContent === 'Goats · North barn - summary');
  const names = await page.$$eval('.recpage tbody tr td:first-child', (td) => td.map((e) => e.textContent));
  expect(names).toEqual([LONG_WORD, QUEEN]);

  const message = await saved(page, 'save');
  const folder = join(exports(), `Goats - North barn list ${TODAY}`);
  expect(message).toBe(`Saved to ${folder}`);
  const file = join(folder, 'Goats - North barn list.pdf');
  const pdf = readBack(file);
  expect([pdf.title, pdf.pages]).toEqual(['Goats · North barn - summary', 1]);
  expect(pdf.text).toContain('Goats (2)');
  // Every cell of the preview is in the PDF.
  const cells = await page.$$eval('.recpage tbody td', (td) => td.map((e) => e.textContent ?? ''));
  const words = run('pdftotext', '-raw', file, '-').split(/\s+/);
  for (const word of cells.join(' ').split(/\s+/).filter((w) => w && w !== LONG_WORD)) expect(words, word).toContain(word);

  // Full records, without weights: the choice is kept on this device.
  await page.click('[data-layout="full"]');
  await page.waitForSelector('input[data-sec="weights"]');
  await page.click('input[data-sec="weights"]');
  await page.waitForFunction(() => !document.querySelector('.rsec[data-sec="weights"]'));
  expect(await page.$$eval('.recpage h2', (h) => h.map((e) => e.textContent))).toEqual([`${LONG_WORD} (G2)`, `${QUEEN} (G<1>&)`]);
  const stored = JSON.parse((await page.evaluate(() => localStorage.getItem('wbq-print')))!);
  expect(stored).toMatchObject({ layout: 'full', species: 'goat', loc: 'North barn' });
  expect(stored.secs).not.toContain('weights');
  expect(stored).not.toHaveProperty('to');

  // The print dialog of the web view, on the page as shown.
  await page.evaluate(() => {
    (window as unknown as { printed: number }).printed = 0;
    window.print = () => void ((window as unknown as { printed: number }).printed += 1);
  });
  await page.click('[data-out="print"]');
  expect(await page.evaluate(() => (window as unknown as { printed: number }).printed)).toBe(1);

  // E-mail saves the PDF first, then hands it to the desktop's mail with the folder beside it.
  const mailed = await saved(page, 'mail');
  const recordsFolder = join(exports(), `Goats - North barn records ${TODAY}`);
  expect(mailed).toMatch(/^(A new email is open - drag "Goats - North barn records\.pdf" from the Explorer window into it\.|Saved to .* - attach it to an email from there\.)$/);
  const full = readBack(join(recordsFolder, 'Goats - North barn records.pdf'));
  expect(full.text).toContain(LONG_WORD);
  expect(full.text).toContain('Breeding & births');
  expect(full.text).not.toContain('Weights');

  // The treatment log with its dates typed.
  await page.click('[data-layout="log"]');
  await page.waitForSelector('#prFrom');
  await page.click('#prFrom', { clickCount: 3 });
  await page.keyboard.type('03/11/2026');
  await page.keyboard.press('Tab');
  await page.waitForFunction(() => document.querySelector('.recpage p')?.textContent?.startsWith('03/11/2026 to 05/20/2026 · 1 treatment'));
  expect(await page.$$eval('.recpage tbody tr', (tr) => tr.length)).toBe(1);
  expect(JSON.parse((await page.evaluate(() => localStorage.getItem('wbq-print')))!).from).toBe('2026-03-11');
});

test('the preview at 1100 and 390 px: nothing sticks out sideways on a phone', async () => {
  const page = await open(printEvents().map(eventLine), '#/print/animal/g1', 390);
  await page.waitForSelector('.recpage h2');
  expect(await page.evaluate(() => document.documentElement.scrollWidth - window.innerWidth)).toBe(0);
  // Words stay whole: a table cell of one word ("Withdrawal", "05/15/2026") sits on one line.
  const broken = await page.$$eval('.recpage th, .recpage td', (cells) => cells.filter((cell) => {
    const text = cell.textContent ?? '';
    if (!text || /\s/.test(text)) return false;
    const range = document.createRange();
    range.selectNodeContents(cell);
    return new Set(Array.from(range.getClientRects(), (r) => Math.round(r.top))).size > 1;
  }).map((cell) => cell.textContent));
  expect(broken).toEqual([]);
  if (SHOTS) await page.screenshot({ path: join(SHOTS, 'print-animal-390.png'), fullPage: true });
  await page.setViewportSize({ width: 1100, height: 900 });
  if (SHOTS) await page.screenshot({ path: join(SHOTS, 'print-animal-1100.png'), fullPage: true });
});

test('#/print/animal/<uid>: one animal\'s record, its sections, saved as "Record <name>"', async () => {
  const page = await open(printEvents().map(eventLine), '#/print/animal/g3');
  await page.waitForSelector('.recpage h2');
  expect(await page.textContent('.prbar .back')).toBe(`‹ ${PIP} (G3)`);
  expect(await page.$('#prSpecies')).toBeNull();
  expect(await page.$$eval('input[data-sec]', (i) => i.length)).toBe(8);
  expect(await page.$$eval('.rsec h3', (h) => h.map((e) => e.textContent))).toEqual(
    ['Details', 'Withdrawal holds', 'Treatments', 'Health checks & notes', 'Weights', 'Breeding & births']);
  expect(await saved(page, 'save')).toBe(`Saved to ${join(exports(), `Record OBriens Pip ${TODAY}`)}`);
  const pdf = readBack(join(exports(), `Record OBriens Pip ${TODAY}`, 'Record OBriens Pip.pdf'));
  expect(pdf.title).toBe(`${PIP} (G3)`);
  expect(pdf.text).toContain('None on file.');
  expect(readdirSync(exports())).toEqual([`Record OBriens Pip ${TODAY}`]);
});

test('the printed pedigree: generations chosen, missing ancestors as empty boxes, saved as a PDF and a spreadsheet', async () => {
  const page = await open(pedigreeEvents().map(eventLine), `#/pedigree/${PEDIGREE_ROOT}`);
  await page.waitForSelector('.pedsheet .pchart');
  await page.click('button[data-gens="5"]');
  await page.waitForSelector('button[data-gens="5"].on');
  expect(JSON.parse((await page.evaluate(() => localStorage.getItem('wbq-device')))!).pedGens).toBe(5);
  expect(await page.$$eval('.pedsheet:not(.pbreak) .pgens div', (d) => d.map((e) => e.textContent))).toEqual(
    ['Parents', 'Grandparents', 'Great-grandparents', '2× Great-grandparents', '3× Great-grandparents']);
  expect(await page.$$eval('.pedsheet:not(.pbreak) .pbox.empty', (b) => b.length)).toBeGreaterThan(0);
  expect(await page.textContent('#pedMore + *, label:has(#pedMore)')).toMatch(/Older generations on \d+ extra pages?/);
  if (SHOTS) await page.screenshot({ path: join(SHOTS, 'pedigree-1100.png'), fullPage: false });
  await page.click('[data-out="save"]');
  await page.waitForFunction(() => /Saved to|Couldn't/.test(document.querySelector('#pedMsg')?.textContent ?? ''));
  const folder = join(exports(), `Pedigree Zoë Belle Queen  Co ${TODAY}`);
  expect(await page.textContent('#pedMsg')).toBe(`Saved to ${folder}`);
  const file = join(folder, 'Pedigree Zoë Belle Queen  Co.pdf');
  expect(existsSync(file)).toBe(true);
  const pdf = readBack(file);
  expect(pdf.title).toBe('Pedigree - Zoë “Belle” <Queen> & Co');
  expect(pdf.pages).toBeGreaterThan(1);
  expect(pdf.text).toContain('3× Great-grandparents');
  expect(pdf.text).toContain(`Page 1 of ${pdf.pages}`);

  await page.click('[data-csv="save"]');
  await page.waitForFunction(() => /spreadsheet|Excel/.test(document.querySelector('#pedMsg')?.textContent ?? ''));
  // The export folder of the PDF is never written into again: the sheet gets one of its own.
  const sheetFolder = `${folder} (2)`;
  expect(await page.textContent('#pedMsg')).toBe(
    `Saved to ${sheetFolder} - open it in Excel, or another Barnlow can import it (Settings › Import a pedigree › From a spreadsheet).`);
  const sheet = readFolderWithPython(sheetFolder)['Pedigree Zoë Belle Queen  Co.csv'] as string[][];
  // The byte order mark opens the first cell; five generations as the chart shows them.
  expect(sheet[0]).toEqual(['\uFEFFOn the papers', 'Prefix', 'Name', 'Ear # / ID', 'Sex', 'Born', 'Breed', 'Colour', 'Weight', 'Reg #', 'GC #', 'Legs']);
  expect(sheet).toHaveLength(32);
  expect(sheet[1]).toEqual(['The animal', "Hill Top's", 'Zoë “Belle” <Queen> & Co', 'T-0', 'F', '', 'Rex', '', '', '', '', '']);
  expect(sheet[2]!.slice(0, 5)).toEqual(['Sire', '', 'Rabbit S', 'T-S', 'M']);
  expect(sheet[5]).toEqual(["Sire's dam", ...Array<string>(11).fill('')]);
  expect(sheet[16]!.slice(0, 3)).toEqual(["Sire's sire's sire's sire", '', 'Rabbit SSSS']);
});

test('#/print on 130 goats: the screen shows 50 rows at a time, printing draws every row first and hides the button', async () => {
  const goats = Array.from({ length: 130 }, (_, i) => JSON.stringify({
    id: `pg${i}`, at: '2026-05-02T00:00:00.000Z', dev: 'pc', kind: 'unit.add',
    data: { uid: `pg${i + 1}`, species: 'goat', sex: 'F', name: `Goat ${i + 1}`, tag: `G${i + 1}` },
  }));
  const page = await open(goats, '#/print');
  await page.waitForSelector('.recpage h2');
  const rows = (): Promise<string[]> => page.$$eval('.recpage tbody tr td:first-child', (td) => td.map((e) => e.textContent ?? ''));
  expect(await page.textContent('.recpage .rsec h3')).toBe('Goats (130)');
  expect(await page.textContent('.recpage .phead2 p')).toContain('130 entries');
  expect(await rows()).toEqual(Array.from({ length: 50 }, (_, i) => `Goat ${i + 1}`));
  await page.getByRole('button', { name: 'Show 50 more (80 left)' }).click();
  expect(await rows()).toHaveLength(100);

  // The page's Print button: every row is there before the print dialog opens, and no button prints.
  await page.evaluate(() => {
    window.print = () => {
      (window as unknown as { printedRows?: number }).printedRows = document.querySelectorAll('.recpage tbody tr').length;
    };
  });
  await page.click('[data-out="print"]');
  expect(await page.evaluate(() => (window as unknown as { printedRows?: number }).printedRows)).toBe(130);
  expect(await rows()).toEqual(Array.from({ length: 130 }, (_, i) => `Goat ${i + 1}`));

  // A redraw on the same route keeps the rows shown; opened afresh from another page it shows 50,
  // and printing by the browser's own command (no button pressed) draws them all.
  await page.click('#prArch');
  expect(await rows()).toHaveLength(130);
  await page.evaluate(() => { location.hash = '#/today'; });
  await page.waitForSelector('.printpg', { state: 'detached' });
  await page.evaluate(() => { location.hash = '#/print'; });
  await page.waitForFunction(() => document.querySelectorAll('.recpage tbody tr').length === 50);
  await page.emulateMedia({ media: 'print' });
  await page.evaluate(() => window.dispatchEvent(new Event('beforeprint')));
  expect(await rows()).toHaveLength(130);

  // Full records: 50 animals' records at first, the rest on the button; the saved PDF holds all 130.
  await page.emulateMedia({ media: 'screen' });
  await page.click('[data-layout="full"]');
  await page.waitForFunction(() => document.querySelectorAll('.recpage').length === 50);
  expect(await page.isVisible('button.morerows')).toBe(true);
  await page.emulateMedia({ media: 'print' });
  expect(await page.isVisible('button.morerows')).toBe(false);
  await page.emulateMedia({ media: 'screen' });
  expect(await saved(page, 'save')).toMatch(/^Saved to /);
  const folder = readdirSync(exports()).find((f) => f.startsWith('All animals records'))!;
  const text = readBack(join(exports(), folder, 'All animals records.pdf')).text;
  for (const n of [1, 50, 51, 130]) expect(text).toContain(`Goat ${n}`);
});

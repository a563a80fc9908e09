import { expect, test } from 'vitest';
import type { Page } from 'playwright-core';
import { mkdtempSync, readFileSync, readdirSync, rmSync } from 'node:fs';
import { tmpdir } from 'node:os';
import { join } from 'node:path';
import { useDist } from './support/dist';
import { useBrowserFarm, waitUntil } from '../support/browser-farm';
import { readFolderWithPython } from '../web/documents/python-csv';
import { convertByLibreOffice } from '../support/libreoffice';
import { PROJECT_MONEY, STORY, YOUTH_TODAY, youthFarm } from './fixtures/youth-farm';
import { lastMonthSnapshotLine } from './support/record-file';

// The 4-H / FFA page, the record book and the worksheet of the built pages in Chromium, through the
// real command layer, with real key presses; every write is read back from the record file and
// every saved file by a standard reader.
const dist = useDist({ host: true });
const exportsDir = (): string => join(dist.host!.documents, 'Barnlow Exports');
const farm = useBrowserFarm(dist, () => [exportsDir()]);

async function open(route: string, width = 1100): Promise<Page> {
  const { page } = await farm.open([...youthFarm(), lastMonthSnapshotLine(YOUTH_TODAY)], route, { today: YOUTH_TODAY, width });
  await page.waitForSelector('#youthPg, #reportPg, #worksheetPg');
  return page;
}

async function typeInto(page: Page, selector: string, text: string): Promise<void> {
  await page.click(selector);
  await page.keyboard.press('Control+A');
  await page.keyboard.type(text);
}

const added = (before: number) => farm.onDisk().slice(before).filter((e) => e.kind !== 'device.set');

async function tab(page: Page, name: string): Promise<void> {
  await page.click(`[data-ytab="${name}"]`);
  await page.waitForSelector(`[data-ytab="${name}"].on`);
}

/** The kit notice now open (over a dialog holding `under`, when given), closed after reading it. */
async function notice(page: Page, under = '#none'): Promise<string> {
  await page.waitForSelector(`.modal:not(:has(${under})) .mbox p`);
  const text = (await page.locator('.modal').last().locator('p').first().textContent()) ?? '';
  await page.locator('.modal').last().locator('button').last().click();
  return text;
}

test('the 4-H / FFA page: members, a project from loose animals and one by the editor, an activity, money and the goals', async () => {
  const page = await open('#/records');
  expect(await page.locator('[data-ypid]').allTextContents()).toEqual(['Ann · 4-H', 'Sam · FFA']);
  expect(await page.textContent('#youthPg .yprojects')).toContain('Market goat 2026');
  expect(await page.textContent('#youthPg .yprojects')).toContain('In $445.00 · Out $295.65');
  expect(await page.textContent('#youthPg')).toContain("Animals already marked as Ann's: Rabbits (1).");

  let before = farm.onDisk().length;
  await page.click('#ypMake');
  await page.waitForFunction(() => !document.querySelector('#ypMake'));
  expect(added(before).map((e) => [e.kind, e.data.name, e.data.uids, e.data.start])).toEqual([['project.set', 'Rabbits 2026', ['bun'], null]]);

  // A new project through the editor: no name refused, then saved with the ticked animal.
  before = farm.onDisk().length;
  await page.click('#ypNew');
  await page.waitForSelector('#pjName');
  await page.click('#mSave');
  expect(await notice(page, '#pjName')).toBe('Name the project.');
  await typeInto(page, '#pjName', 'Breeding does "27"');
  await page.selectOption('#pjSpecies', 'rabbit');
  expect(await page.locator('#pjAnimals label').first().textContent()).toContain('Bun');
  await page.check('#pjAnimals input[value="bun"]');
  await typeInto(page, '#pjEnd', '10/01/2027');
  await page.click('#mSave');
  await page.waitForSelector('.modal', { state: 'detached' });
  expect(added(before).map((e) => e.data)).toEqual([expect.objectContaining({
    pid: 'kid', name: 'Breeding does "27"', program: '4-H', species: 'rabbit', uids: ['bun'], start: YOUTH_TODAY, end: '2027-10-01', active: true,
  })]);

  // The activity log: this year's hours, and a new entry through the activity form.
  await tab(page, 'log');
  expect(await page.locator('#youthPg .ffig').allTextContents()).toEqual(expect.arrayContaining(['6Show / Contest / Competition', '3Community service']));
  before = farm.onDisk().length;
  await page.click('#yaNew');
  await page.waitForSelector('#aHours');
  await typeInto(page, '#aHours', '2.5');
  await typeInto(page, '#aText', 'Trimmed hooves');
  await page.click('#mSave');
  await page.waitForSelector('.modal', { state: 'detached' });
  expect(added(before).map((e) => [e.kind, e.data.pid, e.data.hours, e.data.text])).toEqual([['activity.set', 'kid', 2.5, 'Trimmed hooves']]);
  await page.waitForFunction(() => document.querySelector('#youthPg tbody tr')?.textContent?.includes('Trimmed hooves'));

  // The money tab: this year's figures and the project table; a new entry through the money form, the member fixed.
  await tab(page, 'money');
  expect(await page.locator('#youthPg .ffig b').allTextContents()).toEqual(['$445.00', '$295.65', '$149.35']);
  expect(await page.textContent('#youthPg table')).toContain('Market goat 2026$445.00$295.65$149.35$225.00');
  before = farm.onDisk().length;
  await page.click('#ymNew');
  await page.waitForSelector('#mAmt');
  expect(await page.isDisabled('#mYouth')).toBe(true);
  await typeInto(page, '#mAmt', '12.75');
  await page.click('#mSave');
  await page.waitForSelector('#mAmt', { state: 'detached' });
  expect(added(before).filter((e) => e.kind === 'money.set').map((e) => [e.data.pid, e.data.amount])).toEqual([['kid', 12.75]]);

  // Goals + story: a draft survives a redraw; Save writes the four fields under the year.
  await tab(page, 'notes');
  expect(await page.inputValue('#ygStory')).toBe(STORY);
  await typeInto(page, '#ygGoals', 'Gain weight\n\n  Win a ribbon  ');
  await typeInto(page, '#ygStory', 'My goat grew fast');
  expect(await page.textContent('#ygWords')).toBe('(4 words)');
  await tab(page, 'projects');
  await tab(page, 'notes');
  expect(await page.inputValue('#ygStory')).toBe('My goat grew fast');
  before = farm.onDisk().length;
  await page.click('#ygSave');
  await waitUntil(() => added(before).length > 0, 'the goals and story written');
  expect(added(before).map((e) => e.data)).toEqual([{ pid: 'kid', year: '2026', goals: ['Gain weight', 'Win a ribbon'], story: 'My goat grew fast', learned: 'Patience & <b>care</b>', qa: '' }]);
  expect(await page.inputValue('#ygLearned')).toBe('Patience & <b>care</b>');
});

/** Whole cents of a dollar text ("-$1.50" -> -150). */
const cents = (text: string): number => Math.round(Number(text.replace(/[$,]/g, '')) * 100);

test('the record book: a project fills the tab, bad dates are refused, the book matches its CSV files, the county link is saved', async () => {
  const page = await open('#/records');
  await tab(page, 'book');
  // The county link: a bad address is refused, then the link is saved with farm.set.
  let before = farm.onDisk().length;
  await page.click('#ybSetLink');
  await typeInto(page, '#rlUrl', 'county.example');
  await page.click('#mSave');
  await page.waitForSelector('.toast:has-text("Type the whole address")');
  await typeInto(page, '#rlUrl', '  https://polk.example.org/4h  ');
  await page.click('#mSave');
  await page.waitForSelector('#ybOpenLink');
  expect(added(before).map((e) => [e.kind, e.data])).toEqual([['farm.set', { recordLink: 'https://polk.example.org/4h' }]]);

  await page.selectOption('#ybProject', 'pj1');
  await page.waitForFunction(() => (document.querySelector('#ybFrom') as HTMLInputElement | null)?.value === '02/01/2026');
  expect(await page.inputValue('#ybTo')).toBe('08/20/2026');
  expect(await page.isChecked('#ybAnimals input[value="pepper"]')).toBe(true);
  expect(await page.isChecked('#ybAnimals input[value="bun"]')).toBe(false);

  before = farm.onDisk().length;
  await typeInto(page, '#ybFrom', '13/45/2026');
  await page.click('#ybMake');
  expect(await notice(page)).toBe('Type the dates like 09/01/2026.');
  expect(page.url()).toContain('#/records');
  await typeInto(page, '#ybFrom', '02/01/2026');
  await page.click('#ybMake');
  await page.waitForSelector('#reportPg .report');
  const book = (await page.textContent('#reportPg .report')) ?? '';
  expect(book).toContain('4-H livestock record (General)');
  expect(book).toContain('Ann · Feb 1 - Aug 20 · Intermediate');
  for (const title of ['Member', 'My goals', 'Animals (Inventory)', 'Feed record', 'Health record', 'Weights and average daily gain', 'Expenses and income', 'Profit or loss', 'Project activities', 'Community service', 'My story', 'Signatures']) {
    expect(await page.locator('#reportPg h2', { hasText: title }).count()).toBeGreaterThan(0);
  }
  expect(await page.locator('#reportPg h2', { hasText: 'Breeding record' }).count()).toBe(0);
  expect(book).toContain('Mar 9');
  const profit = await page.locator('#reportPg table.two tr', { hasText: 'Profit / Loss' }).locator('td').textContent();
  const totals = await page.locator('#reportPg .side2 tr.total td:last-child').allTextContents();

  await page.click('#rbSave');
  await page.waitForSelector('#expOk');
  await page.click('#expOk');
  await page.waitForFunction(() => document.querySelector('#rbSaved')?.textContent?.startsWith('Saved to '));
  const [folderName] = readdirSync(exportsDir());
  expect(folderName).toBe(`Record book ${YOUTH_TODAY} 4-H livestock record General - Ann 2026`);
  const folder = join(exportsDir(), folderName!);
  expect(readdirSync(folder).sort()).toEqual(['animals.csv', 'journal.csv', 'money.csv', 'record-book.html']);
  const files = readFolderWithPython(folder) as Record<string, string[][]>;
  const money = files['money.csv']!;
  expect(money[0]).toEqual(['date', 'type', 'category', 'amount', 'project', 'paid_by', 'animal', 'quantity', 'unit', 'note']);
  expect(money.slice(1).map((r) => r[0])).toEqual(PROJECT_MONEY.map((m) => m.date));
  const sum = (kind: string): number => money.slice(1).filter((r) => r[1] === kind).reduce((s, r) => s + Math.round(Number(r[3]) * 100), 0);
  expect(totals.map(cents)).toEqual([sum('expense'), sum('income')]);
  expect(cents(profit ?? '')).toBe(sum('income') - sum('expense'));
  expect(files['journal.csv']!.slice(1).map((r) => r[3])).toEqual(['Built the pen', 'Club meeting', 'Food bank', 'Quality Assurance class', 'County fair market show']);
  expect(files['animals.csv']!.slice(1).map((r) => [r[0], r[6], r[7]])).toEqual([['Pepper (T-12)', '2026-02-02 20.00 kg', '2026-08-15 41.00 kg']]);
  const html = readFileSync(join(folder, 'record-book.html'), 'utf8');
  expect(html.startsWith('<!DOCTYPE html>')).toBe(true);
  expect(html).toContain('<title>4-H livestock record (General) - Ann 2026</title>');
  expect(html).toContain('<h2>Weights and average daily gain</h2>');
  expect(html).toContain('I raised &quot;Pepper&quot; from a kid. My café job');
});

// LibreOffice reading the RTF back takes most of this test's time, and several times longer on a
// busy machine: the test gets the time the other tests that start LibreOffice get.
test('the worksheet: parts for the programmes, an edit saved and shown next time, Reset, Copy and the RTF and text files', async () => {
  const page = await open('#/records');
  await page.context().grantPermissions(['clipboard-read', 'clipboard-write']);
  await tab(page, 'book');
  await page.selectOption('#ybProject', 'pj1');
  await page.waitForFunction(() => (document.querySelector('#ybFrom') as HTMLInputElement | null)?.value === '02/01/2026');
  await page.click('#ybSheet');
  await page.waitForSelector('#worksheetPg');
  expect(await page.textContent('#worksheetPg h1')).toBe('Copy-paste worksheet - Ann');
  expect(await page.locator('[data-part]').count()).toBe(26);
  expect(await page.inputValue('[data-part="expenses"] textarea')).toContain('TOTAL: $295.65');
  expect(await page.inputValue('[data-part="breeding"] textarea')).toBe('N/A');
  expect(await page.inputValue('[data-part="story"] textarea')).toBe(STORY);
  await page.check('#wsFfa');
  await page.waitForFunction(() => document.querySelectorAll('[data-part]').length === 30);

  // An edit typed by keys, kept through a redraw, saved; the next visit shows it with Reset.
  await page.click('[data-part="goals"] textarea');
  await page.keyboard.press('Control+End');
  await page.keyboard.type('\n3. Keep a clean pen – every day');
  await page.click('#worksheetPg a[href="#/records"]');
  await page.waitForSelector('#youthPg');
  await tab(page, 'book');
  await page.click('#ybSheet');
  await page.waitForSelector('#worksheetPg');
  // The button starts the worksheet afresh with the member's programme: the FFA parts are off again.
  expect(await page.isChecked('#wsFfa')).toBe(false);
  const typed = await page.inputValue('[data-part="goals"] textarea');
  expect(typed).toBe('1. Gain 0.4 lb a day\n2. Learn to show\n3. Keep a clean pen – every day');
  let before = farm.onDisk().length;
  await page.click('#wsSave');
  await page.waitForSelector('[data-part="goals"] [data-wsreset]');
  expect(added(before).map((e) => e.data)).toEqual([{ pid: 'kid', year: 'ws-2026-02-01', extra: { goals: typed } }]);

  await page.click('[data-part="member"] [data-wscopy]');
  await page.waitForSelector('.toast:has-text("Copied - Paste it into your form.")');
  expect(await page.evaluate(() => navigator.clipboard.readText())).toContain('Years in the program: 4');

  // Saved as a document: the RTF read back by LibreOffice holds the worksheet's text exactly.
  await page.click('#wsDoc');
  await page.waitForSelector('#expOk');
  await page.click('#expOk');
  const [folderName] = readdirSync(exportsDir());
  expect(folderName).toBe(`Worksheet ${YOUTH_TODAY} Ann`);
  const folder = join(exportsDir(), folderName!);
  const txt = readFileSync(join(folder, 'worksheet.txt'), 'utf8');
  expect(txt.startsWith('Ann - 4-H record worksheet 2026-02-01 to 2026-08-20\r\n\r\nBEFORE YOU COPY:\r\n')).toBe(true);
  expect(txt).toContain('PROJECT GOALS\r\n1. Gain 0.4 lb a day\r\n2. Learn to show\r\n3. Keep a clean pen – every day\r\n');
  // LibreOffice (its RTF import, one row per paragraph) reads the document back: every part's
  // title and text, accents, quotes, braces, backslashes and emoji included, in order.
  const out = mkdtempSync(join(tmpdir(), 'ws-rtf-'));
  try {
    convertByLibreOffice(join(folder, 'worksheet.rtf'), 'csv:Text - txt - csv (StarCalc):44,34,76', out, 'Rich Text Format (StarCalc)');
    const rows = (readFolderWithPython(out) as Record<string, string[][]>)['worksheet.csv']!;
    const parts = await page.$$eval('[data-part]', (cards) => cards.map((c) => [c.querySelector('h3')!.textContent!, (c.querySelector('textarea') as HTMLTextAreaElement).value]));
    const tips = txt.split('\r\n').filter((l) => l.startsWith('- ')).map((l) => l.slice(2));
    const flat = (text: string): string => text.replace(/^\u2022/, '').replace(/\s+/g, ' ').trim();
    const expected = ['Ann - 4-H record worksheet 2026-02-01 to 2026-08-20', 'Before you copy:', ...tips, ...parts.flat()].map(flat);
    expect(rows.map((r) => flat(r.join(' '))).filter((r) => r !== '')).toEqual(expected);
    expect(rows.map((r) => r.join(' ')).join('\n')).toContain(flat(STORY));
  } finally {
    rmSync(out, { recursive: true, force: true });
  }

  // Reset goes back to the records' text and drops the stored edit, also on the next visit.
  before = farm.onDisk().length;
  await page.click('[data-part="goals"] [data-wsreset]');
  await page.waitForFunction(() => !document.querySelector('[data-part="goals"] [data-wsreset]'));
  expect(await page.inputValue('[data-part="goals"] textarea')).toBe('1. Gain 0.4 lb a day\n2. Learn to show');
  expect(added(before).map((e) => e.data)).toEqual([{ pid: 'kid', year: 'ws-2026-02-01', extra: {} }]);
}, 400_000);

import { expect, test } from 'vitest';
import type { Page } from 'playwright-core';
import { execFileSync } from 'node:child_process';
import { readFileSync, writeFileSync } from 'node:fs';
import { join } from 'node:path';
import { useDist } from './support/dist';
import { useBrowserFarm } from '../support/browser-farm';
import { readFolderWithPython } from '../web/documents/python-csv';
import { convertByLibreOffice } from '../support/libreoffice';
import { lastMonthSnapshotLine } from './support/record-file';
import { line, MONEY_TODAY, moneyFarm } from './fixtures/money-farm';

// The Money page, its items dialog and export, and the year-end records of the built pages in
// Chromium, over ten years of records going through the real command layer.
const dist = useDist({ host: true });

const farm = useBrowserFarm(dist, () => [join(dist.host!.documents, 'Barnlow Exports')]);
const onDisk = farm.onDisk;

async function open(lines: readonly string[], route: string): Promise<Page> {
  return (await farm.open([...lines, lastMonthSnapshotLine(MONEY_TODAY)], route, { today: MONEY_TODAY, width: 1200 })).page;
}

const figure = async (page: Page, label: string): Promise<string> =>
  (await page.locator('#moneyPg .mtotals .ffig', { hasText: label }).locator('b').textContent()) ?? '';

/** Dollars text as whole cents ("-$1,234.50" -> -123450). */
const centsOfText = (text: string): number => Math.round(Number(text.replace(/[$,]/g, '')) * 100);

/** Whole cents of a column of a table read back, summed as Python's Decimal would. */
const sumColumn = (rows: string[][], column: number, keep: (row: string[]) => boolean = () => true): number =>
  rows.slice(1).filter(keep).reduce((sum, r) => sum + Math.round(Number(r[column]) * 100), 0);

test('the parent\'s Money page: year, whose and species, every tab, rows that open, the items dialog and the export', async () => {
  const page = await open(moneyFarm(), '#/money');
  await page.waitForSelector('#moneyPg .mtotals');
  const years = await page.locator('select[data-mf="year"] option').allTextContents();
  expect(years).toEqual(['2026', '2025', '2024', '2023', '2022', '2021', '2020', '2019', '2018', '2017', 'All years']);
  expect(await page.textContent('[data-mtab="entries"]')).toBe('Entries (26)');

  // Year 2025 by keys: the select focused, one step down.
  await page.focus('select[data-mf="year"]');
  await page.keyboard.press('ArrowDown');
  await page.waitForFunction(() => document.querySelector('[data-mtab="entries"]')?.textContent === 'Entries (25)');
  const income2025 = centsOfText(await figure(page, 'Income'));
  const expense2025 = centsOfText(await figure(page, 'Expenses'));
  expect(income2025).toBeGreaterThan(0);

  for (const [tab, text] of [['entries', 'Tap a line (or its ✎)'], ['animals', 'Animal / Group'], ['products', 'Price you got'], ['summary', 'By month']] as const) {
    await page.click(`[data-mtab="${tab}"]`);
    await page.waitForFunction((t) => document.querySelector('#moneyPg')?.textContent?.includes(t), text);
    expect(page.url()).toContain(`#/money/${tab}`);
  }
  // On a phone the wide tables of the tabs scroll inside their cards instead of spilling out of them.
  await page.setViewportSize({ width: 390, height: 844 });
  for (const tab of ['entries', 'animals', 'products', 'summary'] as const) {
    await page.click(`[data-mtab="${tab}"]`);
    await page.waitForFunction((t) => location.hash === `#/money/${t}`, tab);
    expect(await page.$eval('#moneyPg .hscroll', (box) => box.parentElement!.scrollWidth - box.parentElement!.clientWidth)).toBe(0);
  }
  // The summary's month table with its bars fits the phone without scrolling.
  expect(await page.$eval('#moneyPg .hscroll', (box) => box.scrollWidth - box.clientWidth)).toBe(0);
  await page.setViewportSize({ width: 1200, height: 900 });
  await page.click('[data-mtab="summary"]');
  // A category row opens the entries of that category.
  await page.click('[data-mcat="income|eggs"]');
  await page.waitForSelector('[data-mall]');
  expect(await page.locator('[data-mopen]').count()).toBe(4);
  await page.click('[data-mall]');
  await page.waitForSelector('[data-mfeed]');

  await page.locator('[data-mopen]').first().click();
  await page.waitForSelector('.modal h2');
  expect(await page.textContent('.modal h2')).toBe('Edit entry');
  await page.click('#mCancel');
  await page.click('[data-mfeed]');
  await page.waitForFunction(() => location.hash === '#/feed');

  // Whose: the child's project; its species: the whole farm; "+ Money out" presets the child and project.
  await page.goto(page.url().replace(/#.*$/, '#/money/summary'));
  await page.waitForSelector('#moneyPg');
  await page.selectOption('select[data-mf="year"]', '2026');
  await page.waitForSelector('select[data-mf="who"]');
  await page.selectOption('select[data-mf="who"]', 'prj:p1');
  await page.waitForFunction(() => document.querySelector('[data-mtab="entries"]')?.textContent === 'Entries (1)');
  expect(await figure(page, 'Expenses')).toBe('$12.50');
  await page.selectOption('select[data-mf="sp"]', 'goat');
  await page.waitForFunction(() => (document.querySelector('select[data-mf="sp"]') as HTMLSelectElement).value === 'goat');
  await page.click('[data-mact="out"]');
  await page.waitForSelector('.modal h2');
  expect(await page.textContent('.modal h2')).toBe('Money out');
  expect(await page.locator('.modal [data-kid="kid"].on').count()).toBe(1);
  expect(await page.inputValue('.modal #mPrj')).toBe('p1');
  await page.click('#mCancel');
  await page.selectOption('select[data-mf="who"]', 'farm');
  await page.selectOption('select[data-mf="sp"]', '');

  // Items: Eggs switched on at $5, "eggs" refused beside it, Save writes one batch of one mitem.set.
  const before = onDisk().length;
  await page.click('#moneyPg [data-mact="items"]');
  await page.waitForSelector('.modal [data-igroup]');
  await page.click('.modal [data-igroup="poultry"]');
  await page.click('.modal [data-iid="ch-eggs"] [data-ion]');
  await page.keyboard.type('5');
  await page.click('.modal [data-inew]');
  await page.keyboard.type('eggs');
  await page.keyboard.press('Enter');
  await page.waitForSelector('.toast', { hasText: 'That one is already on this list.' } as never);
  await page.click('#mSave');
  await page.waitForSelector('.modal', { state: 'detached' });
  const added = onDisk().slice(before);
  expect(added.map((e) => [e.kind, e.data])).toEqual([['mitem.set', { id: 'ch-eggs', kind: 'income', group: 'poultry', on: true, price: 5 }]]);
  await page.waitForSelector('[data-mquick="ch-eggs"]');
  expect(await page.textContent('[data-mquick="ch-eggs"]')).toBe('Eggs $5.00 / dozen');
  // On a phone the items are listed at full length in the dialog, which scrolls, not in a small box of their own.
  await page.setViewportSize({ width: 390, height: 844 });
  await page.click('#moneyPg [data-mact="items"]');
  await page.waitForSelector('.modal .miList');
  expect(await page.$eval('.modal .miList', (list) => list.scrollHeight - list.clientHeight)).toBe(0);
  await page.click('#mCancel');
  await page.waitForSelector('.modal', { state: 'detached' });
  await page.setViewportSize({ width: 1200, height: 900 });

  // The export of 2025 for the farm, read back by Python's csv.
  await page.selectOption('select[data-mf="year"]', '2025');
  await page.waitForFunction(() => document.querySelector('[data-mtab="entries"]')?.textContent === 'Entries (25)');
  await page.click('[data-mact="export"]');
  await page.waitForSelector('#expWin .expok');
  const files = readFolderWithPython(join(dist.host!.documents, 'Barnlow Exports', 'Money 2025')) as Record<string, string[][]>;
  expect(Object.keys(files).sort()).toEqual(['animal-costs.csv', 'money-lines (Taxes).csv', 'schedule-f-totals.csv', 'summary.csv']);
  const lines = files['money-lines (Taxes).csv']!;
  expect(sumColumn(lines, 4, (r) => r[1] === 'income')).toBe(income2025);
  expect(sumColumn(lines, 4, (r) => r[1] === 'expense')).toBe(expense2025);
  const totals = files['schedule-f-totals.csv']!;
  expect(totals.filter((r) => r[1] === '-').map((r) => r[0])).toEqual(['expense']);
  for (const [kind, lineName, amount] of totals.slice(1)) {
    const want = lineName === '-' ? '(left off)' : lineName;
    expect(sumColumn(lines, 4, (r) => r[1] === kind && r[3] === want)).toBe(Math.round(Number(amount) * 100));
  }
  expect(files['summary.csv']!.at(-1)!.slice(0, 2)).toEqual(['total', '']);
  expect(files['animal-costs.csv']![0]!.at(-1)).toBe('cost_per_lb_gain');
});

test('the year-end records of 2025: every section, print without the bar, and the six files', async () => {
  const page = await open(moneyFarm(), '#/money');
  await page.waitForSelector('#moneyPg');
  await page.click('a[href="#/yearend"]');
  await page.waitForSelector('#yearEndPg');
  // June: this year's records are the default.
  expect(await page.textContent('#yearEndPg h1')).toBe('Hillside Farm - Year-end records, 2026');
  await page.selectOption('select[data-ye="year"]', '2025');
  await page.waitForFunction(() => location.hash === '#/yearend/2025');
  await page.waitForFunction(() => document.querySelector('#yearEndPg h1')?.textContent?.endsWith('2025'));
  const text = (await page.textContent('#yearEndPg')) ?? '';
  for (const heading of ['Profit & loss', 'Income by category', 'Expenses by category', 'Totals by your lines', 'Animals bought and sold',
    'Head count, start and end of the year', 'Entries without a receipt photo']) expect(text).toContain(heading);
  // The boarded horse is left out; the flock of 25 hatched with 20 left counts 25 born and 20 at the end.
  const headRows = await page.locator('xpath=//h2[starts-with(., "Head count")]/following-sibling::div[1]//table//tbody/tr').evaluateAll(
    (rows) => rows.map((r) => [...r.querySelectorAll('td')].map((td) => td.textContent)));
  expect(headRows).toEqual([['Goats', '1', '1', '0', '0', '0', '2'], ['Poultry', '0', '25', '0', '0', '0', '20']]);
  // On a phone the wide tables scroll inside their own box: the page itself is no wider than the screen.
  await page.setViewportSize({ width: 390, height: 844 });
  expect(await page.evaluate(() => document.documentElement.scrollWidth)).toBe(390);
  await page.setViewportSize({ width: 1200, height: 900 });

  // No amount breaks across lines, a loss's minus sign included, on a phone or on paper.
  const brokenAmounts = (): Promise<string[]> => page.locator('#yearEndPg .amt').evaluateAll(
    (els) => els.filter((el) => el.getClientRects().length > 1).map((el) => el.textContent ?? ''));
  expect(await page.locator('#yearEndPg .amt', { hasText: '-$' }).count()).toBeGreaterThan(0);
  await page.setViewportSize({ width: 390, height: 844 });
  expect(await brokenAmounts()).toEqual([]);
  await page.setViewportSize({ width: 1200, height: 900 });
  await page.emulateMedia({ media: 'print' });
  expect(await brokenAmounts()).toEqual([]);
  const pdf = join(dist.host!.dataFolder, 'yearend.pdf');
  writeFileSync(pdf, await page.pdf());
  const printed = execFileSync('pdftotext', ['-raw', pdf, '-'], { encoding: 'utf8' });
  expect(printed).toContain('Hillside Farm - Year-end records, 2025');
  // On paper every column is printed whole, the head count's last one too.
  expect(printed).toMatch(/Died Dec\s*31/);
  // The footer names "Save the files"; the bar with its buttons is not printed.
  expect(printed).not.toMatch(/Print \/ Save as PDF|‹ Money|Choose the lines/);
  await page.emulateMedia({ media: 'screen' });

  const boxes = await page.locator('#yearEndPg .ffig').allTextContents();
  await page.click('[data-ye="files"]');
  await page.waitForSelector('#expWin .expok');
  const files = readFolderWithPython(join(dist.host!.documents, 'Barnlow Exports', 'Year-end records 2025')) as Record<string, string[][]>;
  expect(Object.keys(files).sort()).toEqual([
    'animals bought and sold.csv', 'by category.csv', 'every entry.csv', 'head count.csv', 'profit and loss.csv', 'totals by your line.csv',
  ]);
  const every = files['every entry.csv']!;
  const box = (label: string): number => centsOfText(boxes.find((b) => b.startsWith(label))!.slice(label.length));
  expect(sumColumn(every, 4, (r) => r[1] === 'income')).toBe(box('Income'));
  expect(sumColumn(every, 4, (r) => r[1] === 'expense')).toBe(box('Expenses'));
  const pl = files['profit and loss.csv']!;
  expect(pl[3]![0]).toBe('net');
  expect(Math.round(Number(pl[3]![1]) * 100)).toBe(box('Income') - box('Expenses'));
  expect(every.slice(1).some((r) => r[7] !== 'Farm')).toBe(false);

  // A spreadsheet program opens the entries with their amounts as numbers.
  const folder = join(dist.host!.documents, 'Barnlow Exports', 'Year-end records 2025');
  const sheet = readFileSync(convertByLibreOffice(join(folder, 'every entry.csv'), 'fods', join(dist.host!.dataFolder, 'office-out')), 'utf8');
  const numbers = new Set([...sheet.matchAll(/office:value-type="float" office:value="([^"]+)"/g)].map((m) => Number(m[1])));
  for (const row of every.slice(1)) expect(numbers.has(Number(row[4]))).toBe(true);
}, 400_000);

test('a device that is not a parent editor sees only the request card', async () => {
  const me = String(await dist.host!.invoke('device_id'));
  const page = await open([...moneyFarm(2), line('device.set', { dev: 'pc-fixture', kind: 'pc', parent: true }),
    line('device.set', { dev: me, kind: 'phone', name: '' }, me)], '#/money');
  await page.waitForSelector('#moneyPg');
  expect(await page.textContent('#moneyPg')).toContain("The farm's money is kept on the parent devices.");
  expect(await page.locator('#moneyPg .mtotals, #moneyPg [data-mtab], #moneyPg select').count()).toBe(0);
  await page.click('#moneyPg [data-mact="request"]');
  await page.waitForSelector('.modal h2');
  expect(await page.textContent('.modal h2')).toBe('Money out');
});

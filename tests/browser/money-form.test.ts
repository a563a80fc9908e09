import { afterEach, beforeEach, expect, test } from 'vitest';
import type { Page } from 'playwright-core';
import { existsSync, mkdirSync, readFileSync, rmSync, writeFileSync } from 'node:fs';
import { join } from 'node:path';
import { useDist } from './support/dist';
import { lineMaker } from './support/record-file';
import { recordDialogs, type SeenDialog } from './support/dialogs';
import type { LogEvent } from '../../web/core/log/event';

// The money form of the built pages in Chromium, opened by its registration, its records going
// through the real command layer: a bill split between three children, a refused write, and a
// helper phone's expense approved on the parent PC.
const dist = useDist({ host: true });
const TODAY = '2026-11-05';
const JPEG = join(import.meta.dirname, '..', 'fixtures', 'barn-48x32.jpg');

let pageErrors: string[] = [];
beforeEach(() => {
  dist.host!.emptyDataFolder();
  pageErrors = [];
});
afterEach(() => expect(pageErrors).toEqual([]));

const line = lineMaker('mf', '2026-10-01T08:00:00.000Z');
const FARM = [
  line('farm.set', { name: 'Hillside Farm', units: 'imperial' }), line('terms.ok', { v: 1, by: 'Ann' }),
  line('device.set', { dev: 'pc-fixture', kind: 'pc' }),
  line('person.set', { pid: 'k1', name: 'Ann', role: 'youth' }), line('person.set', { pid: 'k2', name: 'Ben', role: 'youth' }),
  line('person.set', { pid: 'k3', name: 'Cy', role: 'youth' }),
];

const recordFile = (): string => join(dist.host!.dataFolder, 'barnlow-log.jsonl');
const onDisk = (): LogEvent[] => readFileSync(recordFile(), 'utf8').trim().split('\n').map((l) => JSON.parse(l) as LogEvent);
// Last month's snapshot goes on file, by the farm's PC (its parent device), so the pages' timed one writes nothing.
const plant = (lines: readonly string[]): number => dist.plantRecords(lines, { today: TODAY, snapshotBy: 'pc-fixture' });

async function open(device: string): Promise<{ page: Page; dialogs: SeenDialog[] }> {
  mkdirSync(dist.host!.dataFolder, { recursive: true });
  writeFileSync(join(dist.host!.dataFolder, 'device-id.txt'), device);
  let dialogs: SeenDialog[] = [];
  const page = await dist.open('#/animals', { width: 1100, height: 900 }, async (p) => {
    p.on('pageerror', (e) => pageErrors.push(String(e)));
    dialogs = recordDialogs(p);
    await p.clock.install({ time: new Date(`${TODAY}T12:00:00Z`) });
  });
  await page.waitForSelector('html[data-ready="1"]', { state: 'attached' });
  return { page, dialogs };
}

/** Runs a module function of the built pages in the page. */
const inPages = (page: Page, body: string): Promise<unknown> =>
  page.evaluate(`(async () => { const pages = await import(document.querySelector('script[src]').src); ${body} })()`);

async function typeInto(page: Page, selector: string, text: string): Promise<void> {
  await page.click(selector);
  await page.keyboard.press('Control+A');
  await page.keyboard.type(text);
}

const shares = (page: Page): Promise<string[]> => page.$$eval('.mShare', (inputs) => inputs.map((i) => (i as HTMLInputElement).value));

test('a parent splits $100.00 between three children; a refused write adds nothing and keeps what was typed', async () => {
  plant(FARM);
  const { page, dialogs } = await open('pc-fixture');
  await inPages(page, "pages.service('moneyForm')({ kind: 'expense' })");
  await page.waitForSelector('.modal #mAmt');
  expect(await page.textContent('.modal h2')).toBe('Money out');
  await typeInto(page, '#mAmt', '100.00');
  await page.click('#mYouth');
  await page.click('[data-kid="k2"]');
  await page.click('[data-kid="k3"]');
  expect(await page.textContent('.mSplitBox b')).toBe('Split between 3');
  await page.click('.mShare >> nth=2');
  await page.keyboard.press('Control+A');
  await page.keyboard.type('40');
  expect(await page.textContent('#mSum')).toBe('Shares $106.67 of $100.00');
  // Shares that don't add up are refused in the dialog: the first share focused, nothing written.
  const planted = onDisk().length;
  await page.click('#mSave');
  await page.waitForSelector('.modal .mrefuse');
  expect(await page.textContent('.modal .mrefuse')).toBe('The shares add up to $106.67 but the amount is $100.00. Fix a share or tap Split evenly.');
  expect(await page.evaluate(() => document.activeElement?.closest('[data-share]')?.getAttribute('data-share') ?? null)).toBe('k1');
  expect(onDisk().length).toBe(planted);
  await page.click('#mEven');
  expect(await shares(page)).toEqual(['33.34', '33.33', '33.33']);
  expect(await page.textContent('#mSum')).toBe('Adds up to $100.00 ✓');
  const before = onDisk().length;
  await page.click('#mSave');
  await page.waitForSelector('.modal', { state: 'detached' });
  const added = onDisk().slice(before);
  expect(added.map((e) => e.kind)).toEqual(['money.set', 'money.set', 'money.set']);
  expect(new Set(added.map((e) => e.at)).size).toBe(1);
  expect(new Set(added.map((e) => e.data.split)).size).toBe(1);
  expect(String(added[0]!.data.split)).toMatch(/^sp[A-Za-z0-9-]+$/);
  expect(added.map((e) => [e.data.pid, e.data.amount, e.data.category])).toEqual([
    ['k1', 33.34, 'feed'], ['k2', 33.33, 'feed'], ['k3', 33.33, 'feed'],
  ]);
  expect(await page.textContent('.toast')).toBe('$100.00 split between Ann, Ben, Cy');

  // The same again, with the record file swapped for a folder the host refuses to append to.
  await inPages(page, "pages.service('moneyForm')({ kind: 'expense' })");
  await page.waitForSelector('.modal #mAmt');
  await typeInto(page, '#mAmt', '90');
  await page.click('#mYouth');
  await page.click('[data-kid="k2"]');
  await page.click('[data-kid="k3"]');
  await typeInto(page, '#mNote', 'Three bags');
  const kept = readFileSync(recordFile(), 'utf8');
  rmSync(recordFile());
  mkdirSync(recordFile());
  await page.click('#mSave');
  await expect.poll(() => page.textContent('.modal .mrefuse').catch(() => null)).toMatch(/^Couldn't save: ./);
  expect(dialogs).toEqual([]);
  rmSync(recordFile(), { recursive: true });
  writeFileSync(recordFile(), kept);
  expect(onDisk().length).toBe(before + 3);
  expect([await page.inputValue('#mAmt'), await page.inputValue('#mNote'), ...(await shares(page))]).toEqual(['90', 'Three bags', '30.00', '30.00', '30.00']);
  expect(await page.locator('.modal').count()).toBe(1);

  // Saved again once the host takes it: three entries, nothing left over from the refused try.
  await page.click('#mSave');
  await page.waitForSelector('.modal', { state: 'detached' });
  const retried = onDisk().slice(before + 3);
  expect(retried.map((e) => [e.data.pid, e.data.amount, e.data.note])).toEqual([
    ['k1', 30, 'Three bags'], ['k2', 30, 'Three bags'], ['k3', 30, 'Three bags'],
  ]);
  expect(new Set(retried.map((e) => e.data.mid)).size).toBe(3);
});

test("a helper phone's expense goes to a parent as a request; approving adds exactly that entry", async () => {
  plant([...FARM, line('device.set', { dev: 'helper-phone', kind: 'phone' })]);
  const helper = await open('helper-phone');
  await inPages(helper.page, "pages.service('moneyForm')({ kind: 'expense', request: true })");
  await helper.page.waitForSelector('.modal #mAmt');
  expect(await helper.page.locator('#mYouth').count()).toBe(0);
  await typeInto(helper.page, '#mAmt', '$12.50');
  await typeInto(helper.page, '#mNote', '2 bags');
  await helper.page.click('#mSave');
  await helper.page.waitForSelector('.modal', { state: 'detached' });
  expect(await helper.page.textContent('.toast')).toBe('Sent to a parent to approve');
  const request = onDisk().at(-1)!;
  expect(request).toMatchObject({ kind: 'change.req', dev: 'helper-phone', data: { what: 'add', kind: 'money.set', label: 'expense $12.50 - feed (2 bags)' } });
  const asked = request.data.data as Record<string, unknown>;
  expect(asked).toMatchObject({ amount: 12.5, category: 'feed', note: '2 bags', kind: 'expense', date: TODAY, pid: null });
  expect(request.data.target).toBe(`add:${String(asked.mid)}`);
  await helper.page.close();

  const parent = await open('pc-fixture');
  await inPages(parent.page, 'pages.reviewChanges(() => {})');
  await parent.page.click('[data-chok]');
  await expect.poll(() => onDisk().at(-1)!.kind).toBe('change.decide');
  const entry = onDisk().at(-2)!;
  expect(entry).toMatchObject({ kind: 'money.set', dev: 'pc-fixture' });
  expect(entry.data).toEqual(asked);
});

test('an item sets the category, unit and price; how many × price makes the amount; an edit opens as saved and Remove takes it off', async () => {
  plant([...FARM, line('mitem.set', { id: 'ch-eggs', kind: 'income', group: 'poultry', price: 5, on: true })]);
  const { page } = await open('pc-fixture');
  await inPages(page, "pages.service('moneyForm')({ kind: 'income' })");
  await page.waitForSelector('.modal #mItem');
  expect(await page.isHidden('#mQtyRow')).toBe(true);
  await page.selectOption('#mItem', 'ch-eggs');
  expect([await page.inputValue('#mCat'), await page.inputValue('#mPer'), await page.inputValue('#mEach'), await page.inputValue('#mSp')])
    .toEqual(['eggs', 'dozen', '5.00', 'poultry']);
  expect(await page.textContent('#mTax')).toBe('Year-end records: Line 2 - Sales of products you raised (Your choice - Settings › Money & feed).');
  await typeInto(page, '#mQty', '3');
  expect(await page.inputValue('#mAmt')).toBe('15.00');
  await page.setInputFiles('#mFile', JPEG);
  await page.waitForSelector('#mPicBox:not([hidden]) img[src]');
  expect(await page.textContent('#mCam')).toBe('📷 Retake');
  await page.click('#mSave');
  await page.waitForSelector('.modal', { state: 'detached' });
  expect(await page.textContent('.toast')).toBe('Income $15.00 saved');
  const saved = onDisk().at(-1)!;
  expect(saved.data).toMatchObject({ kind: 'income', category: 'eggs', item: 'ch-eggs', qty: 3, per: 'dozen', amount: 15, species: 'poultry', pid: null });
  expect(String(saved.data.photo)).toMatch(/^p[A-Za-z0-9-]+$/);
  expect(existsSync(join(dist.host!.dataFolder, 'photos', `${String(saved.data.photo)}.jpg`))).toBe(true);

  await inPages(page, `pages.service('moneyForm')({ mid: ${JSON.stringify(saved.data.mid)} })`);
  await page.waitForSelector('.modal #mRemove');
  expect(await page.textContent('.modal h2')).toBe('Edit entry');
  expect([await page.inputValue('#mAmt'), await page.inputValue('#mEach'), await page.inputValue('#mQty')]).toEqual(['15.00', '5.00', '3']);
  // Remove while the host refuses to append: "Couldn't save" with the reason, the entry kept, the dialog open.
  const kept = readFileSync(recordFile(), 'utf8');
  rmSync(recordFile());
  mkdirSync(recordFile());
  await page.click('#mRemove');
  await page.click('.modal.stacked [data-a="1"]');
  await expect.poll(() => page.textContent('.toast').catch(() => null)).toMatch(/^Couldn't save: ./);
  expect(await page.locator('.modal').count()).toBe(1);
  rmSync(recordFile(), { recursive: true });
  writeFileSync(recordFile(), kept);
  expect(onDisk().at(-1)!.data).toEqual(saved.data);
  await page.click('#mRemove');
  await page.click('.modal.stacked [data-a="1"]');
  await expect.poll(() => onDisk().at(-1)!.data).toEqual({ mid: saved.data.mid, removed: true });
  await expect.poll(() => page.textContent('.toast')).toBe('Entry removed');
  expect(await page.locator('.modal').count()).toBe(0);
});

test('back from the camera: the type first, then every collected value, with the notice', async () => {
  plant([...FARM, line('unit.add', { uid: 'g1', kind: 'animal', species: 'goat', name: 'Daisy' })]);
  const { page } = await open('pc-fixture');
  const restore = {
    kind: 'income', date: '10/20/2026', item: '', qty: '2', per: 'head', each: '125.00', category: 'animal sale', amount: '250.00',
    uid: 'g1', species: 'goat', note: 'Two kids to the Smiths', prj: '', paidBy: 'family',
  };
  await inPages(page, `pages.service('moneyForm')({ kind: 'expense', restore: ${JSON.stringify(restore)} })`);
  await page.waitForSelector('.modal #mAmt');
  const values = await page.evaluate(() => ['#mType', '#mDate', '#mQty', '#mPer', '#mEach', '#mCat', '#mAmt', '#mUnit', '#mSp', '#mNote']
    .map((id) => (document.querySelector(id) as HTMLInputElement).value));
  expect(values).toEqual(['income', '10/20/2026', '2', 'head', '125.00', 'animal sale', '250.00', 'g1', 'goat', 'Two kids to the Smiths']);
  expect(await page.textContent('.toast')).toBe('Your entry is back - Finish it and press Save');
  await page.click('#mSave');
  await page.waitForSelector('.modal', { state: 'detached' });
  expect(onDisk().at(-1)!.data).toMatchObject({ kind: 'income', category: 'animal sale', amount: 250, date: '2026-10-20', uid: 'g1', species: '', qty: 2, per: 'head' });
});

test('a farm without children: the receipt camera keeps the typed entry for its return, and a cancel leaves the dialog as it was', async () => {
  plant(FARM.slice(0, 3));
  const { page } = await open('pc-fixture');
  // The phone shell's camera: it notes the draft kept while it runs, then is cancelled.
  await page.evaluate(() => {
    const w = window as unknown as Record<string, unknown>;
    w.BarnlowNative = {
      takePhoto() {
        w.__asked = localStorage.getItem('wbq-cam-draft');
        setTimeout(() => (w.__wbqPhoto as (kind: string, photo: string) => void)('cancel', ''), 30);
      },
      clearPhoto() {},
    };
  });
  await inPages(page, "pages.service('moneyForm')({ kind: 'expense' })");
  await page.waitForSelector('.modal #mAmt');
  expect(await page.locator('#mYouth, #mPrj, #mPaid').count()).toBe(0);
  await typeInto(page, '#mAmt', '42.50');
  await typeInto(page, '#mNote', 'Fencing wire');
  await page.click('#mCam');
  await expect.poll(() => page.evaluate(() => (window as unknown as { __asked?: string }).__asked ?? null)).not.toBeNull();
  const asked = JSON.parse(await page.evaluate(() => (window as unknown as { __asked: string }).__asked)) as { t: string; o: { restore: Record<string, unknown> } };
  expect(asked.t).toBe('money');
  expect(asked.o.restore).toEqual({
    kind: 'expense', date: '11/05/2026', item: '', qty: '', per: '', each: '', category: 'feed', amount: '42.50', uid: '', species: '', note: 'Fencing wire',
  });
  await page.waitForSelector('.bcam', { state: 'detached' });
  expect([await page.inputValue('#mAmt'), await page.inputValue('#mNote'), await page.textContent('#mCam')]).toEqual(['42.50', 'Fencing wire', '📷 Take a picture']);
  expect(await page.locator('.modal').count()).toBe(1);
});

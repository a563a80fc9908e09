import { afterEach, beforeEach, expect, test } from 'vitest';
import type { Page } from 'playwright-core';
import { recordsIn } from './support/record-file';
import { useDist } from './support/dist';
import { recordDialogs, REFUSABLE_WRITES, refuseWrites, shownRefusal, type SeenDialog } from './support/dialogs';
import type { LogEvent } from '../../web/core/log/event';
import { line } from './fixtures/money-farm';

// The person editor that Settings › People opens, through its service, with real keys: bad input
// refused with its notice and nothing written, then one person.set with every field.
const dist = useDist({ host: true });

let pageErrors: string[] = [];
let native: SeenDialog[] = [];
beforeEach(() => {
  dist.host!.emptyDataFolder();
  pageErrors = [];
  native = [];
});
afterEach(() => {
  expect(pageErrors).toEqual([]);
  expect(native).toEqual([]);
});

const TODAY = '2026-06-15';
const FARM = [line('farm.set', { name: 'Hillside Farm' }), line('terms.ok', { v: 1, by: 'Ann' })];

const onDisk = (): LogEvent[] => recordsIn(dist.host!.dataFolder);

async function open(lines: readonly string[]): Promise<Page> {
  dist.plantRecords(lines, { today: TODAY, snapshotBy: 'pc-fixture' });
  return dist.open('#/today', { width: 1000, height: 900 }, async (p) => {
    p.on('pageerror', (e) => pageErrors.push(String(e)));
    native = recordDialogs(p);
    await p.addInitScript(REFUSABLE_WRITES);
    await p.clock.install({ time: new Date(`${TODAY}T12:00:00Z`) });
  });
}

const openEditor = (page: Page): Promise<unknown> =>
  page.evaluate(`(async () => { const pages = await import(document.querySelector('script[src]').src); pages.service('personForm')(null); })()`);

async function typeInto(page: Page, selector: string, text: string): Promise<void> {
  await page.click(selector);
  await page.keyboard.press('Control+A');
  await page.keyboard.type(text);
}

/** Presses Save and reads the refusal the dialog shows, with the field it focused. */
async function refused(page: Page): Promise<{ text: string; focus: string }> {
  await page.click('#mSave');
  await page.waitForSelector('.modal .mrefuse');
  expect(await page.locator('.modal').count()).toBe(1);
  return shownRefusal(page);
}

test('a new youth: no name and a bad birth date refused, then one person.set; the youth box hides for a parent', async () => {
  const page = await open(FARM);
  await page.waitForSelector('html[data-ready="1"]');
  await openEditor(page);
  await page.waitForSelector('#pfName');
  expect(await page.textContent('.modal h2')).toBe('Add a person');
  expect(await page.inputValue('#pfColor')).toBe('#e0a43a');
  const before = onDisk().length;
  expect(await refused(page)).toEqual({ text: 'Type a name', focus: 'pfName' });
  await typeInto(page, '#pfName', 'Ann');
  await typeInto(page, '#pfBirth', '13/45/2013');
  expect(await refused(page)).toEqual({ text: 'Type the birth date like 05/01/2013.', focus: 'pfBirth' });
  expect(onDisk()).toHaveLength(before);

  await typeInto(page, '#pfBirth', '05/01/2013');
  await typeInto(page, '#pfGrade', '10th');
  await typeInto(page, '#pfState', 'tx');
  await typeInto(page, '#pfStart', '0');
  await page.selectOption('#pfRole', 'parent');
  expect(await page.isVisible('#pfYouth')).toBe(false);
  await page.selectOption('#pfRole', 'youth');
  expect(await page.isVisible('#pfYouth')).toBe(true);
  // A person the host refuses to write: the reason in the dialog, nothing written.
  await refuseWrites(page, 'disk full');
  expect(await refused(page)).toMatchObject({ text: "Couldn't save: disk full" });
  expect(onDisk()).toHaveLength(before);
  await refuseWrites(page, null);
  await page.click('#mSave');
  await page.waitForSelector('.modal', { state: 'detached' });
  const added = onDisk().slice(before);
  expect(added).toHaveLength(1);
  expect(added[0]!.kind).toBe('person.set');
  expect(added[0]!.data).toMatchObject({
    name: 'Ann', role: 'youth', color: '#e0a43a', program: '4-H', club: '', birth: '2013-05-01', grade: 10, county: '', state: 'TX',
    startYear: null, yqca: null, active: true,
  });
});

test('a device that is not a parent editor gets the notice and no editor', async () => {
  // This device is a helper's phone in the farm's list; the farm's PC is its parent device.
  const me = String(await dist.host!.invoke('device_id'));
  const page = await open([
    ...FARM,
    line('device.set', { dev: 'pc-fixture', kind: 'pc', parent: true }),
    line('device.set', { dev: me, kind: 'phone', name: '' }, me),
  ]);
  await page.waitForSelector('html[data-ready="1"]');
  await openEditor(page);
  await page.waitForSelector('.modal h2');
  expect(await page.textContent('.modal h2')).toBe('Parent devices only');
  expect(await page.locator('#pfName').count()).toBe(0);
});

import { expect, test } from 'vitest';
import type { Page } from 'playwright-core';
import { agreeToTerms, useSettingsRun } from './support/settings-run';
import { recordDialogs, REFUSABLE_WRITES, refuseWrites, shownRefusal, type SeenDialog } from './support/dialogs';
import { rebuildState } from '../../web/core/log/rebuild-state';
import type { LogEvent } from '../../web/core/log/event';

// The Settings page on the built pages in Chromium, every save going through the real command
// layer and read back from the record file.
const { dist, onDisk, pageErrors } = useSettingsRun();
let native: SeenDialog[] = [];

/** Opens Settings on a farm without a record file: the new family's first start. */
async function openNewFarm(): Promise<Page> {
  const page = await dist.open('#/settings', { width: 1100, height: 900 }, async (p) => {
    p.on('pageerror', (e) => pageErrors.push(String(e)));
    native = recordDialogs(p);
    await p.addInitScript(REFUSABLE_WRITES);
  });
  return page;
}

/** The refusal a Settings card shows, and the field that has the focus. */
const cardRefusal = (page: Page) => shownRefusal(page, '#setCol');

async function settingsShown(page: Page): Promise<void> {
  await page.waitForSelector('#setCol .setbar');
}

async function typeInto(page: Page, selector: string, text: string): Promise<void> {
  await page.click(selector);
  await page.keyboard.press('Control+A');
  await page.keyboard.type(text);
}

/** Lines written by one action: after `before` lines, all sharing one time stamp. */
function batchAfter(before: number): LogEvent[] {
  const added = onDisk().slice(before);
  expect(new Set(added.map((e) => e.at)).size).toBe(1);
  return added;
}

async function saveSettings(page: Page): Promise<void> {
  const before = onDisk().length;
  await page.click('#farmCard [data-save-settings]');
  await expect.poll(() => onDisk().length).toBe(before + 1);
  await page.waitForSelector('#setCol .setbar');
  // Among the toasts: an earlier one may still be showing on a slow machine.
  await page.waitForSelector('.toast:has-text("Settings saved")');
}

async function addPerson(page: Page, name: string, role: 'parent' | 'youth'): Promise<void> {
  const before = onDisk().length;
  await page.click('#sAddPerson');
  await page.waitForSelector('.modal #pfName');
  await page.click('#pfName');
  await page.keyboard.type(name);
  await page.selectOption('#pfRole', role);
  await page.click('#mSave');
  await page.waitForSelector('.modal', { state: 'detached' });
  await expect.poll(() => onDisk().length).toBe(before + 1);
  await page.waitForSelector('#peopleCard');
}

test('a new family sets up the farm through Settings alone, each save one batch', async () => {
  const page = await openNewFarm();
  await agreeToTerms(page, 'Ann');
  await settingsShown(page);
  // The device entered itself in the farm's device list with its version, once the farm was shown.
  await expect.poll(() => onDisk().map((e) => e.kind)).toEqual(['terms.ok', 'device.set']);
  const start = onDisk();
  expect(start[1]!.data).toMatchObject({ kind: 'pc', name: '', pid: null });
  expect(typeof start[1]!.data.ver).toBe('string');

  await page.click('#setOpenAll');
  // Farm name and units: one farm.set.
  await typeInto(page, '#sFarmName', 'Oak Hollow');
  expect(await page.isVisible('#saveBar')).toBe(true);
  // A change from another device meanwhile leaves what was typed and the save bar.
  expect(await page.evaluate(`(async () => {
    const pages = await import(document.querySelector('script[src]').src);
    const count = pages.appState.log.length;
    await pages.mergeEvents([{ id: 'far-1', at: new Date().toISOString(), dev: 'phone-kid', kind: 'snapshot', data: { month: '2020-01', data: {} } }]);
    while (pages.appState.log.length === count) await new Promise((r) => setTimeout(r, 50));
    await new Promise((r) => requestAnimationFrame(() => setTimeout(r, 100)));
    return pages.appState.log.length - count;
  })()`)).toBe(1);
  expect(await page.inputValue('#sFarmName')).toBe('Oak Hollow');
  expect(await page.isVisible('#saveBar')).toBe(true);
  await page.selectOption('#sUnits', 'metric');
  let before = onDisk().length;
  await saveSettings(page);
  let batch = batchAfter(before);
  expect(batch.map((e) => e.kind)).toEqual(['farm.set']);
  expect(batch[0]!.data).toMatchObject({ name: 'Oak Hollow', units: 'metric', rebreedDays: 35, feedModes: { ration: true, log: false } });
  expect(batch[0]!.data).not.toHaveProperty('pinHash');

  // Bad input: the message in the card, its field focused, nothing written, the save bar stays.
  await page.click('#setOpenAll');
  await typeInto(page, '#sRebreed', '366');
  before = onDisk().length;
  await page.click('#saveBar [data-save-settings]');
  await expect.poll(() => cardRefusal(page)).toEqual({ text: 'Rebreed default: a number of days from 0 to 365.', focus: 'sRebreed' });
  expect(await page.textContent('#farmCard label:has(#sRebreed) + .mrefuse')).toBe('Rebreed default: a number of days from 0 to 365.');
  expect(onDisk()).toHaveLength(before);
  expect(await page.isVisible('#saveBar')).toBe(true);
  await typeInto(page, '#sPin', '12');
  await typeInto(page, '#sRebreed', '42');
  await page.click('#saveBar [data-save-settings]');
  await expect.poll(() => cardRefusal(page)).toEqual({ text: 'PIN: at least 4 digits.', focus: 'sPin' });
  expect(await page.locator('#setCol .mrefuse').count()).toBe(1);
  expect(onDisk()).toHaveLength(before);

  // A write the host refuses: "Couldn't save" with the reason, nothing written, the changes kept.
  await page.fill('#sPin', '');
  await refuseWrites(page, 'disk full');
  await page.click('#saveBar [data-save-settings]');
  await expect.poll(() => page.textContent('.toast').catch(() => null)).toBe("Couldn't save: disk full");
  expect(await page.locator('#setCol .mrefuse').count()).toBe(0);
  expect(onDisk()).toHaveLength(before);
  expect(await page.isVisible('#saveBar')).toBe(true);
  expect(await page.inputValue('#sRebreed')).toBe('42');
  await refuseWrites(page, null);

  // "Undo" on the save bar drops the changes.
  await page.click('#saveBarUndo');
  await page.click('#setOpenAll');
  expect(await page.inputValue('#sRebreed')).toBe('35');

  // Two parents and two children through the person editor.
  for (const [name, role] of [['Ann', 'parent'], ['Ben', 'parent'], ['Cara', 'youth'], ['Dan', 'youth']] as const) {
    before = onDisk().length;
    await page.click('#setOpenAll');
    await addPerson(page, name, role);
    expect(batchAfter(before).map((e) => [e.kind, e.data.name, e.data.role])).toEqual([['person.set', name, role]]);
  }
  expect(await page.locator('#peopleCard .personrow b').allTextContents()).toEqual(['Ann', 'Ben', 'Cara', 'Dan']);
  expect(await page.textContent('#peopleCard')).toContain('Youth · 4-H');

  // This device's person is stored at once, on this device only.
  await page.click('#setOpenAll');
  before = onDisk().length;
  await page.selectOption('#sPerson', { label: 'Ann' });
  await page.waitForFunction(() => document.querySelector('.toast')?.textContent?.includes('Saved for this device'));
  const ann = rebuildState(onDisk()).people;
  const annPid = [...ann.values()].find((p) => p.name === 'Ann')!.pid;
  expect(await page.evaluate(() => JSON.parse(localStorage.getItem('wbq-device') ?? '{}').person)).toBe(annPid);
  expect(onDisk()).toHaveLength(before);

  // A place, from the Locations card.
  await page.click('#locNew');
  await page.keyboard.type('Barn');
  await page.keyboard.press('Enter');
  await page.waitForFunction(() => document.querySelectorAll('#locCard .locRow').length === 1);
  expect(batchAfter(before).map((e) => [e.kind, e.data.locations])).toEqual([['farm.set', ['Barn']]]);

  // A medicine, from the farm's product list.
  before = onDisk().length;
  await page.click('#setOpenAll');
  await page.click('#medAdd');
  await typeInto(page, '#mpName', 'Wormer');
  await page.click('#mSave');
  await page.waitForSelector('.modal', { state: 'detached' });
  expect(batchAfter(before).map((e) => [e.kind, e.data.name])).toEqual([['myprod.set', 'Wormer']]);

  // Feed tracking on (logging feedings) and a parent PIN, in one Save.
  await page.click('#setOpenAll');
  await page.check('input[name="sFeedMode"][value="log"]');
  await typeInto(page, '#sPin', '2468');
  before = onDisk().length;
  await saveSettings(page);
  batch = batchAfter(before);
  expect(batch.map((e) => e.kind)).toEqual(['farm.set']);
  expect(batch[0]!.data).toMatchObject({ name: 'Oak Hollow', units: 'metric', feedModes: { ration: true, log: true, recount: true, cost: true } });
  expect(batch[0]!.data).not.toHaveProperty('locations');
  expect(String(batch[0]!.data.pinHash)).toMatch(/^pbkdf2-sha256\$/);

  // The farm as the record file holds it.
  const farm = rebuildState(onDisk());
  expect(farm.farm).toMatchObject({ name: 'Oak Hollow', units: 'metric', locations: ['Barn'], feedModes: { log: true } });
  expect([...farm.people.values()].map((p) => [p.name, p.role])).toEqual([['Ann', 'parent'], ['Ben', 'parent'], ['Cara', 'youth'], ['Dan', 'youth']]);
  expect([...farm.myProducts.values()].map((p) => p.name)).toEqual(['Wormer']);
  expect(await page.textContent('#medCard')).toContain('Wormer');
  expect(native).toEqual([]);
});

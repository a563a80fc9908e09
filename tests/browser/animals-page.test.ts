import { afterAll, afterEach, beforeAll, beforeEach, expect, test } from 'vitest';
import type { Page } from 'playwright-core';
import { useDist } from './support/dist';
import { HOST_BRIDGE_SHIM, type HostAdapter } from './support/host-adapter';
import { ANIMALS_FARM, FARM_TODAY } from './fixtures/animals-farm';
import { HOSTILE } from '../support/hostile';

// The built pages (dist/) in Chromium, their host calls going to the real command layer, which
// reads a planted record file.
const dist = useDist({ host: true });
const host = (): HostAdapter => dist.host!;

let pageErrors: string[] = [];

beforeEach(() => {
  host().emptyDataFolder();
  pageErrors = [];
});

afterEach(() => {
  expect(pageErrors).toEqual([]);
});

async function open(lines: readonly string[] = ANIMALS_FARM, width = 1100): Promise<Page> {
  // With last month's snapshot on file, the page's timed snapshot writes nothing and draws nothing again mid-test.
  dist.plantRecords(lines, { today: FARM_TODAY });
  const context = await dist.browser.newContext({ viewport: { width, height: 900 }, timezoneId: 'UTC' });
  const page = await context.newPage();
  page.on('pageerror', (e) => pageErrors.push(String(e)));
  await page.clock.install({ time: new Date(`${FARM_TODAY}T12:00:00Z`) });
  await page.addInitScript(HOST_BRIDGE_SHIM);
  await page.goto(`${dist.server.url}/index.html#/animals`);
  await page.waitForSelector('#animalsPg .arow');
  return page;
}

const names = (page: Page): Promise<string[]> => page.locator('.arow .anm b').allTextContents();
const tiles = (page: Page): Promise<string[]> => page.locator('.atile > h2').allTextContents();

test('species chips: every species of the farm, one chosen at a time, tapped again for all', async () => {
  const page = await open();
  expect(await page.locator('[data-sp]').allTextContents()).toEqual(['Rabbits', 'Goats', 'Sheep', 'Swine', 'Poultry', 'Honey bees']);
  expect(await tiles(page)).toEqual(['Goats 5 entries', 'Honey bees 1 entry', 'Poultry 5 entries · 39 head', 'Rabbits 3 entries · 9 head']);
  await page.click('[data-sp="rabbit"]');
  expect(await names(page)).toEqual(['Clover', 'Thumper', 'Litter']);
  expect(await page.locator('[data-sp].on').allTextContents()).toEqual(['Rabbits']);
  await page.click('[data-sp="rabbit"]');
  expect(await tiles(page)).toHaveLength(4);
});

test('search typed key by key: the list follows and the caret stays where it was', async () => {
  const page = await open();
  const field = async () => page.evaluate(() => {
    const q = document.querySelector<HTMLInputElement>('#q')!;
    return { value: q.value, caret: [q.selectionStart, q.selectionEnd], focused: document.activeElement === q };
  });
  await page.click('#q');
  await page.keyboard.type('dai');
  expect(await field()).toEqual({ value: 'dai', caret: [3, 3], focused: true });
  expect(await names(page)).toEqual(['Daisy']);
  await page.keyboard.press('ArrowLeft');
  await page.keyboard.press('ArrowLeft');
  await page.keyboard.type('x');
  expect(await field()).toEqual({ value: 'dxai', caret: [2, 2], focused: true });
  expect(await page.textContent('#animalsPg .empty')).toBe('No animals here yet. Add one');
  await page.keyboard.press('Backspace');
  expect(await field()).toEqual({ value: 'dai', caret: [1, 1], focused: true });
  expect(await names(page)).toEqual(['Daisy']);
  await page.keyboard.press('Shift+End');
  expect(await field()).toEqual({ value: 'dai', caret: [1, 3], focused: true });
  await page.keyboard.type('nubian');
  // The breed is searched: a crossbred kid with a Nubian dam side too.
  expect(await field()).toEqual({ value: 'dnubian', caret: [7, 7], focused: true });
  await page.keyboard.press('Home');
  await page.keyboard.press('Delete');
  expect(await field()).toEqual({ value: 'nubian', caret: [0, 0], focused: true });
  expect(await names(page)).toEqual(['Daisy', '(No name)']);
});

test('a character composed with an input method is searched once complete, typing undisturbed', async () => {
  const page = await open();
  const cdp = await page.context().newCDPSession(page);
  await page.click('#q');
  await page.keyboard.type('Da');
  await page.evaluate(() => (document.querySelector<HTMLInputElement>('#q')!.dataset.before = '1'));
  await cdp.send('Input.imeSetComposition', { text: 'i', selectionStart: 1, selectionEnd: 1 });
  await cdp.send('Input.imeSetComposition', { text: 'ï', selectionStart: 1, selectionEnd: 1 });
  // Still the same field while composing: a redraw would end the composition.
  expect(await page.evaluate(() => document.querySelector<HTMLInputElement>('#q')!.dataset.before)).toBe('1');
  await cdp.send('Input.insertText', { text: 'i' });
  await page.keyboard.type('s');
  const field = await page.evaluate(() => {
    const q = document.querySelector<HTMLInputElement>('#q')!;
    return { value: q.value, caret: q.selectionStart, focused: document.activeElement === q };
  });
  expect(field).toEqual({ value: 'Dais', caret: 4, focused: true });
  expect(await names(page)).toEqual(['Daisy']);
});

test('Archived and Harvested exclude each other; a missing animal is archived', async () => {
  const page = await open();
  await page.check('#aArch');
  expect(await names(page)).toEqual(['Willow', 'Biscuit', 'Dolly']);
  expect(await page.locator('.arow .st').allTextContents()).toEqual(['Sold Apr 10', 'Died Mar 2', 'Missing May 28']);
  await page.check('#aHarv');
  expect(await page.isChecked('#aArch')).toBe(false);
  expect(await names(page)).toEqual(['Hamlet']);
  expect(await page.textContent('label:has(#aHarv)')).toBe('🍗 Harvested (1)');
  await page.check('#aArch');
  expect(await page.isChecked('#aHarv')).toBe(false);
  await page.uncheck('#aArch');
  expect(await tiles(page)).toHaveLength(4);
});

test('growth mode: one list, highest gain first, records without a figure last', async () => {
  const page = await open();
  await page.check('#aAdg');
  expect(await tiles(page)).toEqual([]);
  const rows = await page.locator('.arow').evaluateAll((els) =>
    els.map((a) => [a.getAttribute('href'), a.querySelector('.aage')!.textContent]));
  expect(rows.slice(0, 5)).toEqual([
    ['#/animal/g-kid', '0.43 lb/day'],
    ['#/animal/g-oreo', '0.17 lb/day'],
    ['#/animal/r-clover', '0.03 lb/day'],
    ['#/animal/g-max', '-0.07 lb/day'],
    ['#/animal/g-daisy', ''],
  ]);
  expect(rows).toHaveLength(14);
});

test('a place takes the places inside it; its option counts only those at the place itself', async () => {
  const page = await open();
  const options = await page.locator('#aLoc option').allTextContents();
  expect(options).toEqual([
    '📍 All locations', '📍 Barn (2)', '📍 Barn › Stall 1 (1)', '📍 Barn › Stall 2 (3)', '📍 Barn 2 (1)',
    '📍 Coop (4)', '📍 Pasture 1 (1)', '📍 Pasture 10 (2)',
  ]);
  await page.selectOption('#aLoc', 'Barn');
  expect(await names(page)).toEqual(['Daisy', 'Pepper', 'Eggs', 'Clover', 'Thumper', 'Litter']);
  expect(await page.getAttribute('a.alink:has-text("Open Barn ›")', 'href')).toBe('#/loc/Barn');
  await page.selectOption('#aLoc', 'Barn › Stall 2');
  expect(await names(page)).toEqual(['Clover', 'Thumper', 'Litter']);
  expect(await page.getAttribute('a.alink:has-text("Open")', 'href')).toBe('#/loc/Barn%20%E2%80%BA%20Stall%202');
  await page.selectOption('#aLoc', '');
  expect(await page.locator('a.alink').allTextContents()).toEqual(['📍 Locations ›']);
});

test('a row opens its animal; the chosen filter is still there on the way back', async () => {
  const page = await open();
  await page.click('[data-sp="goat"]');
  await page.click('.arow:has-text("Daisy")');
  await expect.poll(() => page.evaluate(() => location.hash)).toBe('#/animal/g-daisy');
  await page.goBack();
  await page.waitForSelector('#animalsPg');
  expect(await page.locator('[data-sp].on').allTextContents()).toEqual(['Goats']);
});

test('hostile names, tags and places show as text and run nothing', async () => {
  const lines = HOSTILE.slice(0, 3).map((text, i) => JSON.stringify({
    id: `h${i}`, at: '2026-05-02T00:00:00.000Z', dev: 'pc-fixture', kind: 'unit.add',
    data: { uid: `x${i}`, species: 'goat', name: text, tag: text, location: text },
  }));
  const page = await open([...ANIMALS_FARM, ...lines]);
  expect(await page.evaluate(() => (window as unknown as { __pwned?: number }).__pwned)).toBeUndefined();
  const shown = await names(page);
  for (const text of HOSTILE.slice(0, 3)) expect(shown).toContain(text);
  await page.selectOption('#aLoc', HOSTILE[0]!);
  expect(await names(page)).toEqual([HOSTILE[0]]);
});

test('on a 390 px phone a long place name keeps the location choice inside the window', async () => {
  const place = 'Farm › The long pasture down by the creek past the old red barn';
  const goat = JSON.stringify({ id: 'long1', at: '2026-05-02T00:00:00.000Z', dev: 'pc-fixture', kind: 'unit.add', data: { uid: 'long1', species: 'goat', name: 'Clementine', location: place } });
  const page = await open([...ANIMALS_FARM, goat], 390);
  expect(await page.locator('#aLoc option').allTextContents()).toContain(`📍 ${place} (1)`);
  const right = await page.evaluate(() => Math.round(document.querySelector('#aLoc')!.getBoundingClientRect().right));
  expect(right).toBeLessThanOrEqual(390);
  expect(await page.evaluate(() => document.documentElement.scrollWidth)).toBeLessThanOrEqual(390);
});

test('a flock of 120 ewes: 50 rows at a time, the heading counts all, search and growth cover every ewe', async () => {
  const ewes = Array.from({ length: 120 }, (_, i) => JSON.stringify({
    id: `ewe${i}`, at: '2026-05-02T00:00:00.000Z', dev: 'pc-fixture', kind: 'unit.add',
    data: { uid: `ewe${i + 1}`, species: 'sheep', sex: 'F', name: `Ewe ${i + 1}`, tag: `E${i + 1}`, birth: '2025-03-01' },
  }));
  // Only the last ewe has two weights: growth mode puts it first, wherever it stood by name.
  const gained = ['2026-05-01', '2026-06-01'].map((date, i) => JSON.stringify({
    id: `eweW${i}`, at: `${date}T09:00:00.000Z`, dev: 'pc-fixture', kind: 'weight', data: { uid: 'ewe120', date, kg: 40 + i * 3 },
  }));
  const page = await open([...ANIMALS_FARM, ...ewes, ...gained]);
  await page.click('[data-sp="sheep"]');
  const sheepTile = page.locator('.atile:has(h2:has-text("Sheep"))');
  expect(await sheepTile.locator('h2').textContent()).toBe('Sheep 120 entries');
  const shown = (): Promise<string[]> => sheepTile.locator('.arow .anm b').allTextContents();
  expect(await shown()).toEqual(Array.from({ length: 50 }, (_, i) => `Ewe ${i + 1}`));
  await sheepTile.getByRole('button', { name: 'Show 50 more (70 left)' }).click();
  expect(await shown()).toHaveLength(100);
  await sheepTile.getByRole('button', { name: 'Show the last 20' }).click();
  expect(await shown()).toEqual(Array.from({ length: 120 }, (_, i) => `Ewe ${i + 1}`));
  expect(await sheepTile.locator('button.morerows').count()).toBe(0);

  // Ewe 117 was never on the first page: the search still finds it, by name and by tag.
  await page.click('#q');
  await page.keyboard.type('ewe 117');
  expect(await names(page)).toEqual(['Ewe 117']);
  await page.fill('#q', '');
  await page.click('#q');
  await page.keyboard.type('e118');
  expect(await names(page)).toEqual(['Ewe 118']);
  await page.fill('#q', '');
  await page.dispatchEvent('#q', 'input');
  await page.check('#aAdg');
  expect((await names(page))[0]).toBe('Ewe 120');
  expect(await names(page)).toHaveLength(50);
  expect(await page.getByRole('button', { name: 'Show 50 more (70 left)' }).count()).toBe(1);
});

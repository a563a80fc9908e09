import { afterEach, beforeEach, expect, test } from 'vitest';
import type { Page } from 'playwright-core';
import { existsSync, mkdirSync, readFileSync, writeFileSync } from 'node:fs';
import { join } from 'node:path';
import { useDist } from './support/dist';
import { HOST_BRIDGE_SHIM, type HostAdapter } from './support/host-adapter';
import { PLACES_FARM, PLACES_TODAY } from './fixtures/places-farm';

// The built pages (dist/) in Chromium around the real host: the Pastures pages with their buttons,
// a helper phone's rights on them, and the season report.
const dist = useDist({ host: true });
const host = (): HostAdapter => dist.host!;
const SHOTS = process.env.PASTURES_SHOTS === '1';
const NOON = Date.parse(`${PLACES_TODAY}T12:00:00Z`);

let pageErrors: string[] = [];
const plant = (lines: readonly string[]): void => {
  writeFileSync(join(host().dataFolder, 'barnlow-log.jsonl'), lines.join('\n') + '\n');
};
beforeEach(() => {
  host().emptyDataFolder();
  mkdirSync(host().dataFolder, { recursive: true });
  plant(PLACES_FARM);
  pageErrors = [];
});
afterEach(() => {
  expect(pageErrors).toEqual([]);
});

const logLines = (): Array<{ kind: string; data: Record<string, unknown> }> =>
  readFileSync(join(host().dataFolder, 'barnlow-log.jsonl'), 'utf8').trim().split('\n').map((l) => JSON.parse(l));

async function open(route: string, width = 1100): Promise<Page> {
  const context = await dist.browser.newContext({ viewport: { width, height: 900 }, timezoneId: 'UTC' });
  const page = await context.newPage();
  page.on('pageerror', (e) => pageErrors.push(String(e)));
  await page.clock.install({ time: new Date(NOON) });
  await page.addInitScript(HOST_BRIDGE_SHIM);
  // The fixture's open problem has been answered here, so its pop-up stays away.
  await page.addInitScript(() => localStorage.setItem('wbq-prob-seen', JSON.stringify(['pr-1'])));
  await page.goto(`${dist.server.url}/index.html${route}`);
  await page.waitForSelector('html[data-ready="1"]', { state: 'attached' });
  return page;
}

async function shot(page: Page, name: string): Promise<void> {
  if (SHOTS) await page.screenshot({ path: `/tmp/pastures-${name}.png`, fullPage: true });
}

const cardOf = (page: Page, leaf: string) => page.locator('#pastPg .paddockCard', { has: page.locator(`h2 a:text-is("🌱 ${leaf}")`) });

test('Pastures: the paddock cards and move-out days of a replayed farm; moves made from the cards', async () => {
  const page = await open('#/pastures');
  await page.waitForSelector('#pastPg .paddockCard');
  expect(await page.textContent('#pastPg h1')).toBe('🌱 Pastures');
  expect(await page.locator('#pastPg [data-tab]').allTextContents()).toEqual(['▦ Paddocks', '📅 Move-out days']);
  expect(await page.locator('#pastPg [data-pa="setup"]').textContent()).toBe('+ Set up a paddock');
  expect(await page.locator('#pastPg .paddockCard h2').allTextContents()).toEqual(['🌱 North Farm › North', '🌱 South Farm › South']);
  const north = await cardOf(page, 'North').textContent();
  expect(north).toContain('Ewes 🐑 10 sheep');
  expect(north).toContain('Day 10 of 14');
  expect(north).toContain('🌱 No grass check yet');
  expect(north).toContain('2 acres');
  expect(await cardOf(page, 'South').textContent()).toContain('No moves recorded yet');
  await shot(page, 'cards');

  await page.click('#pastPg [data-tab="days"]');
  await page.waitForSelector('#pastPg .moveOutWeek');
  expect(await page.locator('#pastPg .moveOutWeek h2').allTextContents()).toEqual(['This week']);
  expect(await page.locator('#pastPg .moveOut').textContent()).toContain('Jun 19 · Move Ewes from NorthDay 10 of 14 · Farm › North');
  await page.click('#pastPg [data-tab="cards"]');
  await page.waitForSelector('#pastPg .paddockCard');

  // Bess into South from its card.
  await cardOf(page, 'South').locator('[data-pa="movein"]').click();
  await page.waitForSelector('.modal #miLoc');
  expect(await page.inputValue('#miLoc')).toBe('Farm › South');
  await page.check('.miTick input[value="c-bess"]');
  await page.click('#mSave');
  await page.waitForFunction(() => !document.querySelector('.modal'));
  expect(logLines().find((l) => l.kind === 'graze.set' && l.data.loc === 'Farm › South')?.data).toMatchObject({ uids: ['c-bess'], date: PLACES_TODAY });
  await expect.poll(() => cardOf(page, 'South').textContent()).toContain('Moved in today');

  // The ewes out of North from theirs: just the date out.
  await cardOf(page, 'North').locator('[data-pa="moveout"]').click();
  await page.waitForSelector('.modal .moWhere');
  await page.click('#mSave');
  await page.waitForFunction(() => !document.querySelector('.modal'));
  expect(logLines().filter((l) => l.kind === 'graze.set').at(-1)?.data).toMatchObject({ gid: 'gz-north', out: PLACES_TODAY });
  await expect.poll(() => cardOf(page, 'North').textContent()).toContain('Resting 0 of 30 days');
});

test('a paddock page: the season report with and without a size, kept year and period', async () => {
  // The farm's PC, which agreed to the terms, is on the device list: this browser enters itself as a
  // PC at its first start, and the phone opened after it still finds the terms agreed.
  plant([
    ...PLACES_FARM,
    JSON.stringify({ id: 'pl-9000', at: '2026-05-01T08:00:00.000Z', dev: 'pc-fixture', kind: 'device.set', data: { dev: 'pc-fixture', kind: 'pc' } }),
    JSON.stringify({ id: 'pl-9001', at: '2026-05-20T08:00:00.000Z', dev: 'pc-fixture', kind: 'grass.check', data: { id: 'k1', loc: 'Farm › North', date: '2026-05-20', cm: 20, cond: 'Ready' } }),
    JSON.stringify({ id: 'pl-9002', at: '2026-06-10T08:00:00.000Z', dev: 'pc-fixture', kind: 'grass.check', data: { id: 'k2', loc: 'Farm › North', date: '2026-06-10', cm: 10, cond: 'Grazed', note: 'https://extension.example.edu/pastures/grazing-heights-for-cool-season-grasses' } }),
  ]);
  const page = await open(`#/pastures/${encodeURIComponent('Farm › North')}`);
  await page.waitForSelector('#pastPg .seasonReport');
  expect(await page.textContent('#pastPg h1')).toBe('🌱 North Farm › North');
  const report = page.locator('#pastPg .seasonReport');
  expect(await report.textContent()).toContain('Jan 1, 2026 - Dec 31, 2026 · 2 acres');
  expect(await report.locator('table').first().locator('tr').allTextContents()).toEqual([
    'AnimalDays grazedAnimal-daysAnimal-days per acre',
    '🐑 Sheep1010050',
    'All1010050',
  ]);
  expect(await report.locator('svg.sparkline circle').count()).toBe(2);
  expect(await page.locator('#pastPg .grassLog tr td:first-child').allTextContents()).toEqual(['Jun 10', 'May 20']);
  await page.click('#pastPg [data-period="winter"]');
  await expect.poll(() => report.textContent()).toContain('No grazing in this period.');
  await shot(page, 'north');

  // South has no size: the report asks for it; the period chosen on North is kept.
  await page.evaluate(() => { location.hash = `#/pastures/${encodeURIComponent('Farm › South')}`; });
  await page.waitForSelector('#pastPg .seasonReport :text("Type the paddock\'s size")');
  expect(await page.locator('#pastPg [data-period].on').textContent()).toBe('Winter');
  expect(await report.textContent()).not.toContain('Per acre =');

  // On a phone a long note (a link) and the report's columns scroll inside their tables' boxes, not the page.
  const phone = await open(`#/pastures/${encodeURIComponent('Farm › North')}`, 390);
  await phone.waitForSelector('#pastPg .seasonReport');
  expect(await phone.evaluate(() => document.documentElement.scrollWidth - window.innerWidth)).toBe(0);
});

test('a helper phone: no set-up or edit buttons, and ✏️ only on its own entries of the last 24 hours', async () => {
  // The host gives this browser its device id; the records make it a phone beside a parent PC.
  const first = await open('#/pastures');
  await first.waitForSelector('#pastPg');
  const idFile = join(host().dataFolder, 'device-id.txt');
  expect(existsSync(idFile)).toBe(true);
  const me = readFileSync(idFile, 'utf8').trim();
  await first.context().close();
  const at = (hoursAgo: number): string => new Date(NOON - hoursAgo * 3_600_000).toISOString();
  const rec = (id: string, dev: string, time: string, kind: string, data: Record<string, unknown>) => JSON.stringify({ id, at: time, dev, kind, data });
  plant([
    ...PLACES_FARM,
    rec('pl-8001', 'pc-fixture', at(500), 'device.set', { dev: 'pc-fixture', kind: 'pc', parent: true }),
    rec('pl-8002', 'pc-fixture', at(500), 'device.set', { dev: me, kind: 'phone' }),
    rec('pl-8003', me, at(2), 'grass.check', { id: 'mine-new', loc: 'Farm › North', date: '2026-06-15', cm: 8, cond: 'Short' }),
    rec('pl-8004', me, at(30), 'grass.check', { id: 'mine-old', loc: 'Farm › North', date: '2026-06-14', cm: 9, cond: 'Short' }),
    rec('pl-8005', 'pc-fixture', at(1), 'grass.check', { id: 'theirs', loc: 'Farm › North', date: '2026-06-13', cm: 9, cond: 'Short' }),
    rec('pl-8006', me, at(3), 'graze.set', { gid: 'gz-mine', loc: 'Farm › North', uids: ['c-bess'], label: '', date: '2026-06-15', heads: { cattle: 1 } }),
  ]);
  const page = await open('#/pastures');
  await page.waitForSelector('#pastPg .paddockCard');
  expect(await page.locator('#pastPg [data-pa="setup"]').count()).toBe(0);
  expect(await page.locator('#pastPg :text("✏️ Edit paddock")').count()).toBe(0);
  await page.click(`#pastPg a[href="#/pastures/${encodeURIComponent('Farm › North')}"] >> nth=0`);
  await page.waitForSelector('#pastPg .grassLog');
  expect(await page.locator('#pastPg .grassLog [data-pa="fixcheck"]').evaluateAll((els) => els.map((e) => (e as HTMLElement).dataset.id))).toEqual(['mine-new']);
  expect(await page.locator('#pastPg .movesCard [data-pa="fixmove"]').evaluateAll((els) => els.map((e) => (e as HTMLElement).dataset.gid))).toEqual(['gz-mine']);
  expect(await page.locator('#pastPg :text("✏️ Edit paddock")').count()).toBe(0);

  // A day later the phone's own entries are no longer its to change.
  await page.clock.setSystemTime(new Date(NOON + 25 * 3_600_000));
  await page.click('#pastPg [data-period="summer"]');
  await page.waitForSelector('#pastPg [data-period="summer"].on');
  expect(await page.locator('#pastPg [data-pa="fixcheck"], #pastPg [data-pa="fixmove"]').count()).toBe(0);
});

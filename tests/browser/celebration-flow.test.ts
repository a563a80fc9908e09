import { afterEach, beforeEach, expect, test } from 'vitest';
import type { BrowserContext, Page } from 'playwright-core';
import { mkdirSync, writeFileSync } from 'node:fs';
import { join } from 'node:path';
import { useDist } from './support/dist';
import { repoRoot } from '../../scripts/version.mjs';
import { HOST_BRIDGE_SHIM } from './support/host-adapter';
import { CHORE_DAY, CHORE_FARM, line } from './fixtures/chores-farm';

// The celebrations in the built pages through the real command layer, New York time, on the page
// clock: a child finishes the day's chores on the kids' home and a scene plays, then leaves; "Show it
// again"; reduced motion; and this device's choice of scenes on the Settings page.
const dist = useDist({ host: true });

let pageErrors: string[] = [];
let context: BrowserContext | undefined;
beforeEach(() => {
  dist.host!.emptyDataFolder();
  pageErrors = [];
});
afterEach(async () => {
  expect(pageErrors).toEqual([]);
  await context?.close();
  context = undefined;
});

// Ann's own three chores, all done the two days before; the mystery chore is off.
const annsDays = [
  line('farm.set', { surprise: false }),
  ...['a1', 'a2', 'a3'].map((cid) => line('chore.set', { cid, title: `Job ${cid}`, every: 'daily', start: '2026-06-13', assign: ['ann'] })),
  ...['2026-06-13', '2026-06-14'].flatMap((date) => ['a1', 'a2', 'a3'].map((cid) =>
    line('chore.done', { cid, date, at: `${date}T20:00:00.000Z`, by: 'ann', photo: null, note: '' }, `${date}T20:00:00.000Z`))),
];
const CHILD = { person: 'ann', youth: true };
const NOON = new Date(`${CHORE_DAY}T12:00:00-04:00`);
/** The drawn scenes offered on the chore day, in the card's order. */
const OFFERED = ['pig', 'hen', 'cow', 'tractor', 'sheep', 'barn', 'rabbit'];

async function open(route: string, prefs: Record<string, unknown>, reducedMotion: 'reduce' | 'no-preference' = 'no-preference'): Promise<Page> {
  mkdirSync(dist.host!.dataFolder, { recursive: true });
  writeFileSync(join(dist.host!.dataFolder, 'barnlow-log.jsonl'), [...CHORE_FARM, ...annsDays].join('\n') + '\n');
  context = await dist.browser.newContext({ viewport: { width: 900, height: 900 }, timezoneId: 'America/New_York', locale: 'en-US', reducedMotion });
  const page = await context.newPage();
  page.on('pageerror', (e) => pageErrors.push(String(e)));
  await page.clock.install({ time: NOON });
  await page.addInitScript(HOST_BRIDGE_SHIM);
  // Once per test: a reload, or the help page's frame, keeps what the device stored since.
  await page.addInitScript(`if (!localStorage.getItem('wbq-device')) localStorage.setItem('wbq-device', ${JSON.stringify(JSON.stringify(prefs))})`);
  await page.goto(`${dist.server.url}/index.html${route}`);
  await page.waitForSelector('html[data-ready="1"]', { state: 'attached' });
  return page;
}

const stored = (page: Page) => page.evaluate(() => JSON.parse(localStorage.getItem('wbq-device') ?? '{}') as Record<string, unknown>);
const scene = (page: Page) => page.locator('.bcel, .pigdive');
const checkOff = (page: Page, cid: string) => page.click(`.ymine .chcard[data-cid="${cid}"] .chdone`);

test("the last of Ann's chores on her device: a scene plays over her home, leaves, and Show it again plays it unrecorded", async () => {
  const page = await open('#/', CHILD);
  await page.waitForSelector('.youth .ymine');
  expect(await page.locator('#yAgain').count()).toBe(0);
  await page.clock.pauseAt(new Date(NOON.getTime() + 60_000));
  await checkOff(page, 'a1');
  await checkOff(page, 'a2');
  await expect.poll(() => page.locator('.cheerpop').textContent()).toMatch(/Ann!$/);
  expect(await scene(page).count()).toBe(0);
  await checkOff(page, 'a3');
  await expect.poll(() => scene(page).count()).toBe(1);
  await expect.poll(() => page.locator('.cheerpop.big.top').textContent()).toBe('🎉 All done for today, Ann! 3 days in a row!');
  expect(await page.locator('.confetti').count()).toBe(0);
  const last = (await stored(page)).lastCeleb as { k: string; at: string; pid: string };
  expect(OFFERED).toContain(last.k);
  expect(last).toEqual({ k: last.k, at: expect.any(String), pid: 'ann' });
  // The paused page clock can stand a fraction of a millisecond past the minute it was paused at.
  expect(Date.parse(last.at) - Date.parse('2026-06-15T16:01:00.000Z')).toBeGreaterThanOrEqual(0);
  expect(Date.parse(last.at) - Date.parse('2026-06-15T16:01:00.000Z')).toBeLessThan(1000);
  // The page under the scene still takes taps: the home's own Help button opens.
  await page.clock.runFor(1500);
  await page.click('#yHelp');
  await page.waitForSelector('.yhelp');
  await page.click('#yHelpClose');
  await page.clock.runFor(7000);
  expect(await scene(page).count()).toBe(0);

  await expect.poll(() => page.locator('.youth h2 #yAgain').count()).toBe(1);
  expect(await page.getAttribute('#yAgain', 'title')).toBe('Show everyone your celebration again');
  await page.clock.runFor(60_000);
  await page.click('#yAgain');
  await page.clock.runFor(200);
  expect(await scene(page).count()).toBe(1);
  expect((await stored(page)).lastCeleb).toEqual(last);
});

test('reduced motion: the scene stands still and goes after 2.6 s at most', async () => {
  const page = await open('#/', CHILD, 'reduce');
  await page.waitForSelector('.youth .ymine');
  await page.clock.pauseAt(new Date(NOON.getTime() + 60_000));
  for (const cid of ['a1', 'a2', 'a3']) await checkOff(page, cid);
  await expect.poll(() => scene(page).count()).toBe(1);
  const still = await scene(page).innerHTML();
  await page.clock.runFor(1000);
  if ((await page.locator('.pigdive').count()) === 0) expect(await scene(page).innerHTML()).toBe(still);
  await page.clock.runFor(1700);
  expect(await scene(page).count()).toBe(0);
});

test('with every scene switched off on the device the confetti stands in', async () => {
  const page = await open('#/', { ...CHILD, celebOff: [...OFFERED] });
  await page.waitForSelector('.youth .ymine');
  for (const cid of ['a1', 'a2', 'a3']) await checkOff(page, cid);
  await expect.poll(() => page.locator('.confetti').count()).toBeGreaterThan(0);
  expect(await scene(page).count()).toBe(0);
  expect((await stored(page)).lastCeleb).toBeUndefined();
});

test("Settings: this device's scenes as tiles; Use it saves the choice; ▶ plays and records; the last one again; a random one", async () => {
  const page = await open('#/settings', { person: 'mom' });
  await page.waitForSelector('#celebCard', { state: 'attached' });
  await page.click('#sg-chores summary');
  expect(await page.$$eval('#celebCard .celtile', (ts) => ts.map((t) => (t as HTMLElement).dataset.celeb))).toEqual(OFFERED);
  expect(await page.textContent('#celebCard .celtile[data-celeb="cow"] .celhead')).toBe('🐄 Cow Over the Moon');
  // The next new scene comes on Nov 16, more than 120 days away: not shown yet.
  expect(await page.locator('#celebCard .celnext').count()).toBe(0);
  expect(await page.$$eval('#celebCard [data-celeb-on]', (bs) => bs.map((b) => (b as HTMLInputElement).checked))).toEqual(OFFERED.map(() => true));
  // Pictures of the card on a PC and on a phone, for a person to look at.
  mkdirSync(join(repoRoot, 'build', 'celebration-shots'), { recursive: true });
  await page.locator('#celebCard').screenshot({ path: join(repoRoot, 'build', 'celebration-shots', 'settings-card-900.png') });
  await page.setViewportSize({ width: 390, height: 844 });
  await page.locator('#celebCard').screenshot({ path: join(repoRoot, 'build', 'celebration-shots', 'settings-card-390.png') });
  await page.setViewportSize({ width: 900, height: 900 });

  await page.click('#celLast');
  await expect.poll(() => page.locator('.toast').last().textContent()).toContain('None played yet - press ▶ on one');

  await page.focus('#celebCard [data-celeb-on="cow"]');
  await page.keyboard.press('Space');
  await expect.poll(async () => (await stored(page)).celebOff).toEqual(['cow']);
  expect(await page.locator('#celebCard [data-celeb-on="cow"]').isChecked()).toBe(false);
  expect(await page.locator('#saveBar').isHidden()).toBe(true);

  await page.click('#celebCard [data-celeb-play="rabbit"]');
  await expect.poll(() => page.locator('.bcel').count()).toBe(1);
  expect(((await stored(page)).lastCeleb as { k: string }).k).toBe('rabbit');

  for (const key of OFFERED.filter((k) => k !== 'cow')) {
    await page.focus(`#celebCard [data-celeb-on="${key}"]`);
    await page.keyboard.press('Space');
  }
  await expect.poll(async () => [...((await stored(page)).celebOff as string[])].sort()).toEqual([...OFFERED].sort());
  await page.click('#celRandom');
  await expect.poll(() => page.locator('.toast').last().textContent()).toContain('Tick at least one first');

  await page.focus('#celebCard [data-celeb-on="pig"]');
  await page.keyboard.press('Space');
  await page.click('#celRandom');
  await expect.poll(() => page.locator('.pigdive').count()).toBe(1);
  expect(((await stored(page)).lastCeleb as { k: string }).k).toBe('pig');

  // A reload keeps this device's choice.
  await page.reload();
  await page.waitForSelector('#celebCard', { state: 'attached' });
  expect(await page.$$eval('#celebCard [data-celeb-on]', (bs) => bs.map((b) => (b as HTMLInputElement).checked))).toEqual(OFFERED.map((k) => k === 'pig'));
});

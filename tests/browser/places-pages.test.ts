import { afterEach, beforeEach, expect, test } from 'vitest';
import type { Page } from 'playwright-core';
import { mkdirSync, readFileSync, writeFileSync } from 'node:fs';
import { join } from 'node:path';
import { useDist } from './support/dist';
import { HOST_BRIDGE_SHIM, type HostAdapter } from './support/host-adapter';
import { openModals, REFUSABLE_WRITES, refuseWrites, shownRefusal } from './support/dialogs';
import { PLACES_FARM, PLACES_TODAY } from './fixtures/places-farm';
import { lastMonthSnapshotLine } from './support/record-file';
import { repoRoot } from '../../scripts/version.mjs';

// The built pages (dist/) in Chromium around the real host: the Locations pages, a place's page,
// the move dialogs and the grazing dialogs, all writing through the real record road.
const dist = useDist({ host: true });
const host = (): HostAdapter => dist.host!;
const SHOTS = process.env.PLACES_SHOTS === '1';

let pageErrors: string[] = [];
beforeEach(() => {
  host().emptyDataFolder();
  mkdirSync(host().dataFolder, { recursive: true });
  writeFileSync(join(host().dataFolder, 'barnlow-log.jsonl'), [...PLACES_FARM, lastMonthSnapshotLine(PLACES_TODAY)].join('\n') + '\n');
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
  await page.clock.install({ time: new Date(`${PLACES_TODAY}T12:00:00Z`) });
  await page.addInitScript(HOST_BRIDGE_SHIM);
  await page.addInitScript(REFUSABLE_WRITES);
  // The fixture's fence problem was answered on this device before, so its pop-up stays away.
  await page.addInitScript(() => localStorage.setItem('wbq-prob-seen', JSON.stringify(['pr-1'])));
  await page.goto(`${dist.server.url}/index.html${route}`);
  await page.waitForSelector('html[data-ready="1"]', { state: 'attached' });
  return page;
}

async function shot(page: Page, name: string): Promise<void> {
  if (SHOTS) await page.screenshot({ path: `/tmp/places-${name}.png`, fullPage: true });
}

/** Calls one of the grazing dialogs of the running bundle (script text: the runner would rewrite an import). */
function grazing(page: Page, call: string): Promise<unknown> {
  return page.evaluate(`(async () => {
    const pages = await import(document.querySelector('script[src]').src);
    pages.grazingDialogs.${call};
  })()`);
}

async function typeInto(page: Page, selector: string, text: string): Promise<void> {
  await page.fill(selector, '');
  await page.click(selector);
  await page.keyboard.type(text);
}

test('Locations: a tile per top place with heads, problems, days here and today\'s chores; the map tab is remembered', async () => {
  const page = await open('#/locations');
  await page.waitForSelector('#locPg .locTile');
  expect(await page.locator('#locPg .locTile > h2').allTextContents()).toEqual([
    '📍 Barn 2 head · 🐐×2',
    '📍 Coop 12 head · 🐔×12',
    '📍 Farm 10 head · 🐑×10 ⚠ 1',
    'No location 1 head',
  ]);
  const barn = page.locator('#locPg .locTile').first();
  expect(await barn.locator('.locUnit').allTextContents()).toEqual(['🐐 Pepper', '🐐 Daisy 📍 Stall 15 days here']);
  expect(await barn.locator('p.muted').textContent()).toBe('Today: ○ Water the goats');
  await shot(page, 'locations-1100');
  await page.click('#locPg a[href="#/map"]');
  await page.waitForSelector('#locPg #farmMap', { state: 'attached' });
  await page.evaluate(() => { location.hash = '#/animals'; });
  await page.waitForSelector('#animalsPg');
  await page.evaluate(() => { location.hash = '#/locations'; });
  await page.waitForSelector('#locPg #farmMap', { state: 'attached' });
  await page.click('#locPg [data-view="list"]');
  await page.waitForSelector('#locPg .locTile');
});

test('a place page: tick and move, then move animals here; a reload replays to the same page', async () => {
  const page = await open(`#/loc/${encodeURIComponent('Barn')}`);
  await page.waitForSelector('#placePg');
  expect(await page.textContent('#placePg h1')).toBe('📍 Barn');
  expect(await page.locator('#placePg .card h2').allTextContents()).toEqual(['Inside Barn', 'Here now 1 head', 'Chores here', 'Moves']);
  await shot(page, 'place-1100');
  await page.click('#plMove');
  expect(await page.textContent('.toast')).toContain('Tick the ones to move first');

  await page.check('#placePg input[value="g-pepper"]');
  await page.click('#plMove');
  await page.waitForSelector('.modal #mvTo');
  expect((await openModals(page))[0]!.title).toBe('Move Pepper');
  // The place field picks from the page-wide suggestions, filled from the farm's places.
  expect(await page.getAttribute('#mvTo', 'list')).toBe('locList');
  expect(await page.locator('#locList option').evaluateAll((os) => os.map((o) => (o as HTMLOptionElement).value))).toEqual([
    'Barn', 'Barn › Stall 1', 'Barn › Stall 2', 'Coop', 'Farm › North', 'Farm › South',
  ]);
  // An unreadable date is refused and the dialog keeps what was typed.
  await typeInto(page, '#mvTo', 'Coop');
  await typeInto(page, '#mvOn', 'soon');
  await page.click('#mSave');
  await expect.poll(() => shownRefusal(page)).toEqual({ text: 'Type a date like 10/25/2026 (Or tap 📅).', focus: 'mvOn' });
  expect(await page.inputValue('#mvTo')).toBe('Coop');
  // A move dated tomorrow is refused too.
  await typeInto(page, '#mvOn', '06/16/2026');
  await page.click('#mSave');
  await expect.poll(() => shownRefusal(page)).toEqual({ text: 'That date is in the future - record the move on the day they go.', focus: 'mvOn' });
  await typeInto(page, '#mvOn', '06/14/2026');
  // A move the host refuses to write: the reason in the dialog, nothing written, the dialog kept.
  const kept = logLines().length;
  await refuseWrites(page, 'disk full');
  await page.click('#mSave');
  await expect.poll(() => shownRefusal(page).then((r) => r.text)).toBe("Couldn't save: disk full");
  expect(logLines()).toHaveLength(kept);
  expect(await page.inputValue('#mvTo')).toBe('Coop');
  await refuseWrites(page, null);
  await page.click('#mSave');
  await page.waitForFunction(() => !document.querySelector('.modal'));
  expect(await page.textContent('.toast')).toContain('Moved to Coop');
  expect(logLines().at(-1)).toMatchObject({ kind: 'unit.edit', data: { uid: 'g-pepper', fields: { location: 'Coop' }, moveDate: '2026-06-14' } });
  await page.waitForSelector('#placePg :text("Pepper went to Coop")');

  await page.click('#plHere');
  await page.waitForSelector('.modal .mvSp');
  await shot(page, 'move-here-1100');
  await page.click('.mvSp[data-sp="cattle"] [data-all]');
  await page.click('#mSave');
  await page.waitForFunction(() => !document.querySelector('.modal'));
  expect(await page.textContent('.toast')).toContain('1 moved to Barn');
  const here = await page.locator('#placePg .card').nth(1).textContent();
  expect(here).toContain('Bess');

  await page.reload();
  await page.waitForSelector('#placePg');
  expect(await page.locator('#placePg .card').nth(1).textContent()).toBe(here);
});

test('grazing: part of a flock moves in and splits its stay, moves out and on, is corrected and removed; a grass check with a picture', async () => {
  const page = await open('#/locations');
  await page.waitForSelector('#locPg');

  await grazing(page, `moveInForm({ loc: 'Farm › South', uids: ['s-flock'] })`);
  await page.waitForSelector('.modal input[data-head="sheep"]');
  expect(await page.inputValue('input[data-head="sheep"]')).toBe('10');
  await typeInto(page, 'input[data-head="sheep"]', '4');
  // The find field hides other boxes but keeps the ticked one.
  await typeInto(page, '#miFind', 'bess');
  expect(await page.locator('.miTick:visible').count()).toBe(2);
  await page.check('.miTick input[value="c-bess"]');
  await page.uncheck('.miTick input[value="c-bess"]');
  // The typed head count is kept while the ticks change.
  expect(await page.inputValue('input[data-head="sheep"]')).toBe('4');
  // A negative head count is refused at its field, not stored as 0.
  await typeInto(page, 'input[data-head="sheep"]', '-4');
  await page.click('#mSave');
  await expect.poll(() => shownRefusal(page).then((r) => r.text)).toBe('Type how many head go in: a whole number, 0 or more.');
  await typeInto(page, 'input[data-head="sheep"]', '4');
  await typeInto(page, '#miDays', '-3');
  const written = logLines().length;
  await page.click('#mSave');
  await expect.poll(() => shownRefusal(page)).toEqual({ text: 'Type a whole number of days, or leave it blank.', focus: 'miDays' });
  expect(logLines()).toHaveLength(written);
  await typeInto(page, '#miDate', '06/20/2026');
  await typeInto(page, '#miDays', '5');
  await page.click('#mSave');
  await expect.poll(() => shownRefusal(page)).toEqual({ text: 'That date is in the future - record the move on the day they go in.', focus: 'miDate' });
  expect(await page.inputValue('#miDays')).toBe('5');
  await typeInto(page, '#miDate', '06/15/2026');
  expect(await page.textContent('#miChoreLine')).toBe('"Move Ewes from South" on Jun 20');
  await shot(page, 'move-in-1100');
  await page.click('#mSave');
  await page.waitForFunction(() => !document.querySelector('.modal'));
  expect(await page.textContent('.toast')).toBe('➡ Ewes into South\nSplit: 4 moved to South, 6 still on North');
  expect(logLines().slice(-4).map((l) => l.kind)).toEqual(['graze.split', 'graze.set', 'unit.edit', 'chore.set']);
  const stay = logLines().at(-3)!.data.gid as string;

  // Out of South and on to North: the move-in dialog opens filled.
  await grazing(page, `moveOutForm(${JSON.stringify(stay)})`);
  await page.waitForSelector('.modal .moWhere');
  await shot(page, 'move-out-1100');
  await page.check('input[name="moWhere"][data-loc="Farm › North"]');
  await page.click('#mSave');
  await page.waitForSelector('.modal #miLoc');
  expect(await page.inputValue('#miLoc')).toBe('Farm › North');
  expect(await page.locator('.miTick input:checked').evaluateAll((els) => els.map((e) => (e as HTMLInputElement).value))).toEqual(['s-flock']);
  await page.click('#mCancel');
  expect(logLines().at(-2)).toMatchObject({ kind: 'graze.set', data: { gid: stay, out: '2026-06-15' } });
  expect(logLines().at(-1)!.kind).toBe('chore.done');

  // Correct the stay, then remove it.
  await grazing(page, `editGrazeForm(${JSON.stringify(stay)})`);
  await page.waitForSelector('.modal #egDays');
  await typeInto(page, '#egOut', '06/10/2026');
  await page.click('#mSave');
  await expect.poll(() => shownRefusal(page)).toEqual({ text: "The date out can't be before the date in.", focus: 'egOut' });
  await typeInto(page, '#egOut', '');
  await typeInto(page, '#egLabel', 'Young ewes');
  await page.click('#mSave');
  await page.waitForFunction(() => !document.querySelector('.modal'));
  expect(logLines().at(-1)).toMatchObject({ kind: 'graze.set', data: { gid: stay, out: null, label: 'Young ewes' } });
  await grazing(page, `editGrazeForm(${JSON.stringify(stay)})`);
  await page.click('#egRemove');
  await page.click('.modal.stacked button[data-a="1"]');
  await page.waitForFunction(() => !document.querySelector('.modal'));
  expect(logLines().at(-1)).toMatchObject({ kind: 'graze.set', data: { gid: stay, removed: true } });

  // A grass check with a picture.
  await grazing(page, `grassCheckForm('Farm › North', null)`);
  await page.waitForSelector('.modal #gcHeight');
  await page.click('#mSave');
  await expect.poll(() => shownRefusal(page)).toEqual({ text: 'Type a height or tap a condition.', focus: 'gcHeight' });
  await typeInto(page, '#gcHeight', '4,5');
  await page.click('.gcWords [data-word="Short"]');
  await page.setInputFiles('#gcPhoto', join(repoRoot, 'tests', 'fixtures', 'barn-48x32.jpg'));
  await page.waitForSelector('#gcPrev:not([hidden])');
  await shot(page, 'grass-check-1100');
  await page.click('#mSave');
  await page.waitForFunction(() => !document.querySelector('.modal'));
  expect(await page.textContent('.toast')).toBe('🌱 North: 4,5 in · Short');
  const check = logLines().at(-1)!;
  expect(check).toMatchObject({ kind: 'grass.check', data: { loc: 'Farm › North', date: '2026-06-15', cm: 11.43, cond: 'Short' } });
  expect(typeof check.data.photo).toBe('string');
});

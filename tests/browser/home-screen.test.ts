import { afterEach, beforeEach, expect, test } from 'vitest';
import type { Page } from 'playwright-core';
import { mkdirSync, writeFileSync } from 'node:fs';
import { join } from 'node:path';
import { useDist } from './support/dist';
import { HOST_BRIDGE_SHIM } from './support/host-adapter';
import type { LogEvent } from '../../web/core/log/event';
import { hashPin } from '../../web/core/store/pin';
import { lineMaker, recordsIn } from './support/record-file';

// The home screen through the real router and host, in New York time: its layouts, lanes,
// put-away, hidden kinds and the still-to-do dialog; and a child's phone showing the kids' home.
const dist = useDist({ host: true });
const DAY = '2026-06-15'; // a Monday

let pageErrors: string[] = [];
beforeEach(() => {
  dist.host!.emptyDataFolder();
  pageErrors = [];
});
afterEach(() => expect(pageErrors).toEqual([]));

const line = lineMaker('hs', '2026-06-01T08:00:00.000Z');
const chore = (cid: string, title: string, fields: Record<string, unknown> = {}) =>
  line('chore.set', { cid, title, every: 'daily', start: '2026-06-01', photo: 'off', ...fields });
const FARM = [
  line('farm.set', { name: 'Hillside Farm', units: 'imperial' }),
  line('terms.ok', { v: 1, by: 'Mom' }),
  line('person.set', { pid: 'amy', name: 'Amy', role: 'youth', active: true, color: '#2266aa' }),
  line('person.set', { pid: 'ben', name: 'Ben', role: 'youth', active: true, color: '#aa6622' }),
  line('person.set', { pid: 'mom', name: 'Mom', role: 'parent', active: true }),
  chore('feed', 'Feed the calves', { assign: ['amy', 'ben'] }),
  chore('water', 'Fill the water', { assign: ['amy'], time: '08:00' }),
  chore('mow', 'Mow the yard', { every: 'weekly', weekdays: [1], assign: ['mom'] }),
  chore('gate', 'Check the gate', { time: '17:00' }),
];

const onDisk = (): LogEvent[] => recordsIn(dist.host!.dataFolder);

async function open(lines: readonly string[], route: string, width: number, prefs: Record<string, unknown> = { person: 'mom' }, time = '12:00'): Promise<Page> {
  mkdirSync(dist.host!.dataFolder, { recursive: true });
  writeFileSync(join(dist.host!.dataFolder, 'barnlow-log.jsonl'), lines.join('\n') + '\n');
  const context = await dist.browser.newContext({ viewport: { width, height: 900 }, timezoneId: 'America/New_York', locale: 'en-US' });
  const page = await context.newPage();
  page.on('pageerror', (e) => pageErrors.push(String(e)));
  await page.clock.install({ time: new Date(`${DAY}T${time}:00-04:00`) });
  await page.addInitScript(HOST_BRIDGE_SHIM);
  await page.addInitScript(`if (!localStorage.getItem('wbq-device')) localStorage.setItem('wbq-device', ${JSON.stringify(JSON.stringify(prefs))})`);
  await page.goto(`${dist.server.url}/index.html${route}`);
  await page.waitForSelector('html[data-ready="1"]', { state: 'attached' });
  return page;
}

async function press(page: Page, selector: string): Promise<void> {
  await page.focus(selector);
  await page.keyboard.press('Enter');
}

const laneNames = (page: Page) => page.locator('[data-lane] .hlanehead b').allTextContents();

test('the four layouts at 1200 px, stored; 900 px gives the phone layout and back', async () => {
  const page = await open(FARM, '#/today', 1200);
  await page.waitForSelector('.home.wide.dash');
  expect(await laneNames(page)).toEqual(['Amy', 'Ben', 'Mom', 'Anyone']);
  expect(await page.textContent('.hglance')).toContain('0 of 4');
  for (const [key, selector] of [['lanes', '.home.wide.lanes .hcols'], ['time', '.home.wide.time .htime'], ['list', '.today .tsec, .today .chlist'], ['dash', '.home.wide.dash .hlanes']] as const) {
    await press(page, `.hlayout[data-layout="${key}"]`);
    await page.waitForSelector(selector);
    expect(await page.evaluate(() => localStorage.getItem('wbq-home'))).toBe(key);
    await page.screenshot({ path: `/tmp/home-${key}.png` });
  }
  await press(page, '.hlayout[data-layout="time"]');
  await page.waitForSelector('.htime');
  expect(await page.locator('.hband[data-band="0"] h4').textContent()).toBe('MORNING before 10');
  expect(await page.locator('.hband[data-band="1"] h4').textContent()).toBe('MIDDAY 10 - 2 ◀ now');
  expect(await page.locator('.hband[data-band="2"] .hcard').allTextContents()).toEqual([expect.stringContaining('Check the gate')]);
  await page.setViewportSize({ width: 900, height: 900 });
  await page.waitForSelector('.home.phone .hfold');
  await page.screenshot({ path: '/tmp/home-phone.png' });
  // The phone's compact top line holds the leaving-early button, shortened, and it opens the dialog.
  expect(await page.locator('.htop.narrow .dbyopen').textContent()).toBe('🚗 Leaving');
  expect(await page.locator('.dbyopen').count()).toBe(1);
  await press(page, '.htop.narrow .dbyopen');
  await page.waitForSelector('.modal .dbypart');
  await press(page, '.modal #mCancel');
  await page.setViewportSize({ width: 1200, height: 900 });
  await page.waitForSelector('.home.wide.time');
});

test('at 1000 px the eggs chart stays inside its card in every wide layout', async () => {
  const page = await open([...FARM, line('eggs', { uid: '', date: DAY, count: 9, broken: 0, slot: 'am', by: 'amy', cid: null })], '#/today', 1000);
  for (const key of ['dash', 'lanes', 'time'] as const) {
    await press(page, `.hlayout[data-layout="${key}"]`);
    await page.waitForSelector(`.home.wide.${key} svg.weekbars`);
    const [chart, card] = await page.locator('svg.weekbars').evaluate((svg) =>
      [svg.getBoundingClientRect().right, svg.closest('.card')!.getBoundingClientRect().right]);
    expect(chart, key).toBeLessThanOrEqual(card!);
  }
});

test('a two-kid chore checked in one lane is done in both; put away, UNDO, back the next day', async () => {
  const page = await open([...FARM, chore('truck', 'Wash the truck', { every: 'occ' }), line('chore.done', { cid: 'truck', date: '2026-06-10', by: 'ben', photo: null, note: '' })], '#/today', 1200);
  await page.waitForSelector('.home.wide.dash');
  // The occasional chores in the side column say when each was last done.
  expect(await page.textContent('.hside .occcard .occlast')).toBe('Last done Jun 10 by Ben');
  // Opened by the person, the card stays open while the page is drawn again after a save.
  await page.locator('.hside .occcard summary').click();
  const before = onDisk().length;
  await press(page, '[data-lane="amy"] .hcard[data-cid="feed"] .chdone');
  await page.waitForSelector('.modal #cdWho');
  await page.selectOption('.modal #cdWho', 'ben');
  await press(page, '.modal #mSave');
  await expect.poll(() => onDisk().slice(before).map((e) => [e.kind, e.data.cid, e.data.by])).toEqual([['chore.done', 'feed', 'ben']]);
  await expect.poll(() => page.locator('.hcard.isdone[data-cid="feed"]').count()).toBe(2);
  expect(await page.locator('[data-lane="amy"] .hcard.isdone[data-cid="feed"]').count()).toBe(1);
  expect(await page.locator('[data-lane="ben"] .hcard.isdone[data-cid="feed"]').count()).toBe(1);
  expect(await page.locator('.hside .occcard').evaluate((card) => (card as HTMLDetailsElement).open)).toBe(true);

  await press(page, '[data-lane="amy"] .hcard.isdone .hputaway');
  await expect.poll(() => page.locator('.hcard.isdone[data-cid="feed"]').count()).toBe(0);
  expect(await page.textContent('.hawayline')).toContain('1 done chore put away for today');
  expect(await page.textContent('.toast span')).toBe('Put away - back tomorrow');
  await page.click('.toast .undo');
  await expect.poll(() => page.locator('.hcard.isdone[data-cid="feed"]').count()).toBe(2);
  await press(page, '#hPutAll');
  await expect.poll(() => page.locator('.hcard.isdone').count()).toBe(0);
  expect(await page.textContent('.toast span')).toBe('Put away 1 done chore - back tomorrow');
  // The next day the set reads as empty: yesterday's check-off is no item of that day.
  await page.evaluate(() => localStorage.setItem('wbq.home.putaway', JSON.stringify({ date: '2026-06-14', keys: ['feed|2026-06-15'] })));
  await page.evaluate(() => (location.hash = '#/animals'));
  await page.evaluate(() => (location.hash = '#/today'));
  await expect.poll(() => page.locator('.hcard.isdone[data-cid="feed"]').count()).toBe(2);
});

test('Kid lanes with eight lanes at 1100 px: every column keeps a usable width and the row scrolls inside itself', async () => {
  const kids = ['cy', 'di', 'ed', 'fay'];
  const lines = [...FARM, ...kids.flatMap((pid) => [
    line('person.set', { pid, name: `Kid ${pid}`, role: 'youth', active: true }),
    chore(`c-${pid}`, 'Feed the rabbits in the far barn', { assign: [pid] }),
  ])];
  const page = await open(lines, '#/today', 1100);
  await press(page, '.hlayout[data-layout="lanes"]');
  await page.waitForSelector('.home.wide.lanes .hcols');
  expect(await page.locator('.hcol').count()).toBe(8);
  const widths = await page.locator('.hcol').evaluateAll((cols) => cols.map((c) => c.getBoundingClientRect().width));
  for (const w of widths) expect(w).toBeGreaterThanOrEqual(220);
  await page.screenshot({ path: '/tmp/home-lanes-eight.png' });
  const bodies = await page.locator('.hcol .hcard .chbody').evaluateAll((els) => els.map((e) => e.getBoundingClientRect().width));
  for (const w of bodies) expect(w).toBeGreaterThan(90);
  expect(await page.evaluate(() => document.scrollingElement!.scrollWidth)).toBe(1100);
});

test('hiding Weekly hides it everywhere and in the glance counts; the still-to-do dialog from the ring', async () => {
  const page = await open(FARM, '#/today', 1200);
  await page.waitForSelector('.hkinds');
  expect(await page.locator('.hkind').allTextContents()).toEqual(['Daily', 'Weekly']);
  await press(page, '.hkind[data-kind="weekly"]');
  await expect.poll(() => page.locator('.hcard[data-cid="mow"]').count()).toBe(0);
  expect(await laneNames(page)).toEqual(['Amy', 'Ben', 'Anyone']);
  expect(await page.textContent('.hglance')).toContain('0 of 3');
  expect(await page.evaluate(() => localStorage.getItem('wbq-home-every'))).toBe('["weekly"]');

  await press(page, '#hRing');
  await page.waitForSelector('.modal .hstill');
  expect(await page.textContent('.modal h2')).toBe('Still to do today - 3 left');
  expect(await page.locator('.modal .hstill h4').allTextContents()).toEqual(['Amy 1', 'Anyone 1', 'Amy, Ben 1']);
  // A check-off in the dialog takes its card out at once, so a second tap cannot land on it.
  const before = onDisk().length;
  await press(page, '.modal .hcard[data-cid="water"] .chdone');
  await expect.poll(() => onDisk().slice(before).map((e) => [e.kind, e.data.cid, e.data.by])).toEqual([['chore.done', 'water', 'amy']]);
  await expect.poll(() => page.textContent('.modal h2')).toBe('Still to do today - 2 left');
  expect(await page.locator('.modal .hstill h4').allTextContents()).toEqual(['Anyone 1', 'Amy, Ben 1']);
  await press(page, '.modal #mSave');
  await expect.poll(() => page.locator('.modal').count()).toBe(0);
});

test('an empty farm shows the welcome whatever layout was chosen', async () => {
  const page = await open(FARM.slice(0, 2), '#/today', 1200);
  await page.waitForSelector('.today .welcome');
  expect(await page.locator('.hlayout').count()).toBe(0);
});

test('a child phone: #/money draws the kids home with the sibling card; the activity form refuses -2 hours and reads 1,5 as 1.5', async () => {
  const lines = [...FARM, chore('late1', 'Evening hay', { assign: ['amy'], time: '18:00' }), chore('truck', 'Wash the truck', { every: 'occ' })];
  const page = await open(lines, '#/money', 420, { person: 'amy', youth: true, onlyOpen: false, also: ['ben'] }, '12:00');
  await page.waitForSelector('.youth');
  expect(await page.textContent('.youth h2')).toContain('Hi Amy! 👋');
  // The occasional chores under the child's own list, checked off there.
  expect(await page.textContent('.ymine .occcard summary')).toBe("🗂 Occasional chores 1 · Tap ✓ when it's done");
  expect(await page.textContent('.ymine .occcard .occlast')).toBe('Not done yet');
  const before = onDisk().length;
  await page.locator('.ymine .occcard summary').click();
  await press(page, '.ymine .occcard .chcard[data-cid="truck"] .chdone');
  await expect.poll(() => onDisk().slice(before).map((e) => [e.kind, e.data.cid, e.data.by])).toEqual([['chore.done', 'truck', 'amy']]);
  expect(await page.locator('.ysib h3').textContent()).toBe("🧒 Ben's chores");
  expect(await page.locator('.ysib .chcard').evaluateAll((els) => els.map((e) => (e as HTMLElement).dataset.cid))).toEqual(['feed']);
  expect(await page.locator('.youth p.center .ysync, .youth .ysync').count()).toBe(1);
  await page.screenshot({ path: '/tmp/kids-home.png', fullPage: true });

  await press(page, '#yLog');
  await page.waitForSelector('.modal #aHours');
  await page.fill('.modal #aHours', '-2');
  await press(page, '.modal #mSave');
  await expect.poll(() => page.textContent('.modal .mrefuse').catch(() => null)).toBe('Type the hours like 1.5.');
  expect(onDisk().some((e) => e.kind === 'activity.set')).toBe(false);
  await page.fill('.modal #aHours', '1,5');
  await press(page, '.modal #mSave');
  await expect.poll(() => onDisk().filter((e) => e.kind === 'activity.set').map((e) => e.data.hours)).toEqual([1.5]);
  await expect.poll(() => page.textContent('.youth')).toContain('1.5 h');
});

test('only-open with every chore later: nothing to do now, and the page redraws after the opening', async () => {
  const lines = [...FARM.slice(0, 5), chore('hay', 'Evening hay', { assign: ['amy'], time: '18:00' })];
  const page = await open(lines, '#/today', 420, { person: 'amy', youth: true, onlyOpen: true }, '12:00');
  await page.waitForSelector('.youth .ymine');
  expect(await page.textContent('.ymine .chlist')).toContain('Nothing to do right now 🙂');
  expect(await page.textContent('.ymine .chlist')).toMatch(/🔒 1 more later today - the next one opens at \d+:\d\d [AP]M/);
  await page.clock.runFor(7 * 3600_000);
  await page.waitForSelector('.ymine .chcard[data-cid="hay"]');
});

test('leaving kids mode: a wrong PIN is kept, the right one leaves; without a PIN it leaves at once', async () => {
  const pinHash = await hashPin('1234');
  const page = await open([...FARM, line('farm.set', { pinHash })], '#/today', 420, { person: 'amy', youth: true });
  await page.waitForSelector('.youth');
  await press(page, '#yParent');
  await page.waitForSelector('.modal #yPin');
  await page.fill('.modal #yPin', '9999');
  await press(page, '.modal #mSave');
  await expect.poll(() => page.textContent('.modal #yPinBad')).toBe("That's not the PIN");
  await page.fill('.modal #yPin', '1234');
  await press(page, '.modal #mSave');
  await page.waitForSelector('.home, .today');
  expect(await page.locator('.youth').count()).toBe(0);
  expect(await page.evaluate(() => JSON.parse(localStorage.getItem('wbq-device') ?? '{}').youth)).toBe(false);

  const open2 = await open(FARM, '#/today', 420, { person: 'amy', youth: true });
  await open2.waitForSelector('.youth');
  await press(open2, '#yParent');
  await open2.waitForSelector('.home, .today');
  expect(await open2.locator('.modal').count()).toBe(0);
});

const doe = (uid: string, name: string) => line('unit.add', { uid, kind: 'animal', species: 'goat', sex: 'F', name, birth: '2026-05-01', status: 'active' });

test('Needs attention: a registered line at its order, and a grouped row of three done in one append with UNDO', async () => {
  const page = await open([...FARM, doe('a', 'Ann'), doe('b', 'Bea'), doe('c', 'Cat')], '#/today', 1200);
  await page.waitForSelector('.natt');
  await page.evaluate(`(async () => {
    const pages = await import(document.querySelector('script[src]').src);
    pages.registerCard('home', { key: 'testLine', order: 115, html: () => '<p class="testline">TEST LINE</p>' });
    location.hash = '#/animals';
  })()`);
  await page.waitForSelector('.animals, main');
  await page.evaluate(() => (location.hash = '#/today'));
  await page.waitForSelector('.natt .testline');
  const text = await page.textContent('.natt');
  expect(text!.indexOf('TEST LINE')).toBeLessThan(text!.search(/Late|Today/));

  const row = '.natt .task:has-text("Tattoo")';
  await page.waitForSelector(row);
  const before = onDisk().length;
  await press(page, `${row} [data-task="done"]`);
  await expect.poll(() => page.textContent('.toast span')).toBe('Done (3)');
  const written = onDisk().slice(before);
  expect(written.map((e) => e.kind)).toEqual(['task.done', 'task.done', 'task.done']);
  expect(new Set(written.map((e) => e.at)).size).toBe(1);
  await page.click('.toast .undo');
  await expect.poll(() => onDisk().slice(before + 3).map((e) => e.kind)).toEqual(['task.undo', 'task.undo', 'task.undo']);
});

test("Today's chore photos show the pictures of today's done chores", async () => {
  const page = await open(FARM, '#/', 1200);
  await page.waitForSelector('[data-lane]');
  await page.evaluate(`(async () => {
    const pages = await import(document.querySelector('script[src]').src);
    const canvas = document.createElement('canvas');
    canvas.width = 8;
    canvas.height = 8;
    const photo = await pages.savePicture(canvas.toDataURL('image/jpeg'));
    await pages.appendEvents({ kind: 'chore.done', data: { cid: 'gate', date: '${DAY}', by: 'mom', photo } });
  })()`);
  await expect.poll(() => page.getAttribute('.hphotos img[data-pic]', 'src', { timeout: 2000 }).catch(() => null)).toMatch(/^(data|blob):/);
});

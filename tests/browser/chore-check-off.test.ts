import { afterEach, beforeEach, expect, test } from 'vitest';
import type { Page } from 'playwright-core';
import { mkdirSync, readFileSync, writeFileSync } from 'node:fs';
import { join } from 'node:path';
import { recordsIn } from './support/record-file';
import { useDist } from './support/dist';
import { choosePictureFile } from './support/picture-file';
import { HOST_BRIDGE_SHIM } from './support/host-adapter';
import { CHORE_DAY, CHORE_FARM, line } from './fixtures/chores-farm';
import type { LogEvent } from '../../web/core/log/event';

// Checking chores off in the built pages through the real command layer, in New York time: the
// list is mounted in the page frame by this harness until the Today and Chores pages draw it.
const dist = useDist({ host: true, chromiumArgs: ['--use-fake-device-for-media-stream', '--use-fake-ui-for-media-stream'] });

let pageErrors: string[] = [];
beforeEach(() => {
  dist.host!.emptyDataFolder();
  pageErrors = [];
});
afterEach(() => expect(pageErrors).toEqual([]));

const onDisk = (): LogEvent[] => recordsIn(dist.host!.dataFolder);
const written = (before: number): LogEvent[] => onDisk().slice(before);

// Keeps every text printed on a canvas: the stamp lines of the pictures the pages store.
const KEEP_STAMPS = `(() => {
  window.__stamps = [];
  const print = CanvasRenderingContext2D.prototype.fillText;
  CanvasRenderingContext2D.prototype.fillText = function (text, ...rest) { window.__stamps.push(String(text)); return print.call(this, text, ...rest); };
})()`;

// A PC without a camera: its device list holds none, and asking for one finds none.
const NO_CAMERA =
  `navigator.mediaDevices.getUserMedia = () => Promise.reject(new DOMException('Requested device not found', 'NotFoundError'));` +
  `navigator.mediaDevices.enumerateDevices = () => Promise.resolve([]);`;

interface OpenOptions {
  lines?: readonly string[];
  /** The device has no camera. */
  noCamera?: boolean;
  /** Local wall time of the farm's day, "HH:MM". */
  time?: string;
  prefs?: Record<string, unknown>;
}

async function open(options: OpenOptions = {}): Promise<Page> {
  mkdirSync(dist.host!.dataFolder, { recursive: true });
  writeFileSync(join(dist.host!.dataFolder, 'barnlow-log.jsonl'), [...CHORE_FARM, ...(options.lines ?? [])].join('\n') + '\n');
  const context = await dist.browser.newContext({ viewport: { width: 900, height: 900 }, timezoneId: 'America/New_York', locale: 'en-US', permissions: ['camera'] });
  const page = await context.newPage();
  page.on('pageerror', (e) => pageErrors.push(String(e)));
  // 12:00 in New York is 16:00 UTC in June.
  await page.clock.install({ time: new Date(`${CHORE_DAY}T${options.time ?? '12:00'}:00-04:00`) });
  await page.addInitScript(HOST_BRIDGE_SHIM);
  await page.addInitScript(KEEP_STAMPS);
  if (options.noCamera) await page.addInitScript(NO_CAMERA);
  await page.addInitScript(`localStorage.setItem('wbq-device', ${JSON.stringify(JSON.stringify({ person: 'mom', ...options.prefs }))})`);
  await page.goto(`${dist.server.url}/index.html#/animals`);
  await page.waitForSelector('html[data-ready="1"]', { state: 'attached' });
  // The list in the page frame: the Chores page, or the kids' home in kids mode.
  await page.evaluate(`(async () => {
    const pages = await import(document.querySelector('script[src]').src);
    const draw = (shell, key) => {
      const person = JSON.parse(localStorage.getItem('wbq-device')).person ?? null;
      shell(pages.todayChoreList(pages.appState, person, pages.cardContext(pages.appState, false)), key);
      pages.wireChoreList(document.querySelector('main'), person);
    };
    pages.registerPage('choresPage', (shell) => draw(shell, 'chores'));
    pages.registerPage('kidsHome', (shell) => draw(shell, 'youth'));
    location.hash = '#/chores';
  })()`);
  await page.waitForSelector('.chlist');
  return page;
}

const card = (page: Page, cid: string) => page.locator(`.chcard[data-cid="${cid}"]`);
const modalTitle = (page: Page) => page.locator('.modal:not(.stacked) .mbox h2, .modal.stacked .mbox h2').last().textContent();

test('quick check-off and its UNDO: one completion, then its take-back', async () => {
  const page = await open();
  const before = onDisk().length;
  await card(page, 'sweep').locator('.chdone').click();
  await expect.poll(() => written(before).map((e) => e.kind)).toEqual(['chore.done']);
  expect(written(before)[0]!.data).toMatchObject({ cid: 'sweep', date: CHORE_DAY, by: 'mom', photo: null });
  expect(await page.textContent('.toast span')).toBe('✓ Sweep the porch');
  expect(await page.locator('.toast button').allTextContents()).toEqual(['🎤 NOTE', 'UNDO']);
  await expect.poll(() => card(page, 'sweep').locator('.chdoneline').textContent()).toMatch(/^Done Jun 15 12:00 PM by Mom/);
  await page.click('.toast .undo:not(.xtra)');
  await expect.poll(() => written(before).map((e) => e.kind)).toEqual(['chore.done', 'chore.undo']);
  await expect.poll(() => card(page, 'sweep').getAttribute('class')).not.toContain('isdone');
});

test('before a chore opens: "Not yet" in kids mode (no Excuse there), "That\'s early" on a parent', async () => {
  const kid = await open({ time: '05:30', prefs: { youth: true, person: 'ann' } });
  const before = onDisk().length;
  await card(kid, 'coop').locator('.chdone').click();
  await kid.waitForSelector('.modal');
  expect(await modalTitle(kid)).toBe('Not yet');
  expect(await kid.textContent('.modal .mbody')).toBe('"Close the coop" can be checked off from 5:00 PM - come back then.');
  await kid.click('#mSave');
  expect(written(before)).toEqual([]);
  expect(await kid.locator('.chexcuse').count()).toBe(0);

  const parent = await open({ time: '05:30' });
  await card(parent, 'coop').locator('.chdone').click();
  await parent.waitForSelector('.modal');
  expect(await modalTitle(parent)).toBe("That's early");
  expect(await parent.textContent('.modal .mbody')).toBe('"Close the coop" opens at 5:00 PM. Check it off now anyway?');
  await parent.click('#mSave');
  await expect.poll(() => written(before).map((e) => e.kind)).toEqual(['chore.done']);
});

test('eggs: 0 and 0 need Done twice and save an egg record of 0 with the completion', async () => {
  const page = await open();
  const before = onDisk().length;
  await card(page, 'eggs').locator('.chdone').click();
  await page.waitForSelector('#cdEggs');
  expect(await modalTitle(page)).toBe('Done - Collect eggs');
  expect(await page.textContent('.modal legend')).toBe('🥚 How many eggs? (Evening)');
  await page.click('#mSave');
  await expect.poll(() => page.textContent('.toast span')).toBe('No eggs? Type how many - Or press Done again to save 0.');
  expect(written(before)).toEqual([]);
  await page.click('#mSave');
  await expect.poll(() => written(before).map((e) => e.kind)).toEqual(['chore.done', 'eggs']);
  const [done, eggs] = written(before);
  expect(eggs!.data).toMatchObject({ uid: 'hens', date: CHORE_DAY, count: 0, broken: 0, cid: 'eggs', by: 'mom' });
  expect(done!.at).toBe(eggs!.at);
});

test("a 7:00 egg chore checked off after noon saves morning eggs: the part of day goes by the chore's time", async () => {
  const page = await open({ lines: [line('chore.set', { cid: 'eggs', title: 'Collect eggs', every: 'daily', start: '2026-06-01', photo: 'off', time: '07:00' })] });
  const before = onDisk().length;
  await card(page, 'eggs').locator('.chdone').focus();
  await page.keyboard.press('Enter');
  await page.waitForSelector('#cdEggs');
  expect(await page.textContent('.modal legend')).toBe('🥚 How many eggs? (Morning)');
  await page.keyboard.type('11');
  await page.focus('#mSave');
  await page.keyboard.press('Enter');
  await expect.poll(() => written(before).map((e) => e.kind)).toEqual(['chore.done', 'eggs']);
  expect(written(before)[1]!.data).toMatchObject({ count: 11, slot: 'am', cid: 'eggs' });
});

test('milk typed as "6,5" saves 6.5 with its pounds', async () => {
  const page = await open();
  const before = onDisk().length;
  await card(page, 'milk').locator('.chdone').click();
  await page.waitForSelector('#cdMilk');
  await page.selectOption('#cdMilkUnit', 'lb');
  await page.click('#cdMilk');
  await page.keyboard.type('6,5');
  await page.click('#mSave');
  await expect.poll(() => written(before).map((e) => e.kind)).toEqual(['chore.done', 'milk']);
  expect(written(before)[1]!.data).toMatchObject({ uid: 'daisy', amount: 6.5, unit: 'lb', lb: 6.5, cid: 'milk', date: CHORE_DAY });
  expect(await page.textContent('.toast span')).toBe('✓ Milk the goats - 6.5 lb milk');
});

test("sending back Ann's 12-egg check-off takes the eggs; done again, the log keeps both notes", async () => {
  const at = `${CHORE_DAY}T11:00:00.000Z`;
  const page = await open({
    lines: [
      line('chore.done', { cid: 'eggs', date: CHORE_DAY, at, by: 'ann', photo: null, note: 'all in the basket' }, at, 'phone-ann'),
      line('eggs', { uid: 'hens', date: CHORE_DAY, count: 12, broken: 0, slot: 'am', by: 'ann', cid: 'eggs' }, at, 'phone-ann'),
    ],
  });
  const before = onDisk().length;
  const counts = card(page, 'eggs').locator('.chcounts');
  expect(await counts.textContent()).toBe('🥚 This week 12 · This month 12');
  await card(page, 'eggs').locator('.chdone').click();
  await page.waitForSelector('#sbWhy');
  expect(await modalTitle(page)).toBe('Send it back - Collect eggs');
  expect(await page.textContent('.modal .mbody p')).toBe('"Collect eggs" goes back to not done for Ann.');
  await page.click('#sbWhy');
  await page.keyboard.type('two are still in the nest');
  await page.click('#mSave');
  await expect.poll(() => written(before).map((e) => e.kind)).toEqual(['chore.undo']);
  expect(written(before)[0]!.data).toMatchObject({ cid: 'eggs', date: CHORE_DAY, back: true, by: 'mom', to: 'ann', reason: 'two are still in the nest' });
  await expect.poll(() => card(page, 'eggs').locator('.chback').textContent()).toContain('↩ Sent back by Mom: two are still in the nest');
  expect(await card(page, 'eggs').locator('.chback').textContent()).toContain('📝 Their note: all in the basket');
  const eggsLeft = await page.evaluate(`import(document.querySelector('script[src]').src).then((p) => p.appState.eggs.length)`);
  expect(eggsLeft).toBe(0);
  // The eggs sent back with it leave the chore's counts.
  expect(await counts.count()).toBe(0);

  // Done again: the card keeps the send-back under the first note, and the log fills in "Done again".
  await card(page, 'eggs').locator('.chdone').click();
  await page.waitForSelector('#cdEggs');
  await page.click('.modal [data-quick="cdEggs"][data-v="12"]');
  await page.click('#mSave');
  await expect.poll(() => written(before).map((e) => e.kind)).toEqual(['chore.undo', 'chore.done', 'eggs']);
  await expect.poll(() => card(page, 'eggs').locator('.chback').textContent()).toContain("📝 Ann's first note: all in the basket");
  expect(await counts.textContent()).toBe('🥚 This week 12 · This month 12');
  await page.evaluate(`import(document.querySelector('script[src]').src).then((p) => p.sentBackLog())`);
  await page.waitForSelector('.sblog');
  const cellsOf = await page.locator('.sblog tbody td').allTextContents();
  expect(cellsOf.slice(2)).toEqual(['Ann', 'Mom', 'two are still in the nest', 'all in the basket', '-', '✓ 12:00 PM']);
  expect(cellsOf[1]).toBe("Collect eggsfor Jun 15 · checked off 7:00 AM");
});

test('across midnight on a child phone: 23:58 checks off that day; at 00:03 the list is the new day with the chore open', async () => {
  const page = await open({ time: '23:58', prefs: { youth: true, person: 'ann' } });
  const before = onDisk().length;
  await card(page, 'sweep').locator('.chdone').click();
  await expect.poll(() => written(before).map((e) => e.kind)).toEqual(['chore.done']);
  // 23:58 in New York is already the next day in UTC; the check-off belongs to the local day.
  expect(written(before)[0]!.data).toMatchObject({ cid: 'sweep', date: CHORE_DAY, by: 'ann' });
  expect(written(before)[0]!.at.slice(0, 10)).toBe('2026-06-16');
  await page.clock.fastForward('05:00');
  await expect.poll(() => card(page, 'sweep').getAttribute('data-date')).toBe('2026-06-16');
  expect(await card(page, 'sweep').getAttribute('class')).not.toContain('isdone');
  // Just after midnight the new day's check-off is that day's, not the day before.
  const after = onDisk().length;
  await card(page, 'sweep').locator('.chdone').click();
  await expect.poll(() => written(after).map((e) => e.data)).toEqual([expect.objectContaining({ cid: 'sweep', date: '2026-06-16' })]);
});

test('"Not this phone": a child device cannot undo a check-off or untick a step made on another phone', async () => {
  const at = `${CHORE_DAY}T13:00:00.000Z`;
  const page = await open({
    prefs: { youth: true, person: 'ann' },
    lines: [
      line('chore.done', { cid: 'sweep', date: CHORE_DAY, at, by: 'ann', photo: null, note: '' }, at, 'phone-other'),
      line('chore.step', { cid: 'garden', date: CHORE_DAY, sid: 's1', by: 'ann' }, at, 'phone-other'),
    ],
  });
  const before = onDisk().length;
  await card(page, 'sweep').locator('.chdone').click();
  await page.waitForSelector('.modal');
  expect(await modalTitle(page)).toBe('Not this phone');
  expect(await page.textContent('.modal .mbody')).toBe('Only the phone that checked it off (or a parent) can undo it.');
  await page.click('#mSave');
  await card(page, 'garden').locator('.chstepsbtn').click();
  await page.click('.strow[data-sid="s1"] .stbox');
  await page.waitForSelector('.modal.stacked');
  expect(await page.textContent('.modal.stacked h2')).toBe('Not this phone');
  expect(await page.textContent('.modal.stacked p')).toBe('Only the phone that ticked it (or a parent) can untick it.');
  await page.click('.modal.stacked button[data-a="1"]');
  expect(written(before)).toEqual([]);
});

test('"Clear all missed" excuses both missed chores in one append; its UNDO takes both excuses back', async () => {
  const page = await open();
  expect(await page.textContent('.chmissed span')).toBe('2 missed');
  const before = onDisk().length;
  await page.click('#chClearMissed');
  await page.waitForSelector('.modal');
  expect(await modalTitle(page)).toBe('Clear all missed?');
  expect(await page.textContent('.modal .mbody')).toBe(
    "Excuse 2 missed chores? They come off the list and don't count as missed (Shown as excused in the history).");
  await page.click('#mSave');
  await expect.poll(() => written(before).map((e) => e.kind)).toEqual(['chore.skip', 'chore.skip']);
  const skips = written(before);
  expect(skips.map((e) => e.data)).toEqual([
    { cid: 'gate', date: '2026-06-12', by: 'mom' }, { cid: 'shed', date: '2026-06-13', by: 'mom' },
  ]);
  expect(skips[0]!.at).toBe(skips[1]!.at);
  expect(await page.textContent('.toast span')).toBe('Cleared 2 missed');
  await expect.poll(() => page.locator('.chcard.late').count()).toBe(0);
  await page.click('.toast .undo');
  await expect.poll(() => written(before).length).toBe(4);
  expect(written(before).slice(2).map((e) => e.data)).toEqual([
    { cid: 'gate', date: '2026-06-12', undo: true }, { cid: 'shed', date: '2026-06-13', undo: true },
  ]);
  await expect.poll(() => page.locator('.chcard.late').count()).toBe(2);
});

test("a parent's card has ✏️ and 🔔 at its side, opening the chore form and the chore's alerts; a child's card has neither", async () => {
  const page = await open();
  await card(page, 'trough').locator('.chedit').click();
  expect(await modalTitle(page)).toBe('Edit chore - Scrub the water trough');
  await page.click('#mCancel');
  await expect.poll(() => page.locator('.modal').count()).toBe(0);
  await card(page, 'trough').locator('.chalerts').click();
  expect(await modalTitle(page)).toBe('Alerts - Scrub the water trough');

  const kid = await open({ prefs: { person: 'ann', youth: true } });
  expect(await kid.locator('.chcard').count()).toBeGreaterThan(0);
  expect(await kid.locator('.chedit, .chalerts').count()).toBe(0);
});

test('a required photo from the fake camera goes into the completion and the photo store', async () => {
  const page = await open();
  const before = onDisk().length;
  await card(page, 'trough').locator('.chdone').click();
  await page.waitForFunction(() => (document.querySelector('video.bc-view') as HTMLVideoElement | null)?.videoWidth);
  expect(await page.textContent('.bc-top')).toBe('Scrub the water trough');
  await page.click('.bshot');
  await page.waitForSelector('#cdPhoto img');
  // Stamped once with its title.
  expect(await page.evaluate('window.__stamps[0]')).toBe('✓ Scrub the water trough');
  expect(await page.textContent('#cdCam')).toBe('📷 Retake');
  await page.click('#mSave');
  await expect.poll(() => written(before).map((e) => e.kind)).toEqual(['chore.done']);
  const photo = written(before)[0]!.data.photo as string;
  expect(photo).toMatch(/^p[a-z0-9-]+$/);
  expect(readFileSync(join(dist.host!.dataFolder, 'photos', `${photo}.jpg`)).subarray(0, 2)).toEqual(Buffer.from([0xff, 0xd8]));
  await expect.poll(() => card(page, 'trough').locator('img.chdonephoto').count()).toBe(1);
});

test('a PC without a camera finishes a photo-required chore with a chosen picture file, stamped and stored the same way', async () => {
  const page = await open({ noCamera: true });
  const before = onDisk().length;
  await card(page, 'trough').locator('.chdone').click();
  await page.waitForSelector('.bc-view.msg');
  expect(await page.textContent('.bc-view.msg')).toBe('No camera found on this device.');
  expect(await page.locator('.bc-bar button').allTextContents()).toEqual(['Cancel', 'Try again', '🖼 Choose a picture']);
  // A picture wide enough for the whole stamp.
  await choosePictureFile(page, 'trough.jpg', 800, 600);
  await page.waitForSelector('#cdPhoto img');
  expect(await page.locator('.bcam').count()).toBe(0);
  expect(await page.evaluate('window.__stamps')).toEqual(['✓ Scrub the water trough', expect.stringMatching(/^Mom · Jun 15, 2026/)]);
  await page.click('#mSave');
  await expect.poll(() => written(before).map((e) => e.kind)).toEqual(['chore.done']);
  const photo = written(before)[0]!.data.photo as string;
  expect(readFileSync(join(dist.host!.dataFolder, 'photos', `${photo}.jpg`)).subarray(0, 2)).toEqual(Buffer.from([0xff, 0xd8]));
});

// A chore whose photo may be left out.
const BRUSH = line('chore.set', { cid: 'brush', title: 'Brush the pony', every: 'daily', start: '2026-06-01', photo: 'optional' });
const FILE_LINE = 'This chore needs a photo - choose a picture file (this device has no camera Barnlow can use).';

/** The check-off form of the chore, with its photo's words settled: the camera a required photo opens at once is cancelled. */
async function photoForm(page: Page, cid: string): Promise<void> {
  await card(page, cid).locator('.chdone').click();
  await page.waitForSelector('#cdCam');
  if (cid === 'trough') {
    await page.waitForSelector('.bcam [data-act="cancel"]');
    await page.click('.bcam [data-act="cancel"]');
  }
  // The form asked for the device list before this does, so its answer is in first.
  await page.evaluate(() => navigator.mediaDevices.enumerateDevices());
}

test.each([
  ['a PC without a camera', true, 'trough', FILE_LINE, '🖼 Choose the picture'],
  ['a PC without a camera, photo optional', true, 'brush', 'A photo is optional.', '🖼 Choose a picture'],
  ['a PC with a camera', false, 'trough', 'This chore needs a photo.', '📷 Take the photo'],
  ['a PC with a camera, photo optional', false, 'brush', 'A photo is optional.', '📷 Take a photo'],
])('%s: the check-off form\'s photo line and button say what will happen', async (_name, noCamera, cid, words, button) => {
  const page = await open({ noCamera, lines: [BRUSH] });
  await photoForm(page, cid);
  await expect.poll(() => page.textContent('#cdCam')).toBe(button);
  expect(await page.textContent('#cdPhoto p')).toBe(words);
});

test('a PC without a camera: "🖼 Choose the picture" takes a picture file, which checks the chore off with its stamp', async () => {
  const page = await open({ noCamera: true });
  const before = onDisk().length;
  await photoForm(page, 'trough');
  await expect.poll(() => page.textContent('#cdCam')).toBe('🖼 Choose the picture');
  await page.focus('#cdCam');
  await page.keyboard.press('Enter');
  await page.waitForSelector('.bcam [data-act="file"]');
  await choosePictureFile(page, 'trough.jpg', 800, 600);
  await page.waitForSelector('#cdPhoto img');
  expect(await page.textContent('#cdCam')).toBe('🖼 Choose another picture');
  expect(await page.evaluate('window.__stamps[0]')).toBe('✓ Scrub the water trough');
  expect(written(before)).toEqual([]);
  await page.click('#mSave');
  await expect.poll(() => written(before).map((e) => e.kind)).toEqual(['chore.done']);
  const photo = written(before)[0]!.data.photo as string;
  expect(readFileSync(join(dist.host!.dataFolder, 'photos', `${photo}.jpg`)).subarray(0, 2)).toEqual(Buffer.from([0xff, 0xd8]));
});

test('feed by measure with a new bag: the completion, the bag, the feeding and the feed log switched on with the other modes kept', async () => {
  const page = await open();
  const before = onDisk().length;
  await card(page, 'feedgoats').locator('.chdone').click();
  await page.waitForSelector('#cdGrid .sgcell');
  expect(await page.textContent('.modal legend')).toBe('🌾 How many scoops of Goat pellets?');
  expect(await page.textContent('#cdFeedSum')).toBe('Tap the number you put out.');
  await page.click('#cdGrid [data-n="4"]');
  expect(await page.textContent('#cdFeedSum')).toBe('= 4 scoops (8 lb)');
  await page.click('#cdBag');
  await page.click('#mSave');
  await expect.poll(() => written(before).map((e) => e.kind)).toEqual(['chore.done', 'feed.bag', 'feed.log', 'farm.set']);
  const [, bag, log, modes] = written(before);
  expect(bag!.data).toMatchObject({ fid: 'pel', date: CHORE_DAY, cid: 'feedgoats', by: 'mom' });
  expect(log!.data).toMatchObject({ fid: 'pel', date: CHORE_DAY, amount: 8, n: 4, qty: '4 scoops (8 lb)', note: 'Feed the goats - Mom', cid: 'feedgoats' });
  expect(modes!.data).toEqual({ feedModes: { ration: true, log: true, recount: true, cost: true } });
  expect(new Set(written(before).map((e) => e.at)).size).toBe(1);
  expect(await page.textContent('.toast span')).toBe('✓ Feed the goats - 4 scoops (8 lb) Goat pellets');
});

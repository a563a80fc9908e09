import { afterEach, beforeEach, expect, test } from 'vitest';
import type { Page } from 'playwright-core';
import { readFileSync } from 'node:fs';
import { join } from 'node:path';
import { lastMonthSnapshotLine, recordsIn } from './support/record-file';
import { useDist } from './support/dist';
import { choosePictureFile } from './support/picture-file';
import { FEED_TODAY, line, TWO_FEEDS } from './fixtures/feed-farm';
import type { LogEvent } from '../../web/core/log/event';
import { shownRefusal } from './support/dialogs';

// The "Log a feeding" dialog of the built pages, its picture from Chromium's fake camera and its
// records through the real command layer. Its openers (the chores, the kids' home) call the
// registered service, as this test does.
const dist = useDist({ host: true, chromiumArgs: ['--use-fake-device-for-media-stream', '--use-fake-ui-for-media-stream'] });

let pageErrors: string[] = [];
beforeEach(() => {
  dist.host!.emptyDataFolder();
  pageErrors = [];
});
afterEach(() => expect(pageErrors).toEqual([]));

// The records on file but this device's own device list entry, which its start-up may append at any
// moment while the dialog is open; the checks below are about what the dialog wrote.
let me = '';
const onDisk = (): LogEvent[] =>
  recordsIn(dist.host!.dataFolder).filter((e) => !(e.kind === 'device.set' && e.dev === me && e.data.dev === me));

// A PC without a camera: its device list holds none, and asking for one finds none.
const NO_CAMERA =
  `navigator.mediaDevices.getUserMedia = () => Promise.reject(new DOMException('Requested device not found', 'NotFoundError'));` +
  `navigator.mediaDevices.enumerateDevices = () => Promise.resolve([]);`;
// A web view that may not ask for a camera at all.
const NO_MEDIA = `Object.defineProperty(Navigator.prototype, 'mediaDevices', { get: () => undefined });`;

async function openDialog(options: Record<string, unknown>, init?: string, extra: readonly string[] = []): Promise<Page> {
  me = String(await dist.host!.invoke('device_id'));
  // Last month's snapshot on file: the pages write none 15 s after start, however slow the run.
  dist.plantRecords([...TWO_FEEDS, lastMonthSnapshotLine(FEED_TODAY), ...extra]);
  const page = await dist.open('#/feed', { width: 390, height: 844 }, async (p) => {
    p.on('pageerror', (e) => pageErrors.push(String(e)));
    if (init) await p.addInitScript(init);
    await p.context().grantPermissions(['camera']);
    await p.clock.install({ time: new Date(`${FEED_TODAY}T12:00:00Z`) });
  });
  await page.waitForSelector('#feedPg');
  await page.evaluate(`(async () => {
    const pages = await import(document.querySelector('script[src]').src);
    pages.service('logFeedingForm')(${JSON.stringify(options)});
  })()`);
  await page.waitForSelector('#lfAmt');
  return page;
}

const cells = (page: Page) => page.locator('#lfGrid .sgcell').allTextContents();

test('grid, measures, new bag and a required picture from the camera: the events in order', async () => {
  const page = await openDialog({ fid: 'pel' });
  expect(await page.textContent('.modal h2')).toBe('🌾 Log a feeding');
  expect(await page.locator('#lfM option').allTextContents()).toEqual(['scoop (2 lb)', 'lb', 'bag / bale (50 lb)']);
  expect(await cells(page)).toEqual(['1', '2', '3', '4', '5', '6', '7', '8', '9']);
  expect(await page.textContent('#lfGrid .sgfoot')).toBe('Showing 1 to 9 · goes 1 to 50 Back to the start');
  await page.click('#lfGrid [data-move="3"]');
  expect(await cells(page)).toEqual(['4', '5', '6', '7', '8', '9', '10', '11', '12']);
  await page.click('#lfGrid [data-n="4"]');
  expect(await page.inputValue('#lfAmt')).toBe('4');
  expect(await page.textContent('#lfEq')).toBe('= 4 scoops (8 lb) of Goat pellets');
  await page.fill('#lfAmt', '20');
  expect(await cells(page)).toEqual(['16', '17', '18', '19', '20', '21', '22', '23', '24']);
  expect(await page.getAttribute('#lfGrid [data-n="20"]', 'aria-pressed')).toBe('true');
  await page.selectOption('#lfM', 'unit');
  expect(await page.locator('#lfQuick button').allTextContents()).toEqual(['1', '2', '5', '10', '25', '50']);
  expect(await page.locator('#lfGrid .sgcell').count()).toBe(0);
  await page.selectOption('#lfM', 'per');
  // No amount: refused in the dialog, nothing written, no camera opened.
  const none = onDisk().length;
  await page.click('#lfAmt');
  await page.keyboard.press('Control+A');
  await page.keyboard.type('0');
  await page.click('#mSave');
  await expect.poll(() => shownRefusal(page)).toEqual({ text: 'Type how much you put out.', focus: 'lfAmt' });
  expect(await page.locator('video.bc-view').count()).toBe(0);
  expect(onDisk()).toHaveLength(none);
  await page.fill('#lfAmt', '4');
  await page.click('#lfBag');
  expect(await page.textContent('#lfBag')).toBe('✓ New bag opened - Tap again if not');
  expect(await page.textContent('#lfPic')).toContain('A picture is needed - the camera opens (a new one, not from the gallery).');
  const before = onDisk().length;
  await page.click('#mSave');
  await page.waitForFunction(() => (document.querySelector('video.bc-view') as HTMLVideoElement | null)?.videoWidth);
  expect(await page.textContent('.bc-top')).toBe('🌾 Fed Goat pellets');
  await page.click('.bshot');
  await expect.poll(() => onDisk().length, { timeout: 10_000 }).toBe(before + 3);
  const written = onDisk().slice(before);
  expect(written.map((e) => e.kind)).toEqual(['feed.bag', 'feed.log', 'farm.set']);
  expect(written[0]!.data).toMatchObject({ fid: 'pel', date: FEED_TODAY });
  expect(written[1]!.data).toMatchObject({ fid: 'pel', date: FEED_TODAY, amount: 8, n: 4, qty: '4 scoops (8 lb)' });
  expect(typeof written[1]!.data.photo).toBe('string');
  expect(written[2]!.data).toMatchObject({ feedModes: { log: true, ration: true, recount: true, cost: true } });
  expect(new Set(written.map((e) => e.at)).size).toBe(1);
  await expect.poll(() => page.locator('.modal').count()).toBe(0);
  // The Feed page behind it now has Fed, and the feeding in its history with the picture's thumbnail.
  await expect.poll(() => page.locator('[data-feed="pel"] .fbtns button').allTextContents()).toContain('Fed');
  expect(await page.locator('[data-feed="pel"] .fhist li').first().textContent()).toContain('Fed 4 scoops (8 lb)');
  await expect.poll(() => page.getAttribute('[data-feed="pel"] .fthumb', 'src')).toMatch(/^data:image\/jpeg;base64,/);
});

test('cancelling the camera leaves the dialog open and writes nothing', async () => {
  const page = await openDialog({ fid: 'hay', n: 10, m: 'unit' });
  const before = onDisk().length;
  expect(await page.textContent('#lfEq')).toBe('= 10 lb of Alfalfa hay');
  await page.click('#mSave');
  await page.waitForSelector('.bcam [data-act="cancel"]');
  await page.click('.bcam [data-act="cancel"]');
  await page.waitForTimeout(200);
  expect(await page.locator('.modal').count()).toBe(1);
  expect(onDisk().length).toBe(before);
});

test('a PC without a camera logs a feeding whose picture is required with a chosen picture file', async () => {
  const page = await openDialog({ fid: 'pel', n: 3, m: 'per' }, NO_CAMERA);
  const before = onDisk().length;
  await page.click('#mSave');
  await page.waitForSelector('.bc-view.msg');
  expect(await page.textContent('.bc-view.msg')).toBe('No camera found on this device.');
  expect(await page.locator('.bc-bar button').allTextContents()).toEqual(['Cancel', 'Try again', '🖼 Choose a picture']);
  await choosePictureFile(page, 'feeder.jpg');
  // The feeding saves by itself once the picture is in, as after a photo.
  await expect.poll(() => onDisk().length, { timeout: 10_000 }).toBe(before + 2);
  const written = onDisk().slice(before);
  expect(written.map((e) => e.kind)).toEqual(['feed.log', 'farm.set']);
  expect(written[0]!.data).toMatchObject({ fid: 'pel', amount: 6, n: 3 });
  const photo = written[0]!.data.photo as string;
  expect(photo).toMatch(/^p[a-z0-9-]+$/);
  expect(readFileSync(join(dist.host!.dataFolder, 'photos', `${photo}.jpg`)).subarray(0, 2)).toEqual(Buffer.from([0xff, 0xd8]));
  expect(await page.locator('.bcam').count()).toBe(0);
});

const FILE_LINE = 'A picture is needed - choose a picture file (this device has no camera Barnlow can use).';
const CAMERA_LINE = 'A picture is needed - the camera opens (a new one, not from the gallery).';

test.each([
  ['a PC with no camera plugged in', NO_CAMERA, 'No camera found on this device.'],
  ['a web view that may not use a camera', NO_MEDIA, 'This device has no camera Barnlow can use.'],
])('%s: the required picture is asked for as a picture file, which is what the camera screen offers', async (_name, init, message) => {
  const page = await openDialog({ fid: 'pel', n: 3, m: 'per' }, init);
  await expect.poll(() => page.textContent('#lfPic p')).toBe(FILE_LINE);
  expect(await page.textContent('#lfPic')).not.toContain('camera opens');
  const before = onDisk().length;
  await page.click('#lfCam');
  await page.waitForSelector('.bc-view.msg');
  expect(await page.textContent('.bc-view.msg')).toBe(message);
  expect(await page.locator('.bc-bar button').allTextContents()).toContain('🖼 Choose a picture');
  await page.click('.bcam [data-act="cancel"]');
  // Still no picture: the dialog keeps the same line, and nothing was written.
  expect(await page.textContent('#lfPic p')).toBe(FILE_LINE);
  expect(onDisk().length).toBe(before);
});

test('a PC with a camera keeps the camera line once its devices are known', async () => {
  const page = await openDialog({ fid: 'pel', n: 3, m: 'per' });
  // The device list has been read by the time the page itself can read it.
  await page.evaluate(() => navigator.mediaDevices.enumerateDevices());
  await expect.poll(() => page.textContent('#lfPic p')).toBe(CAMERA_LINE);
});

// A feeding chore whose feedings may have a picture (a feeding without a chore must have one).
const OPTIONAL_CHORE = line('chore.set', { cid: 'fg', title: 'Feed the goats', every: 'daily', start: '2026-06-01', fid: 'pel', feedPhoto: 'optional' });

/** Waits until the dialog knows where its picture comes from: it asked for the device list first. */
async function sourceKnown(page: Page): Promise<void> {
  await page.evaluate(() => navigator.mediaDevices?.enumerateDevices());
}

test.each([
  ['a PC without a camera', NO_CAMERA, {}, FILE_LINE, '🖼 Choose the picture'],
  ['a PC without a camera, picture optional', NO_CAMERA, { cid: 'fg' }, 'A picture is optional.', '🖼 Choose a picture'],
  ['a PC with a camera', undefined, {}, CAMERA_LINE, '📷 Take the picture'],
  ['a PC with a camera, picture optional', undefined, { cid: 'fg' }, 'A picture is optional.', '📷 Take a picture'],
])('%s: the picture button says what it will do', async (_name, init, options, words, button) => {
  const page = await openDialog({ fid: 'pel', n: 3, m: 'per', ...options }, init, [OPTIONAL_CHORE]);
  await sourceKnown(page);
  await expect.poll(() => page.textContent('#lfCam')).toBe(button);
  expect(await page.textContent('#lfPic p')).toBe(words);
});

test('a PC without a camera: "🖼 Choose the picture" opens the file choice, the chosen picture shows and saves with the feeding', async () => {
  const page = await openDialog({ fid: 'pel', n: 3, m: 'per' }, NO_CAMERA);
  await expect.poll(() => page.textContent('#lfCam')).toBe('🖼 Choose the picture');
  const before = onDisk().length;
  await page.focus('#lfCam');
  await page.keyboard.press('Enter');
  await page.waitForSelector('.bcam [data-act="file"]');
  await choosePictureFile(page, 'feeder.jpg');
  await page.waitForSelector('#lfPic img.lfshot');
  // The picture is in and nothing is written until Save; the button now offers another file.
  expect(await page.textContent('#lfCam')).toBe('🖼 Choose another picture');
  expect(onDisk().length).toBe(before);
  await page.click('#mSave');
  await expect.poll(() => onDisk().slice(before).map((e) => e.kind)).toEqual(['feed.log', 'farm.set']);
  const photo = onDisk()[before]!.data.photo as string;
  expect(readFileSync(join(dist.host!.dataFolder, 'photos', `${photo}.jpg`)).subarray(0, 2)).toEqual(Buffer.from([0xff, 0xd8]));
});

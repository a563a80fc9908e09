import { TEST_UPDATE_FEED } from './support/test-feed';
import { expect, test } from 'vitest';
import type { Page } from 'playwright-core';
import { lastMonthSnapshotLine, lineMaker } from './support/record-file';
import { useSettingsRun } from './support/settings-run';
import { appVersion } from '../../scripts/version.mjs';

// The cards of this device and About on the built pages: the look, the edges, cheers, timers,
// the update check against a feed served by the test, and the trouble log.
const { dist, onDisk, pageErrors } = useSettingsRun();

const line = lineMaker('sd', '2026-05-01T08:00:00.000Z');
const FARM = [
  line('device.set', { dev: 'pc-old', kind: 'pc', name: 'Office PC', pid: null }, 'pc-old'),
  line('terms.ok', { v: 1, by: 'Ann' }, 'pc-old'),
];
const prefs = (page: Page): Promise<Record<string, unknown>> => page.evaluate(() => JSON.parse(localStorage.getItem('wbq-device') ?? '{}'));

async function open(route: string, feed?: (page: Page) => Promise<unknown>): Promise<Page> {
  // This browser is in the list as the PC it would enter itself as, with this version, so nothing is written at start.
  const me = String(await dist.host!.invoke('device_id'));
  dist.plantRecords([...FARM, line('device.set', { dev: me, kind: 'pc', name: '', pid: null, ver: appVersion() }, me), lastMonthSnapshotLine(undefined, me)]);
  return dist.open(route, { width: 1100, height: 900 }, async (p) => {
    p.on('pageerror', (e) => pageErrors.push(String(e)));
    await feed?.(p);
  });
}

test('the look and the edges are this device\'s, stored at once and applied without Save', async () => {
  const page = await open('#/settings/device');
  await page.waitForSelector('#themeCard');
  const before = onDisk().length;
  await page.click('#themeCard [data-theme="dark"]');
  await page.waitForFunction(() => document.documentElement.dataset.theme === 'dark');
  expect(await page.getAttribute('#themeCard [data-theme="dark"]', 'class')).toContain('on');
  expect((await prefs(page)).theme).toBe('dark');
  for (const [typed, stored] of [['200', 120], ['abc', 0], ['24', 24]] as const) {
    await page.fill('#sEdgeTop', '');
    await page.click('#sEdgeTop');
    await page.keyboard.type(typed);
    await page.keyboard.press('Tab');
    await expect.poll(async () => (await prefs(page)).edgeTop).toBe(stored);
    expect(await page.inputValue('#sEdgeTop')).toBe(String(stored));
  }
  expect(await page.evaluate(() => document.documentElement.style.getPropertyValue('--extra-top'))).toBe('24px');
  expect(onDisk()).toHaveLength(before);
});

test('cheers and chore timers are stored for this device with a toast', async () => {
  const page = await open('#/settings/other');
  await page.click('#setOpenAll');
  await page.uncheck('#sCheers');
  await page.waitForFunction(() => document.querySelector('.toast')?.textContent?.includes('Saved for this device'));
  expect((await prefs(page)).cheers).toBe('off');
  await page.selectOption('#timersCard [data-timer="timerRepeat"]', '10');
  await page.selectOption('#timersCard [data-timer="timerSound"]', 'vibrate');
  await expect.poll(async () => [(await prefs(page)).timerRepeat, (await prefs(page)).timerSound]).toEqual([10, 'vibrate']);
});

test('Check for updates reads the feed: a newer version is named with where to get it; no installer on Linux', async () => {
  let answer: { status: number; body: unknown } = { status: 200, body: { windows: { version: '99.0.0', exe: 'https://barnlow.com/dl/setup.exe' } } };
  const asked: string[] = [];
  const page = await open('#/settings/backup', async (p) => {
    for (const feed of [`${TEST_UPDATE_FEED}*`, 'https://barnlow.com/updates/barnlow.json*']) {
      await p.route(feed, (route) => {
        asked.push(route.request().url());
        return route.fulfill({ status: answer.status, contentType: 'application/json', headers: { 'access-control-allow-origin': '*' }, body: JSON.stringify(answer.body) });
      });
    }
  });
  await page.waitForSelector('#aboutCard');
  expect(await page.textContent('#aboutCard p')).toMatch(/^Barnlow \d+\.\d+\.\d+ · \d+ records · 0 active animals \/ Groups \/ Hives$/);
  await page.click('#sCheckUpdates');
  await expect.poll(() => page.textContent('#sUpdateOut'), { timeout: 30_000 }).toBe(
    "Barnlow 99.0.0 is out, but this version can't download it by itself. Get it from https://barnlow.com/get.html and install it over this one - your records stay.",
  );
  expect(await page.$('#updGo')).toBeNull();
  expect(asked[0]).toMatch(/^(http:\/\/127\.0\.0\.1:9\/barnlow-update\.json|https:\/\/barnlow\.com\/updates\/barnlow\.json)\?t=\d+$/);

  answer = { status: 200, body: { windows: { version: '0.0.1', exe: '/dl/setup.exe' } } };
  await page.click('#sCheckUpdates');
  await page.waitForFunction(() => document.querySelector('#sUpdateOut')?.textContent?.startsWith('You have the newest Barnlow ('));
  answer = { status: 503, body: {} };
  await page.click('#sCheckUpdates');
  await page.waitForFunction(() => document.querySelector('#sUpdateOut')?.textContent === "Couldn't reach barnlow.com right now - Try again in a bit.");
});

test('the trouble log opens in its dialog and stays open after Copy', async () => {
  const page = await open('#/settings/backup');
  await page.waitForSelector('#sTroubleLog');
  await page.click('#sTroubleLog');
  await page.waitForSelector('.modal h2:text("📋 Trouble log")');
  expect(await page.getAttribute('#troubleText', 'readonly')).not.toBeNull();
  expect(await page.getAttribute('#troubleText', 'rows')).toBe('16');
  await page.click('#mSave');
  await page.waitForFunction(() => /Copied|Select all and copy/.test(document.querySelector('.toast')?.textContent ?? ''));
  expect(await page.isVisible('.modal h2:text("📋 Trouble log")')).toBe(true);
});

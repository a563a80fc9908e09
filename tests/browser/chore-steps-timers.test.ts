import { afterEach, beforeEach, expect, test } from 'vitest';
import type { Page } from 'playwright-core';
import { mkdirSync, writeFileSync } from 'node:fs';
import { join } from 'node:path';
import { recordsIn } from './support/record-file';
import { useDist } from './support/dist';
import { HOST_BRIDGE_SHIM } from './support/host-adapter';
import { CHORE_DAY, CHORE_FARM, line } from './fixtures/chores-farm';
import { appVersion } from '../../scripts/version.mjs';
import type { LogEvent } from '../../web/core/log/event';

// A chore in three steps (a 10-minute timer, a photo step) in the built pages through the real
// command layer, New York time: the bar under the header, the countdown, the ring with its alarm,
// and rings surviving a reload or ended from another device.
const dist = useDist({ host: true, chromiumArgs: ['--use-fake-device-for-media-stream', '--use-fake-ui-for-media-stream'] });

let pageErrors: string[] = [];
beforeEach(() => {
  dist.host!.emptyDataFolder();
  pageErrors = [];
});
afterEach(() => expect(pageErrors).toEqual([]));

const onDisk = (): LogEvent[] => recordsIn(dist.host!.dataFolder);
const written = (before: number): LogEvent[] => onDisk().slice(before);

// Counts the alarm's tones: every oscillator the pages start.
const COUNT_TONES = `(() => {
  window.__tones = 0;
  const make = AudioContext.prototype.createOscillator;
  AudioContext.prototype.createOscillator = function () { window.__tones += 1; return make.call(this); };
})()`;

async function mountList(page: Page): Promise<void> {
  await page.waitForSelector('html[data-ready="1"]', { state: 'attached' });
  await page.evaluate(`(async () => {
    const pages = await import(document.querySelector('script[src]').src);
    pages.registerPage('choresPage', (shell) => {
      shell(pages.todayChoreList(pages.appState, 'mom', pages.cardContext(pages.appState, false)), 'chores');
      pages.wireChoreList(document.querySelector('main'), 'mom');
    });
    if (location.hash === '#/chores') window.dispatchEvent(new HashChangeEvent('hashchange'));
    else location.hash = '#/chores';
  })()`);
  await page.waitForSelector('.chlist');
}

async function open(prefs: Record<string, unknown> = {}): Promise<Page> {
  mkdirSync(dist.host!.dataFolder, { recursive: true });
  // The farm's PC, which agreed to the terms, and this browser, a PC with this version, are on the device
  // list: a reload finds the same farm and the terms still agreed.
  const me = String(await dist.host!.invoke('device_id'));
  const devices = [line('device.set', { dev: 'pc-fixture', kind: 'pc' }),
    line('device.set', { dev: me, kind: 'pc', name: '', pid: null, ver: appVersion() }, undefined, me)];
  writeFileSync(join(dist.host!.dataFolder, 'barnlow-log.jsonl'), [...CHORE_FARM, ...devices].join('\n') + '\n');
  const context = await dist.browser.newContext({ viewport: { width: 900, height: 900 }, timezoneId: 'America/New_York', locale: 'en-US', permissions: ['camera'] });
  const page = await context.newPage();
  page.on('pageerror', (e) => pageErrors.push(String(e)));
  await page.clock.install({ time: new Date(`${CHORE_DAY}T12:00:00-04:00`) });
  await page.addInitScript(HOST_BRIDGE_SHIM);
  await page.addInitScript(COUNT_TONES);
  await page.addInitScript(`localStorage.setItem('wbq-device', ${JSON.stringify(JSON.stringify({ person: 'mom', ...prefs }))})`);
  await page.goto(`${dist.server.url}/index.html#/animals`);
  await mountList(page);
  // From here the clock stands still between the steps, so a busy machine cannot carry a countdown on.
  await page.clock.pauseAt(new Date(`${CHORE_DAY}T12:01:00-04:00`));
  return page;
}

/**
 * Reloads on a running clock (the start-up waits on timers), then stands the clock still at the local
 * "HH:MM:SS.mmm" given. Standing still there brings every timer that fell due on the way to that very
 * moment, so the bar's one-second tick runs at it and then each whole second after it.
 */
async function reloadAt(page: Page, time: string): Promise<void> {
  await page.clock.resume();
  await page.reload();
  await mountList(page);
  await page.clock.pauseAt(new Date(`${CHORE_DAY}T${time}-04:00`));
}

const tones = (page: Page): Promise<number> => page.evaluate('window.__tones');
const garden = (page: Page) => page.locator('.chcard[data-cid="garden"]');

/** Ticks the timed first step in the steps dialog and closes it. */
async function startTimer(page: Page): Promise<number> {
  const before = onDisk().length;
  await garden(page).locator('.chdone').click();
  await page.waitForSelector('.stlist .strow');
  expect(await page.textContent('.modal h2')).toBe('Water the garden - Steps');
  await page.click('.strow[data-sid="s1"] .stbox');
  await expect.poll(() => written(before).map((e) => e.kind)).toEqual(['chore.step', 'chore.timer']);
  const [tick, timer] = written(before);
  expect(tick!.at).toBe(timer!.at);
  expect(timer!.data).toMatchObject({ cid: 'garden', date: CHORE_DAY, sid: 's1', msg: "Time's up: Photo of the beds", by: 'mom', next: 's2' });
  // Ten minutes from the tick (the end is taken just before the append stamps it).
  expect(Math.abs((timer!.data.end as number) - Date.parse(timer!.at) - 600_000)).toBeLessThan(1000);
  await page.click('#mSave');
  return before;
}

test('three steps: the bar under the header, the countdown, the ring with its alarm, +5 min, the photo step and the check-off', async () => {
  const page = await open();
  await startTimer(page);
  await page.waitForSelector('#timerBar');
  const [barTop, headerBottom] = await page.evaluate(() => [
    document.getElementById('timerBar')!.getBoundingClientRect().top,
    document.querySelector('header.top')!.getBoundingClientRect().bottom,
  ]);
  expect(Math.round(barTop - headerBottom)).toBe(6);
  expect(await page.textContent('#timerBar .tcount')).toBe('10:00');
  await page.clock.runFor(61_000);
  // The tick rewrites each second.
  expect(await page.textContent('#timerBar .tcount')).toBe('8:59');
  expect(await garden(page).locator('.tchip').textContent()).toBe('⏱ 8:59');
  const quiet = await tones(page);
  await page.clock.runFor(9 * 60_000);
  await page.waitForSelector('#timerRing');
  expect(await page.textContent('#timerRing h2')).toBe("⏰ Time's up: Photo of the beds");
  expect(await page.textContent('#timerRing p')).toBe('Water the garden · started by Mom');
  expect(await tones(page)).toBeGreaterThan(quiet);
  const before = onDisk().length;
  await page.click('[data-ring="extend"]');
  await expect.poll(() => written(before).map((e) => e.kind)).toEqual(['chore.timer']);
  expect(await page.locator('#timerRing').count()).toBe(0);
  await expect.poll(() => page.textContent('#timerBar .tcount')).toMatch(/^[45]:\d\d$/);
  await page.clock.runFor(5 * 60_000 + 2000);
  await page.waitForSelector('#timerRing');
  await page.click('[data-ring="done"]');
  await expect.poll(() => written(before).at(-1)?.data.stop).toBe('done');
  await expect.poll(() => page.locator('#timerBar').count()).toBe(0);

  // The photo step through the fake camera, then the last step checks the chore off.
  const next = onDisk().length;
  await garden(page).locator('.chdone').click();
  await page.click('.strow[data-sid="s2"] .stbox');
  await page.waitForFunction(() => (document.querySelector('video.bc-view') as HTMLVideoElement | null)?.videoWidth);
  expect(await page.textContent('.bc-top')).toBe('Water the garden: Photo of the beds');
  await page.click('.bshot');
  await expect.poll(() => written(next).map((e) => e.kind)).toEqual(['chore.step']);
  expect(typeof written(next)[0]!.data.photo).toBe('string');
  // The ticked step shows its photo.
  await expect.poll(() => page.getAttribute('.strow[data-sid="s2"] img[data-pic]', 'src', { timeout: 2000 }).catch(() => null)).toMatch(/^(data|blob):/);
  await page.click('.strow[data-sid="s3"] .stbox');
  await expect.poll(() => written(next).map((e) => e.kind)).toEqual(['chore.step', 'chore.step', 'chore.done']);
  expect(written(next)[2]!.data).toMatchObject({ cid: 'garden', date: CHORE_DAY, by: 'mom' });
});

test('Hide: the ring comes back after the repeat minutes, and only once with a repeat of 0', async () => {
  const page = await open();
  await startTimer(page);
  await page.clock.runFor(10 * 60_000 + 1000);
  await page.waitForSelector('#timerRing');
  await page.click('[data-ring="hide"]');
  expect(await page.locator('#timerRing').count()).toBe(0);
  await page.clock.runFor(4 * 60_000);
  expect(await page.locator('#timerRing').count()).toBe(0);
  await page.clock.runFor(61_000);
  await page.waitForSelector('#timerRing');

  const once = await open({ timerRepeat: 0 });
  await startTimer(once);
  await once.clock.runFor(10 * 60_000 + 1000);
  await once.waitForSelector('#timerRing');
  await once.click('[data-ring="hide"]');
  await once.clock.runFor(20 * 60_000);
  expect(await once.locator('#timerRing').count()).toBe(0);
  expect(await once.textContent('#timerBar .tcount')).toBe("Time's up");
});

test('a reload keeps the bar mid-countdown and rings at once after the end; an untick from another device ends the ring', async () => {
  const page = await open();
  await startTimer(page);
  await page.clock.runFor(3 * 60_000);
  // The app clock keeps a few ms it gained while each page ran on the running clock, so the stored end
  // and the reloaded page's time sit a few ms off the whole seconds, each its own way. The ticks fall
  // half a second off them: 12:05:01.5 reads 5:59 of the end at 12:11 whatever those ms are.
  await reloadAt(page, '12:05:00.500');
  await page.waitForSelector('#timerBar');
  await page.clock.runFor(1000);
  expect(await page.textContent('#timerBar .tcount')).toBe('5:59');
  await page.clock.runFor(8 * 60_000);
  await page.waitForSelector('#timerRing');
  await page.click('[data-ring="hide"]');
  await reloadAt(page, '12:14:00');
  await page.clock.runFor(1000);
  await page.waitForSelector('#timerRing');

  // A form being typed in stays as it is under the ring.
  await page.click('[data-ring="hide"]');
  await page.click('.chcard[data-cid="milk"] .chdone');
  await page.waitForSelector('#cdMilk');
  await page.fill('#cdMilk', '4.5');
  await page.clock.runFor(5 * 60_000);
  await page.waitForSelector('#timerRing');
  expect(await page.inputValue('#cdMilk')).toBe('4.5');

  // Another device unticks the step: the ring goes within a second.
  await page.evaluate(`(async () => {
    const pages = await import(document.querySelector('script[src]').src);
    await pages.mergeEvents([{ id: 'other-1', at: new Date().toISOString(), dev: 'pc-other', kind: 'chore.step', data: { cid: 'garden', date: '${CHORE_DAY}', sid: 's1', done: false } }]);
  })()`);
  await page.clock.runFor(1100);
  await expect.poll(() => page.locator('#timerRing').count()).toBe(0);
  expect(await page.inputValue('#cdMilk')).toBe('4.5');
});

test('on a 390 px phone the timer bar stays inside the window, a long step text cut short', async () => {
  const page = await open();
  await page.setViewportSize({ width: 390, height: 800 });
  await page.evaluate(`(async () => {
    const pages = await import(document.querySelector('script[src]').src);
    await pages.appendEvents(
      { kind: 'chore.set', data: { cid: 'lambs', title: 'Bottle lambs', every: 'daily', start: '2026-06-01', photo: 'off',
        steps: [{ id: 'a', text: 'Warm the milk replacer for the bottle lambs in the kitchen', timer: { mins: 30 } }, { id: 'b', text: 'Feed them' }] } },
      { kind: 'chore.step', data: { cid: 'lambs', date: '${CHORE_DAY}', sid: 'a', by: 'mom' } },
      { kind: 'chore.timer', data: { cid: 'lambs', date: '${CHORE_DAY}', sid: 'a', end: Date.now() + 1800000, msg: '', by: 'mom', next: 'b' } });
  })()`);
  await page.waitForSelector('.timerbar .tbrow');
  const inside = await page.locator('.timerbar, .timerbar .tcount, .timerbar button').evaluateAll((els) =>
    els.map((el) => { const r = el.getBoundingClientRect(); return r.left >= 0 && r.right <= window.innerWidth; }));
  expect(inside).toEqual([true, true, true, true]);
  expect(await page.textContent('.timerbar .tbmsg')).toBe('Warm the milk replacer for the bottle lambs in the kitchen');
});

import { afterEach, beforeEach, expect, test } from 'vitest';
import type { Page } from 'playwright-core';
import { mkdirSync, writeFileSync } from 'node:fs';
import { join } from 'node:path';
import { appVersion } from '../../scripts/version.mjs';
import { useDist } from './support/dist';
import { HOST_BRIDGE_SHIM } from './support/host-adapter';
import { CHORE_DAY, CHORE_FARM, line } from './fixtures/chores-farm';

// Step timers handed to a phone's own alarm clock, and the alarm check, with a stand-in phone shell
// that notes every call; New York time.
const dist = useDist({ host: true });

const ANDROID = 'Mozilla/5.0 (Linux; Android 14; Pixel 8) AppleWebKit/537.36 (KHTML, like Gecko) Chrome/126.0 Mobile Safari/537.36';
const DESKTOP = 'Mozilla/5.0 (X11; Linux x86_64) AppleWebKit/537.36 (KHTML, like Gecko) Chrome/126.0 Safari/537.36';
const T0 = Date.parse(`${CHORE_DAY}T12:00:00-04:00`);

const FAKE_SHELL = `(() => {
  window.__calls = [];
  window.__status = JSON.stringify({ notif: true, chan: true, chanId: 'timers', chanSound: true, exact: true, battery: true, maker: 'samsung', model: 'S1', sdk: 34 });
  window.__log = '${T0 - 120_000}|Rang Water the garden\\n${T0 - 60_000}|Cancelled 2 alarms\\nbad line';
  const note = (call) => window.__calls.push(call);
  window.BarnlowNative = {
    timerAlarms: (json) => note(['timerAlarms', JSON.parse(json)]),
    alarmStatus: () => { note(['alarmStatus']); return window.__status; },
    alarmLog: () => { note(['alarmLog']); return window.__log; },
    alarmTest: (seconds) => note(['alarmTest', seconds]),
    alarmFix: (code) => note(['alarmFix', code]),
  };
})()`;

let pageErrors: string[] = [];
beforeEach(() => {
  dist.host!.emptyDataFolder();
  pageErrors = [];
});
afterEach(() => expect(pageErrors).toEqual([]));

// A second chore with a timer, started on Bo's phone a minute before.
const hoseTimer = [
  line('chore.set', { cid: 'hose', title: 'Run the hose', every: 'daily', start: '2026-06-01', steps: [{ id: 'h1', text: 'Run it', timer: { mins: 20 } }] }),
  line('chore.step', { cid: 'hose', date: CHORE_DAY, sid: 'h1', by: null }, new Date(T0 - 60_000).toISOString(), 'phone-bo'),
  line('chore.timer', { cid: 'hose', date: CHORE_DAY, sid: 'h1', end: T0 + 19 * 60_000, msg: 'Hose off', by: null, next: null },
    new Date(T0 - 60_000).toISOString(), 'phone-bo'),
];

async function open(agent: string, prefs: Record<string, unknown>): Promise<Page> {
  // A phone is in the farm's device list with this version, so its start-up adds no entry of its own
  // (which would hand the alarms over once more).
  const me = String(await dist.host!.invoke('device_id'));
  const listed = agent === DESKTOP ? [] : [line('device.set', { dev: me, kind: 'phone', name: '', pid: prefs.person ?? null, ver: appVersion() }, undefined, me)];
  mkdirSync(dist.host!.dataFolder, { recursive: true });
  writeFileSync(join(dist.host!.dataFolder, 'barnlow-log.jsonl'), [...CHORE_FARM, ...hoseTimer, ...listed].join('\n') + '\n');
  const context = await dist.browser.newContext({ viewport: { width: 420, height: 900 }, timezoneId: 'America/New_York', locale: 'en-US', userAgent: agent });
  const page = await context.newPage();
  page.on('pageerror', (e) => pageErrors.push(String(e)));
  await page.clock.install({ time: new Date(T0) });
  await page.addInitScript(HOST_BRIDGE_SHIM);
  await page.addInitScript(FAKE_SHELL);
  await page.addInitScript(`localStorage.setItem('wbq-device', ${JSON.stringify(JSON.stringify(prefs))})`);
  await page.goto(`${dist.server.url}/index.html#/animals`);
  await page.waitForSelector('html[data-ready="1"]', { state: 'attached' });
  await page.evaluate(`(async () => {
    const pages = await import(document.querySelector('script[src]').src);
    const person = JSON.parse(localStorage.getItem('wbq-device')).person ?? null;
    const draw = (shell, key) => {
      shell('<div id="acPanel"></div>' + pages.todayChoreList(pages.appState, person, pages.cardContext(pages.appState, false)), key);
      pages.wireChoreList(document.querySelector('main'), person);
    };
    pages.registerPage('choresPage', (shell) => draw(shell, 'chores'));
    pages.registerPage('kidsHome', (shell) => draw(shell, 'youth'));
    location.hash = '#/chores';
  })()`);
  await page.waitForSelector('.chlist');
  return page;
}

type Call = [string, ...unknown[]];
const calls = (page: Page): Promise<Call[]> => page.evaluate('window.__calls');
const handOvers = async (page: Page) => (await calls(page)).filter((c) => c[0] === 'timerAlarms').map((c) => c[1] as { list: Array<{ key: string }>; known: string[] });

async function startGardenTimer(page: Page): Promise<void> {
  await page.click('.chcard[data-cid="garden"] .chdone');
  await page.click('.strow[data-sid="s1"] .stbox');
  await page.waitForSelector('.toast');
  await page.click('#mSave');
}

test('a started timer reaches the phone once per burst: a child phone its own, a parent phone both; the log copied once', async () => {
  const kid = await open(ANDROID, { person: 'ann', youth: true });
  expect((await handOvers(kid)).map((h) => h.list.map((a) => a.key))).toEqual([[]]);
  await kid.clock.runFor(4500);
  expect((await calls(kid)).filter((c) => c[0] === 'alarmLog')).toHaveLength(1);
  expect(await kid.evaluate(`[localStorage.getItem('wbq-alarmlog-seen'), localStorage.getItem('wbq-alarmcheck-last')]`))
    .toEqual([String(T0 - 60_000), 'all good']);
  await startGardenTimer(kid);
  expect(await kid.textContent('.toast span')).toBe('⏱ 10 min timer started');
  await kid.clock.runFor(1000);
  const sent = await handOvers(kid);
  expect(sent).toHaveLength(2);
  expect(sent[1]!.list).toEqual([expect.objectContaining({ key: `garden|${CHORE_DAY}|s1`, title: "⏰ Time's up: Photo of the beds", body: 'Water the garden · started by Ann', next: 's2' })]);
  expect(new Set(sent[1]!.known)).toEqual(new Set([`garden|${CHORE_DAY}|s1`, `hose|${CHORE_DAY}|h1`]));

  const mom = await open(ANDROID, { person: 'mom' });
  expect((await handOvers(mom))[0]!.list.map((a) => a.key)).toEqual([`hose|${CHORE_DAY}|h1`]);
  await startGardenTimer(mom);
  await mom.clock.runFor(1000);
  expect((await handOvers(mom)).map((h) => h.list.map((a) => a.key).sort())).toEqual([
    [`hose|${CHORE_DAY}|h1`], [`garden|${CHORE_DAY}|s1`, `hose|${CHORE_DAY}|h1`],
  ]);
});

test('a timer on a phone that may not ring says so', async () => {
  const kid = await open(ANDROID, { person: 'ann', youth: true });
  await kid.evaluate(`window.__status = JSON.stringify({ notif: true, dnd: 3 })`);
  await startGardenTimer(kid);
  expect(await kid.textContent('.toast span')).toBe(
    '⏱ 10 min timer started - ⚠ THIS PHONE MAY NOT RING: ask a parent to open Settings › Chore timers › Alarm check');
});

test('the alarm check panel: rows and fix codes, notifications asked first, the test alarm redrawn at 1.5 s and 75 s', async () => {
  const page = await open(ANDROID, { person: 'mom' });
  // Past the start-up's log copy, so each status read below is the panel's.
  await page.clock.runFor(4500);
  await page.evaluate(`window.__status = JSON.stringify({ notif: false, exact: false, dnd: 3, waiting: 2, maker: 'Xiaomi' })`);
  await page.evaluate(`(async () => {
    const pages = await import(document.querySelector('script[src]').src);
    pages.mountAlarmCheck(document.getElementById('acPanel'), () => {
      window.__asked = (window.__asked ?? 0) + 1;
      window.__status = JSON.stringify({ notif: true, exact: true });
    });
  })()`);
  const rows = await page.locator('#acPanel .acrow').allTextContents();
  expect(rows).toEqual([
    '❌ Notifications are switched off for Barnlow - no alarm can show or ring on this phone Allow',
    '❌ Do Not Disturb is on and it silences alarms Open',
    '⚠ Android may ring a few minutes late: "Alarms & reminders" is off for Barnlow Allow',
  ]);
  expect(await page.textContent('#acPanel p')).toBe('2 things can stop the alarm on this phone · Android is holding 2 timer alarms now');
  expect(await page.locator('#acPanel').textContent()).toContain('Xiaomi / Redmi / POCO');
  expect(await page.locator('#acPanel details div').allTextContents()).toEqual([
    expect.stringMatching(/^2026-06-15 11:59:00 Cancelled 2 alarms$/), expect.stringMatching(/^2026-06-15 11:58:00 Rang Water the garden$/),
  ]);
  await page.click('#acPanel .acfix[data-fix="dnd"]');
  await page.click('#acPanel .acfix[data-fix="notif"]');
  await expect.poll(() => page.locator('#acPanel .acrow').allTextContents()).toEqual(['✅ Notifications are allowed', "✅ Rings on time - it uses the phone's own alarm clock"]);
  expect(await page.evaluate('window.__asked')).toBe(1);
  expect((await calls(page)).filter((c) => c[0] === 'alarmFix')).toEqual([['alarmFix', 'dnd']]);

  const reads = async () => (await calls(page)).filter((c) => c[0] === 'alarmStatus').length;
  await page.click('#acPanel .actest');
  expect(await page.textContent('.toast span')).toBe('🔔 Test alarm set - lock the phone now; it rings in 1 minute');
  expect((await calls(page)).filter((c) => c[0] === 'alarmTest')).toEqual([['alarmTest', 60]]);
  const before = await reads();
  await page.clock.runFor(1600);
  expect(await reads()).toBe(before + 1);
  await page.clock.runFor(74_000);
  expect(await reads()).toBe(before + 2);
});

test('a desktop browser: no panel, no calls', async () => {
  const page = await open(DESKTOP, { person: 'mom' });
  await page.evaluate(`(async () => {
    const pages = await import(document.querySelector('script[src]').src);
    pages.mountAlarmCheck(document.getElementById('acPanel'));
  })()`);
  await startGardenTimer(page);
  await page.clock.runFor(5000);
  expect(await page.locator('#acPanel').innerHTML()).toBe('');
  expect(await calls(page)).toEqual([]);
});

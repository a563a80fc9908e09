import { afterEach, beforeEach, expect, test } from 'vitest';
import type { Page } from 'playwright-core';
import { mkdirSync, writeFileSync } from 'node:fs';
import { join } from 'node:path';
import { recordsIn } from './support/record-file';
import { useDist } from './support/dist';
import { HOST_BRIDGE_SHIM } from './support/host-adapter';
import { REFUSABLE_WRITES, refuseWrites, shownRefusal } from './support/dialogs';
import { CHORE_DAY, CHORE_FARM, line } from './fixtures/chores-farm';
import type { LogEvent } from '../../web/core/log/event';
import { CELEBRATIONS } from '../../web/celebrations/catalogue/celebrations';

// Leaving early, the occasional chores, the rewards of a check-off and a parent's cheer, in the built
// pages through the real command layer, New York time.
const dist = useDist({ host: true });

let pageErrors: string[] = [];
beforeEach(() => {
  dist.host!.emptyDataFolder();
  pageErrors = [];
});
afterEach(() => expect(pageErrors).toEqual([]));

const onDisk = (): LogEvent[] => recordsIn(dist.host!.dataFolder);
const written = (before: number): LogEvent[] => onDisk().slice(before);

interface OpenOptions {
  lines?: readonly string[];
  time?: string;
  prefs?: Record<string, unknown>;
  route?: string;
  reducedMotion?: 'reduce' | 'no-preference';
  /** Mounts today's list of the device's person in the page frame. */
  list?: boolean;
}

async function open(options: OpenOptions = {}): Promise<Page> {
  mkdirSync(dist.host!.dataFolder, { recursive: true });
  writeFileSync(join(dist.host!.dataFolder, 'barnlow-log.jsonl'), [...CHORE_FARM, ...(options.lines ?? [])].join('\n') + '\n');
  const context = await dist.browser.newContext({
    viewport: { width: 900, height: 900 }, timezoneId: 'America/New_York', locale: 'en-US', reducedMotion: options.reducedMotion ?? 'no-preference',
  });
  const page = await context.newPage();
  page.on('pageerror', (e) => pageErrors.push(String(e)));
  await page.clock.install({ time: new Date(`${CHORE_DAY}T${options.time ?? '12:00'}:00-04:00`) });
  await page.addInitScript(HOST_BRIDGE_SHIM);
  await page.addInitScript(REFUSABLE_WRITES);
  await page.addInitScript(`localStorage.setItem('wbq-device', ${JSON.stringify(JSON.stringify({ person: 'mom', ...options.prefs }))})`);
  // Today as the list, as it draws on a farm with nothing yet or where the family chose it.
  await page.addInitScript(() => {
    localStorage.setItem('wbq-home', 'list');
    localStorage.setItem('wbq-home-phone', 'list');
  });
  await page.goto(`${dist.server.url}/index.html${options.route ?? '#/animals'}`);
  await page.waitForSelector('html[data-ready="1"]', { state: 'attached' });
  if (options.list) {
    await page.evaluate(`(async () => {
      const pages = await import(document.querySelector('script[src]').src);
      const person = JSON.parse(localStorage.getItem('wbq-device')).person ?? null;
      const draw = (shell, key) => {
        shell(pages.todayChoreList(pages.appState, person, pages.cardContext(pages.appState, false)), key);
        pages.wireChoreList(document.querySelector('main'), person);
      };
      pages.registerPage('choresPage', (shell) => draw(shell, 'chores'));
      pages.registerPage('kidsHome', (shell) => draw(shell, 'youth'));
      location.hash = '#/chores';
    })()`);
    await page.waitForSelector('.chlist');
  }
  return page;
}

const lastOf = (kind: string) => onDisk().filter((e) => e.kind === kind).at(-1);

test('leaving early: each refusal, the evening to 16:30 for one of two kids, the banner, Cancel it; no sync button', async () => {
  const page = await open({ route: '#/today', time: '14:50', lines: [line('person.set', { pid: 'bo', name: 'Bo', role: 'youth', active: true })] });
  await page.waitForSelector('.dbyopen');
  expect(await page.textContent('.dbyopen')).toBe('🚗 Leaving early');
  expect(await page.locator('.syncnow').count()).toBe(0);
  await page.click('.dbyopen');
  expect(await page.textContent('.modal h2')).toBe("Leaving early / change today's times");
  // Each refusal shows in the dialog on the field it is about; the dialog stays and nothing is written.
  const before = onDisk().length;
  const refusedOn = async (): Promise<{ text: string; field: string }> => {
    await page.click('#mSave');
    await page.waitForSelector('.modal .mrefuse');
    const { text } = await shownRefusal(page);
    const field = await page.evaluate(() => {
      const f = document.activeElement as HTMLElement | null;
      return f?.dataset.dbytick ? `tick ${f.dataset.dbytick}` : f?.dataset.dbytime ? `time ${f.dataset.dbytime}` : f?.dataset.dbykid ? `kid ${f.dataset.dbykid}` : '';
    });
    return { text, field };
  };
  expect(await refusedOn()).toEqual({
    text: 'Tick Morning, Afternoon or Evening chores (or more than one) and pick the new time. Only those move - the rest of the day stays the same.',
    field: 'tick pm',
  });

  // Ticking the evening fills in an hour from now, rounded up to the quarter; a cleared time is refused.
  await page.check('input[data-dbytick="pm"]');
  expect(await page.inputValue('input[data-dbytime="pm"]')).toBe('16:00');
  await page.fill('input[data-dbytime="pm"]', '');
  expect(await refusedOn()).toEqual({ text: 'Pick the new time for the evening chores.', field: 'time pm' });
  await page.locator('input[data-dbytime="pm"]').click();
  await page.keyboard.type('0430P');
  await page.uncheck('input[data-dbykid="ann"]');
  await page.uncheck('input[data-dbykid="bo"]');
  expect(await refusedOn()).toEqual({ text: 'Tick at least one kid.', field: 'kid ann' });
  expect(onDisk()).toHaveLength(before);
  await page.check('input[data-dbykid="ann"]');
  await page.locator('#dbyNote').click();
  await page.keyboard.type('Town at 5');
  // A write the host refuses says why in the dialog, which stays open.
  await refuseWrites(page, 'disk full');
  await page.click('#mSave');
  await expect.poll(() => shownRefusal(page).then((r) => r.text)).toBe("Couldn't save: disk full");
  expect(onDisk()).toHaveLength(before);
  await refuseWrites(page, null);
  await page.click('#mSave');
  await expect.poll(() => written(before).map((e) => e.kind)).toEqual(['chore.doneby']);
  expect(written(before)[0]!.data).toEqual({
    date: CHORE_DAY, time: '16:30', slots: { pm: '16:30' }, pids: ['ann'], by: 'mom', note: 'Town at 5', label: 'Evening chores by 4:30 PM',
  });
  await page.waitForSelector('.dbybar');
  expect(await page.textContent('.toast span')).toBe('Sent - Evening chores by 4:30 PM');
  expect(await page.textContent('.dbybar')).toContain('Evening chores by 4:30 PM');
  expect(await page.textContent('.dbybar .muted')).toBe('Ann · Town at 5');
  expect(await page.textContent('button.dbyopen.btn')).toBe('Times changed today');

  await page.click('.dbycancel');
  expect(await page.textContent('.modal h2')).toBe('Cancel it?');
  await page.click('#mSave');
  await expect.poll(() => lastOf('chore.doneby')?.data).toEqual({ date: CHORE_DAY, undo: true });
  await expect.poll(() => page.locator('.dbybar').count()).toBe(0);
  expect(await page.textContent('.dbyopen')).toBe('🚗 Leaving early');
});

test('the banner on the child device it names, as the home screen draws its card', async () => {
  const record = line('chore.doneby', { date: CHORE_DAY, time: '08:00', slots: { am: '08:00' }, pids: ['ann'], by: 'mom', note: 'Vet at 9' });
  const home = async (person: string) => {
    const page = await open({ prefs: { person, youth: true }, lines: [line('person.set', { pid: 'bo', name: 'Bo', role: 'youth', active: true }), record] });
    await page.evaluate(`(async () => {
      const pages = await import(document.querySelector('script[src]').src);
      pages.registerPage('kidsHome', (shell) => shell(pages.cardsAt('home').map((c) => c.html(pages.appState)).join(''), 'youth'));
      window.dispatchEvent(new HashChangeEvent('hashchange'));
    })()`);
    await page.waitForSelector('main .empty, main .dbytop, main:not(:has(.youth))', { state: 'attached' });
    await page.waitForTimeout(300);
    return page;
  };
  const ann = await home('ann');
  expect(await ann.textContent('.dbybar')).toBe('⏰ TodayMorning chores by 8:00 AMVet at 9 · Mom');
  expect(await ann.locator('.dbyopen, .dbycancel').count()).toBe(0);
  const bo = await home('bo');
  expect(await bo.locator('.dbybar').count()).toBe(0);
});

test('an occasional chore offered on the Today list and checked off', async () => {
  const page = await open({ route: '#/today', lines: [line('chore.set', { cid: 'oil', title: 'Oil the saw', every: 'occ', start: '2026-06-01' })] });
  await page.waitForSelector('.occcard');
  // The start enters this device in the device list once the farm is shown and draws the page again,
  // which folds the card as the records have it: it is opened after that.
  await page.evaluate(`(async () => {
    const pages = await import(document.querySelector('script[src]').src);
    while (pages.appState.devices.size === 0) await new Promise((r) => setTimeout(r, 20));
    await new Promise((r) => requestAnimationFrame(() => requestAnimationFrame(r)));
  })()`);
  expect(await page.textContent('.occcard summary')).toBe("🗂 Occasional chores 1 · Tap ✓ when it's done");
  expect(await page.textContent('.occcard .occlast')).toBe('Not done yet');
  await page.click('.occcard summary');
  const before = onDisk().length;
  await page.click('.occcard .chcard[data-cid="oil"] .chdone');
  await expect.poll(() => written(before).map((e) => e.kind)).toEqual(['chore.done']);
  expect(written(before)[0]!.data).toMatchObject({ cid: 'oil', date: CHORE_DAY, by: 'mom' });
});

// Ann's own three chores, all done the two days before; the mystery chore is off so each answer is known.
const annsDays = [
  line('farm.set', { surprise: false }),
  ...['a1', 'a2', 'a3'].map((cid) => line('chore.set', { cid, title: `Job ${cid}`, every: 'daily', start: '2026-06-13', assign: ['ann'] })),
  ...['2026-06-13', '2026-06-14'].flatMap((date) => ['a1', 'a2', 'a3'].map((cid) =>
    line('chore.done', { cid, date, at: `${date}T20:00:00.000Z`, by: 'ann', photo: null, note: '' }, `${date}T20:00:00.000Z`))),
];
const child = { prefs: { person: 'ann', youth: true }, lines: annsDays, list: true };
const checkOff = (page: Page, cid: string) => page.click(`.chcard[data-cid="${cid}"] .chdone`);

test('praise for two check-offs; the third is all done with the streak and confetti (every scene switched off on the device), gone after 4.2 s', async () => {
  const page = await open({ ...child, prefs: { ...child.prefs, celebOff: CELEBRATIONS.map((row) => row.key) } });
  for (const cid of ['a1', 'a2']) {
    await checkOff(page, cid);
    await expect.poll(() => page.locator('.cheerpop').textContent()).toMatch(/^✓ .+, Ann!$/);
    expect(await page.locator('.confetti').count()).toBe(0);
  }
  await checkOff(page, 'a3');
  await expect.poll(() => page.locator('.cheerpop.big').textContent()).toBe('🎉 All done for today, Ann! 3 days in a row!');
  expect(await page.locator('.confetti .cfp').count()).toBeGreaterThan(100);
  await page.clock.runFor(4300);
  expect(await page.locator('.confetti').count()).toBe(0);
});

test("checking off a sibling's last chore praises the sibling, judged on the sibling's list", async () => {
  const bos = [
    line('person.set', { pid: 'bo', name: 'Bo', role: 'youth', active: true }),
    ...['b1', 'b2'].map((cid) => line('chore.set', { cid, title: `Bo's ${cid}`, every: 'daily', start: '2026-06-13', assign: ['bo'] })),
    line('chore.done', { cid: 'b1', date: CHORE_DAY, at: `${CHORE_DAY}T15:00:00.000Z`, by: 'bo', photo: null, note: '' }, `${CHORE_DAY}T15:00:00.000Z`),
  ];
  const page = await open({ ...child, lines: [...annsDays, ...bos] });
  await page.evaluate(`(async () => {
    const pages = await import(document.querySelector('script[src]').src);
    await pages.appendEvents({ kind: 'chore.done', data: { cid: 'b2', date: '${CHORE_DAY}', at: new Date().toISOString(), by: 'ann', photo: null, note: '' } });
  })()`);
  await expect.poll(() => page.locator('.cheerpop.big').textContent()).toBe('🎉 All done for today, Bo!');
});

test('reduced motion: the text only; a registered celebration plays instead of confetti', async () => {
  const still = await open({ ...child, reducedMotion: 'reduce' });
  for (const cid of ['a1', 'a2', 'a3']) await checkOff(still, cid);
  await expect.poll(() => still.locator('.cheerpop.big').textContent()).toBe('🎉 All done for today, Ann! 3 days in a row!');
  expect(await still.locator('.confetti').count()).toBe(0);

  const scene = await open(child);
  await scene.evaluate(`(async () => {
    const pages = await import(document.querySelector('script[src]').src);
    pages.registerService('celebrate', (pid) => { window.__scene = pid; return 'barn dance'; });
  })()`);
  for (const cid of ['a1', 'a2', 'a3']) await checkOff(scene, cid);
  await expect.poll(() => scene.locator('.cheerpop.big.top').textContent()).toBe('🎉 All done for today, Ann! 3 days in a row!');
  expect(await scene.evaluate('window.__scene')).toBe('ann');
  expect(await scene.locator('.confetti').count()).toBe(0);
});

test("a parent's cheer: a chip, their own words, Take it back; the child's card shows it, and last time's at 14 days", async () => {
  const doneByAnn = (date: string) => line('chore.done', { cid: 'sweep', date, at: `${date}T14:00:00.000Z`, by: 'ann', photo: null, note: '' }, `${date}T14:00:00.000Z`);
  const page = await open({ list: true, lines: [doneByAnn(CHORE_DAY)] });
  const sweep = page.locator('.chcard[data-cid="sweep"]');
  expect(await sweep.locator('.chcheer').textContent()).toBe('👍');
  await sweep.locator('.chcheer').click();
  expect(await page.textContent('.modal h2')).toBe('👍 To Ann - Sweep the porch');
  await page.click('.qcheer[data-qc="⭐ Awesome!"]');
  let before = onDisk().length;
  await page.click('#mSave');
  await expect.poll(() => written(before).map((e) => e.data)).toEqual([{ cid: 'sweep', date: CHORE_DAY, to: 'ann', by: 'mom', msg: '⭐ Awesome!' }]);
  await expect.poll(() => sweep.locator('.cheerline').textContent()).toBe('⭐ Awesome! - Mom');
  expect(await sweep.locator('.chcheer.on').textContent()).toBe('👍✓');

  await sweep.locator('.chcheer').click();
  expect(await page.inputValue('#cheerMsg')).toBe('⭐ Awesome!');
  await page.fill('#cheerMsg', '');
  await page.locator('#cheerMsg').click();
  await page.keyboard.type('The porch shines!');
  before = onDisk().length;
  await page.click('#mSave');
  await expect.poll(() => written(before).map((e) => e.data.msg)).toEqual(['The porch shines!']);
  await sweep.locator('.chcheer').click();
  before = onDisk().length;
  await page.click('#cheerBack');
  await expect.poll(() => written(before).map((e) => e.data)).toEqual([{ cid: 'sweep', date: CHORE_DAY, undo: true }]);
  await expect.poll(() => sweep.locator('.cheerline').count()).toBe(0);

  // The child's card: today's cheer under the done card; last time's under an open one, 14 days back but not 15.
  const cheer = (date: string, msg: string) => line('chore.cheer', { cid: 'sweep', date, to: 'ann', by: 'mom', msg }, `${date}T20:00:00.000Z`);
  const kid = await open({ list: true, prefs: { person: 'ann', youth: true }, lines: [doneByAnn('2026-06-14'), cheer('2026-06-14', 'Great sweeping')] });
  expect(await kid.locator('.chcard[data-cid="sweep"] .cheerline').textContent()).toBe('💬 Last time Mom said: Great sweeping');
  expect(await kid.locator('.chcheer').count()).toBe(0);
  const fourteen = await open({ list: true, prefs: { person: 'ann', youth: true }, lines: [cheer('2026-06-01', 'Two weeks')] });
  expect(await fourteen.locator('.chcard[data-cid="sweep"] .cheerline').textContent()).toBe('💬 Last time Mom said: Two weeks');
  const fifteen = await open({ list: true, prefs: { person: 'ann', youth: true }, lines: [cheer('2026-05-31', 'Old news')] });
  expect(await fifteen.locator('.chcard[data-cid="sweep"] .cheerline').count()).toBe(0);
});

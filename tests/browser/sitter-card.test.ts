// The "🔗 Farm sitter links" card on the PC through the real relay on loopback: a parent makes a
// link, a test sitter opens its sealed guide with the PIN and sends reports, the next sync run takes
// them in by "sitter-<sid>"; the parent edits the link, lifts a wrong-PIN lock and stops it. The
// record file is read back after each step. Screenshots of the card at 1100 and 390 px go to the
// test's temporary folder.
import { afterAll, beforeAll, expect, test } from 'vitest';
import { mkdirSync, mkdtempSync, readFileSync, writeFileSync } from 'node:fs';
import { tmpdir } from 'node:os';
import { join } from 'node:path';
import type { Browser, BrowserContext, Page } from 'playwright-core';
import { launchChromium } from './support/chromium';
import { inPageOf } from './support/in-page';
import { buildHarness } from './support/harness';
import { HOST_BRIDGE_SHIM, startHostAdapter, type HostAdapter } from './support/host-adapter';
import { lineMaker, recordsIn } from './support/record-file';
import { startRelay, type LoopbackRelay } from './support/relay';
import { serveFolder, TEST_POLICY, type StaticServer } from './support/static-server';
import { STARTED } from './support/dist';
import { guideAnswer, inboxIds, openGuide, postReports, sitterAt, tryWrongPins, type SitterAddress } from '../support/sitter-client';
import type { LogEvent } from '../../web/core/log/event';

const shots = mkdtempSync(join(tmpdir(), 'barnlow-sitter-card-'));
const line = lineMaker('sit', '2026-06-01T08:00:00.000Z');
const FARM_LINES = [
  line('terms.ok', { v: 1, by: 'Ann' }, 'pc'),
  line('farm.set', { name: 'Willowbrook Hollow', phone: '555-0100' }, 'pc'),
  line('device.set', { dev: 'pc', kind: 'pc', name: 'Office PC', pid: null }, 'pc'),
  line('person.set', { pid: 'kid-ada', name: 'Ada', role: 'youth' }, 'pc'),
  line('chore.set', { cid: 'c-hens', title: 'Feed the hens', every: 'day', assign: ['kid-ada'] }, 'pc'),
  line('feed.set', { fid: 'f-layer', name: 'Layer pellets', unit: 'lb' }, 'pc'),
  line('unit.add', { uid: 'g-butter', species: 'goat', sex: 'F', name: 'Buttercup', tag: 'V1' }, 'pc'),
];

let relay: LoopbackRelay;
let browser: Browser;
let context: BrowserContext;
let page: Page;
let host: HostAdapter;
let server: StaticServer;
let removeHarness = (): void => {};

beforeAll(async () => {
  relay = await startRelay();
  const built = await buildHarness('tests/browser/fixtures/sync-harness.ts', undefined, { syncUrl: relay.url, styles: true });
  removeHarness = built.remove;
  browser = await launchChromium([`--ignore-certificate-errors-spki-list=${relay.spkiHash}`]);
  const policy = TEST_POLICY.replace("connect-src 'self'", `connect-src 'self' ${relay.origin}`);
  host = await startHostAdapter();
  mkdirSync(host.dataFolder, { recursive: true });
  writeFileSync(join(host.dataFolder, 'device-id.txt'), 'pc');
  writeFileSync(join(host.dataFolder, 'barnlow-log.jsonl'), FARM_LINES.map((l) => l + '\n').join(''));
  server = await serveFolder(built.dir, policy, host.url);
  context = await browser.newContext({ viewport: { width: 1100, height: 900 } });
  await context.grantPermissions(['clipboard-read', 'clipboard-write'], { origin: server.url });
  page = await context.newPage();
  page.on('dialog', (d) => {
    d.dismiss().catch(() => undefined);
  });
  await page.addInitScript(HOST_BRIDGE_SHIM);
});

afterAll(async () => {
  await browser?.close();
  await server?.close();
  await host?.close();
  await relay?.stop();
  relay?.remove();
  removeHarness();
  console.log(`sitter card screenshots: ${shots}`);
});

const card = () => page.locator('#sitterCard');

async function openSettings(): Promise<void> {
  await page.goto(`${server.url}/index.html#/settings/people`);
  await page.waitForSelector(STARTED, { state: 'attached' });
  await card().waitFor();
}

/** The card scrolled to and pictured; taken again when a sync run draws the page anew under it. */
async function cardShot(path: string): Promise<void> {
  for (let tries = 1; ; tries++) {
    try {
      await card().scrollIntoViewIfNeeded();
      await card().screenshot({ path });
      return;
    } catch (err) {
      if (tries >= 5 || !String(err).includes('not attached')) throw err;
    }
  }
}

async function shot(name: string): Promise<void> {
  await page.evaluate(() => document.querySelectorAll('.toast').forEach((t) => t.remove()));
  await cardShot(join(shots, `${name}-1100.png`));
  await page.setViewportSize({ width: 390, height: 844 });
  await cardShot(join(shots, `${name}-390.png`));
  await page.setViewportSize({ width: 1100, height: 900 });
}

async function okNotice(title: string): Promise<string> {
  const box = page.locator('.modal', { has: page.locator('h2', { hasText: title }) });
  await box.waitFor({ timeout: 30_000 });
  const text = await box.innerText();
  await box.getByRole('button', { name: 'OK' }).click();
  return text;
}

const sitterLinks = (): LogEvent[] => recordsIn(host.dataFolder).filter((e) => e.kind === 'sitter.link');

test('a parent makes, sends, edits, unlocks and stops a sitter link; the sitter reports come in by the sitter device', async () => {
  await openSettings();
  expect(await card().innerText()).toContain("Turn on Sync (above) first - the link works through the farm's sync server.");
  expect(await page.locator('#sitNew').isDisabled()).toBe(true);
  await shot('no-sync');

  expect(await inPageOf(page, `await pages.startFarm(arg); return 1;`, relay.url)).toBe(1);
  // Oak comes with a photo, which the guide carries small.
  await inPageOf(page, `
    const canvas = document.createElement('canvas'); canvas.width = 1200; canvas.height = 900;
    const g = canvas.getContext('2d'); g.fillStyle = '#c84'; g.fillRect(0, 0, 1200, 900);
    const id = await pages.savePicture(canvas.toDataURL('image/jpeg', 0.9));
    await pages.appendEvents({ kind: 'unit.add', data: { uid: 'g-oak', species: 'goat', sex: 'M', name: 'Oak', photo: id } });
    return id;`);
  await openSettings();

  // Make a link: the form's refusals first, then a good one.
  await page.locator('#sitNew').click();
  await page.locator('#sitName').pressSequentially('Jordan <b>');
  await page.locator('#sitTo').fill('');
  await page.getByRole('button', { name: 'Make the link' }).click();
  expect(await okNotice('Check the form')).toContain('Type the first and last day (MM/DD/YYYY)');
  await page.locator('#sitTo').fill(await page.locator('#sitFrom').inputValue());
  await page.locator('[data-sit-pid="kid-ada"]').check();
  await page.locator('.modal .mbox').screenshot({ path: join(shots, 'form-1100.png') });
  await page.getByRole('button', { name: 'Make the link' }).click();
  const pinNotice = await okNotice('The PIN');
  const made = sitterLinks();
  expect(made).toHaveLength(1);
  const first = made[0]!;
  const pin = String(first.data.pin);
  expect(pin).toMatch(/^[1-9]\d{3}$/);
  expect(pinNotice).toContain(`Jordan <b>'s PIN is ${pin}. Tell it to them in person or on the phone - not in the same text as the link.`);
  expect(first.data).toMatchObject({ name: 'Jordan <b>', pids: ['kid-ada'], perms: { animals: true, treat: false } });
  const sid = String(first.data.sid);
  const secret = String(first.data.secret);
  expect(sid).toMatch(/^[A-Za-z0-9_-]{22}$/);
  expect(secret).toMatch(/^[A-Za-z0-9_-]{32}$/);
  const device = recordsIn(host.dataFolder).find((e) => e.kind === 'device.set' && e.data.dev === `sitter-${sid}`);
  expect(device?.data).toMatchObject({ name: 'Sitter: Jordan <b>', kind: 'phone', treat: false });
  const copied = await page.evaluate(() => navigator.clipboard.readText());
  expect(copied).toContain(`/sit/#${sid}.${secret}`);
  expect(copied).not.toContain(pin);
  // The sitter's entry stays off the Devices card.
  expect(await page.locator('#devicesCard').innerText()).not.toContain('Sitter:');

  // The sitter opens the guide with the PIN only; the relay holds none of it in the clear.
  const farmKey = await inPageOf<string>(page, 'return pages.syncConfig().key;');
  const at: SitterAddress = sitterAt(relay, await inPageOf<string>(page, 'return pages.syncConfig().farm;'), sid, secret);
  expect(await openGuide(at, pin === '1000' ? '1001' : '1000')).toBeNull();
  const guide = await openGuide(at, pin);
  expect(guide).toMatchObject({ sitter: 'Jordan <b>', farm: 'Willowbrook Hollow', people: [{ pid: 'kid-ada', name: 'Ada' }] });
  const animals = guide!.animals as { uid: string; photo: string | null }[];
  expect(animals.map((a) => a.uid).sort()).toEqual(['g-butter', 'g-oak']);
  expect(animals.find((a) => a.uid === 'g-butter')!.photo).toBeNull();
  expect(animals.find((a) => a.uid === 'g-oak')!.photo).toMatch(/^data:image\/jpeg;base64,\/9j\//);
  for (const plain of ['Willowbrook Hollow', 'Buttercup', 'Feed the hens', secret]) expect(relay.storedBytes()).not.toContain(plain);
  await expect.poll(() => card().innerText()).toContain('Running');
  await shot('running');

  // Edit: the secret and PIN stay; the device entry follows the name.
  await card().getByRole('button', { name: 'Edit' }).click();
  await page.locator('#sitName').fill('Jordan');
  await page.locator('[data-sit-perm="animals"]').uncheck();
  await page.locator('#mSave').click();
  await page.waitForSelector('.toast >> text=Saved');
  const edited = sitterLinks().at(-1)!;
  expect(edited.data).toMatchObject({ sid, name: 'Jordan', perms: { animals: false } });
  expect(edited.data.secret).toBeUndefined();
  expect(edited.data.pin).toBeUndefined();
  expect(recordsIn(host.dataFolder).filter((e) => e.kind === 'device.set' && e.data.dev === `sitter-${sid}`).at(-1)!.data).toMatchObject({ name: 'Sitter: Jordan' });
  expect(await openGuide(at, pin)).toMatchObject({ sitter: 'Jordan', animals: [] });

  // Reports come in, one outside the dates; then too many wrong PINs lock the link on the relay.
  const today = await inPageOf<string>(page, 'return pages.appState.sitLinks.get(arg).from;', sid);
  const now = new Date().toISOString();
  const png = await inPageOf<string>(page, `
    const canvas = document.createElement('canvas'); canvas.width = 2000; canvas.height = 1500;
    const g = canvas.getContext('2d'); g.fillStyle = '#2a6'; g.fillRect(0, 0, 2000, 1500);
    return canvas.toDataURL('image/png');`);
  await postReports(at, pin, [
    { id: 'rep-feed01', at: now, date: today, t: 'feed', fid: 'f-layer', amount: 3, note: '<script>x</script>' },
    { id: 'rep-done01', at: now, date: today, t: 'done', cid: 'c-hens', eggs: 7, photo: png },
    { id: 'rep-late01', at: now, date: '2031-01-01', t: 'feed', fid: 'f-layer', amount: 1 },
  ]);
  const wrong = ['1000', '2000', '3000', '4000', '5000', '6000'].filter((p) => p !== pin).slice(0, 5);
  await tryWrongPins(at, wrong);
  expect(await guideAnswer(at, pin)).toContain('Too many wrong PINs');
  await inPageOf(page, 'await pages.syncNow(); return 1;');
  await expect.poll(() => card().innerText()).toContain('🔒 Locked by wrong PINs - it opens again by itself at');
  expect(await card().innerText()).toContain('⚠ 1 thing the sitter sent was left out');
  const bySitter = recordsIn(host.dataFolder).filter((e) => e.dev === `sitter-${sid}`).map((e) => [e.id, e.kind]);
  expect(bySitter).toEqual([['sit-rep-feed01-0', 'feed.log'], ['sit-rep-done01-0', 'chore.done'], ['sit-rep-done01-1', 'eggs']]);
  expect(await inboxIds(at, farmKey, 'pc')).toEqual([]);
  // The PNG came in drawn again as a JPEG, at most 1280 px on its longer side.
  const stored = readFileSync(join(host.dataFolder, 'photos', 'psitrepdone01.jpg'));
  expect([...stored.subarray(0, 3)]).toEqual([0xff, 0xd8, 0xff]);
  expect(await inPageOf<number[]>(page, `
    const img = new Image(); img.src = 'data:image/jpeg;base64,' + arg; await img.decode();
    return [img.naturalWidth, img.naturalHeight];`, stored.toString('base64'))).toEqual([1280, 960]);
  await shot('locked-left-out');

  await card().getByRole('button', { name: 'Unlock now' }).click();
  await page.waitForSelector('.toast >> text=Unlocked - the sitter can try the PIN again');
  await expect.poll(() => card().innerText()).not.toContain('Locked by wrong PINs');
  expect(await guideAnswer(at, pin)).toBe('open');

  // Stop: asked first, then the link and its device entry are stopped and the relay forgets it.
  await card().getByRole('button', { name: 'Stop' }).click();
  await page.getByRole('button', { name: 'Stop it' }).click();
  await page.waitForSelector('.toast >> text=Stopped');
  expect(sitterLinks().at(-1)!.data).toEqual({ sid, stopped: true });
  expect(recordsIn(host.dataFolder).filter((e) => e.kind === 'device.set').at(-1)!.data).toEqual({ dev: `sitter-${sid}`, retired: true });
  await expect.poll(() => card().locator('tr[data-sit] .sitstate').innerText()).toBe('Stopped');
  expect(await card().locator('tr[data-sit] button').count()).toBe(0);
  await expect.poll(() => guideAnswer(at, pin), { timeout: 20_000 }).toContain("This sitter link isn't on the sync server");
  await shot('stopped');
});

// Sync set-up against the real relay on loopback over HTTPS: a farm started on one device, joined
// with its code on a second, got back with its recovery key on a third, each a browser profile of its
// own with the real command layer behind it; what the relay stores is sealed.
import { afterAll, beforeAll, expect, test } from 'vitest';
import { existsSync, readdirSync, readFileSync } from 'node:fs';
import { join } from 'node:path';
import type { Browser, Page } from 'playwright-core';
import { launchChromium } from './support/chromium';
import { inPageOf } from './support/in-page';
import { buildHarness } from './support/harness';
import { HOST_BRIDGE_SHIM, startHostAdapter, type HostAdapter } from './support/host-adapter';
import { lineMaker, recordsIn } from './support/record-file';
import { startRelay, type LoopbackRelay } from './support/relay';
import { serveFolder, TEST_POLICY, type StaticServer } from './support/static-server';
import { STARTED } from './support/dist';

const FARM_NAME = 'Willowbrook Hollow';
const ANIMAL = 'Buttercup Moonbeam';
const NOTE = 'limping on the left hind leg since Tuesday';

interface Device {
  host: HostAdapter;
  server: StaticServer;
  page: Page;
}

let relay: LoopbackRelay;
let browser: Browser;
let removeHarness = (): void => {};
const devices: Device[] = [];

const line = lineMaker('sy', '2026-06-01T08:00:00.000Z');
const FARM_LINES = [
  line('terms.ok', { v: 1, by: 'Ann' }),
  line('farm.set', { name: FARM_NAME, units: 'imperial' }),
  line('unit.add', { uid: 'g-butter', species: 'goat', sex: 'F', name: ANIMAL, tag: 'V1' }),
  line('health.check', { uid: 'g-butter', hid: 'h1', date: '2026-06-01', note: NOTE }),
];

async function openDevice(harness: string, policy: string, lines: readonly string[]): Promise<Device> {
  const host = await startHostAdapter();
  const { mkdirSync, writeFileSync } = await import('node:fs');
  mkdirSync(host.dataFolder, { recursive: true });
  writeFileSync(join(host.dataFolder, 'barnlow-log.jsonl'), lines.map((l) => l + '\n').join(''));
  const server = await serveFolder(harness, policy, host.url);
  // A browser profile of its own for each device.
  const context = await browser.newContext({ viewport: { width: 1100, height: 760 } });
  const page = await context.newPage();
  await page.addInitScript(HOST_BRIDGE_SHIM);
  await page.goto(`${server.url}/index.html`);
  await page.waitForSelector(STARTED, { state: 'attached' });
  const device = { host, server, page };
  devices.push(device);
  return device;
}

function inPage<T>(device: Device, body: string, arg?: unknown): Promise<T> {
  return inPageOf<T>(device.page, body, arg);
}

interface Config {
  url: string;
  farm: string;
  key: string;
  name: string;
  lastSeq: number;
}

const configOf = (d: Device) => inPage<Config | null>(d, 'return pages.syncConfig();');

function diagnosticLog(d: Device): string {
  const folder = join(d.host.dataFolder, 'logs');
  if (!existsSync(folder)) return '';
  return readdirSync(folder).map((f) => readFileSync(join(folder, f), 'utf8')).join('');
}

beforeAll(async () => {
  relay = await startRelay();
  const built = await buildHarness('tests/browser/fixtures/sync-harness.ts', undefined, { syncUrl: relay.url });
  removeHarness = built.remove;
  // Chromium trusts the relay's one certificate (by its public key), and checks every other as always.
  browser = await launchChromium([`--ignore-certificate-errors-spki-list=${relay.spkiHash}`]);
  // The relay joins the page policy's one connect-src (a second connect-src would be ignored).
  const policy = TEST_POLICY.replace("connect-src 'self'", `connect-src 'self' ${relay.origin}`);
  await openDevice(built.dir, policy, FARM_LINES);
  await openDevice(built.dir, policy, [line('unit.add', { uid: 'g-own', species: 'goat', sex: 'F', name: 'Own goat' })]);
  await openDevice(built.dir, policy, []);
});

afterAll(async () => {
  await browser?.close();
  for (const d of devices) {
    await d.server.close();
    await d.host.close();
  }
  await relay?.stop();
  relay?.remove();
  removeHarness();
});

test('a farm started on the PC is joined with its code on a second device and got back with its recovery key on a third', async () => {
  const [pc, phone, spare] = devices as [Device, Device, Device];

  expect(await inPage(pc, 'await pages.startFarm(); return "started";')).toBe('started');
  const farm = (await configOf(pc))!;
  expect(farm).toMatchObject({ url: relay.url, name: FARM_NAME });
  // Starting ends with a first run: the farm's records are on the relay and the PC has taken in what it holds.
  expect(farm.lastSeq).toBeGreaterThan(0);
  expect(farm.farm).toMatch(/^[0-9a-f]{32}$/);

  const code = await inPage<string>(pc, 'return pages.makeInvite();');
  expect(code).toMatch(/^[2-9A-HJ-NP-Z]{8}$/);

  // The second device types the code in small letters with a blank, leaving its own records out.
  const typed = `${code.slice(0, 4)} ${code.slice(4)}`.toLowerCase();
  expect(await inPage(phone, 'return pages.joinFarm(arg, true);', typed)).toBe(FARM_NAME);
  expect(await configOf(phone)).toMatchObject({ url: relay.url, farm: farm.farm, key: farm.key, name: FARM_NAME });
  const phoneLog = join(phone.host.dataFolder, 'barnlow-log.jsonl');
  // Its own records went aside (what it holds now it wrote after the join: its device entry and the like).
  const joined = existsSync(phoneLog) ? readFileSync(phoneLog, 'utf8') : '';
  expect(joined).not.toContain('Own goat');
  const setAside = readdirSync(join(phone.host.dataFolder, 'backups')).filter((f) => f.startsWith('set-aside-'));
  expect(setAside).toHaveLength(1);
  expect(readFileSync(join(phone.host.dataFolder, 'backups', setAside[0]!), 'utf8')).toContain('Own goat');

  const kit = await inPage<string>(pc, 'return pages.recoveryKit();');
  expect(kit).toMatch(/^BARNLOW-(?:[2-9A-HJ-NP-Z]{4}-){20}[2-9A-HJ-NP-Z]{2}$/);
  expect(await inPage(pc, 'return pages.recoveryKit();')).toBe(kit);
  expect(await inPage(spare, 'await pages.restoreFromKit(arg); return "back";', kit.toLowerCase())).toBe('back');
  expect(await configOf(spare)).toMatchObject({ url: relay.url, farm: farm.farm, key: farm.key, name: '' });

  // A code that isn't the farm's.
  const wrong = code.slice(0, 7) + (code[7] === 'Z' ? 'Y' : 'Z');
  expect(await inPage(spare, 'return pages.joinFarm(arg);', wrong)).toEqual({ error: "That code didn't unlock - Check the letters" });
  expect((await configOf(spare))!.farm).toBe(farm.farm);

  // The PC's records go up sealed, as a sync run sends them; the relay's storage holds none of their words.
  const pushed = await inPage<{ ok: boolean }>(pc, `
    const config = pages.syncConfig();
    const items = [];
    for (const e of pages.appState.log) items.push({ id: pages.eventRelayId(e.id), ...(await pages.lock(config.key, JSON.stringify(e))) });
    return pages.syncRequest(config, 'push', {}, { items });`);
  expect(pushed.ok).toBe(true);
  const pulled = await inPage<{ batches: { items: { iv: string; data: string }[] }[] }>(phone, `
    const config = pages.syncConfig();
    const reply = await pages.syncRequest(config, 'pull', { since: '0' });
    for (const b of reply.batches) for (const i of b.items) i.text = await pages.unlock(config.key, i.iv, i.data);
    return reply;`);
  const opened = pulled.batches.flatMap((b) => b.items.map((i) => (i as unknown as { text: string }).text)).join('\n');
  expect(opened).toContain(ANIMAL);
  const stored = relay.storedBytes();
  expect(stored).toContain(farm.farm);
  for (const words of [FARM_NAME, ANIMAL, NOTE, 'Buttercup', farm.key]) expect(stored).not.toContain(words);
  expect(recordsIn(pc.host.dataFolder).map((e) => e.kind).slice(0, 4)).toEqual(['terms.ok', 'farm.set', 'unit.add', 'health.check']);

  // With the relay stopped: the no-internet message after one retry, one trouble line, and no key anywhere in the log.
  await relay.stop();
  expect(await inPage(pc, 'return pages.makeInvite();')).toEqual({ error: "Can't reach the sync server - No internet?" });
  await expect.poll(() => diagnosticLog(pc), { timeout: 10_000 }).toMatch(/sync invite: fetch failed twice - TypeError .* \(online: (true|false)\)/);
  for (const d of devices) {
    const log = diagnosticLog(d);
    expect(log).not.toContain(farm.key);
    expect(log).not.toContain(kit.slice(8, 40));
  }
});

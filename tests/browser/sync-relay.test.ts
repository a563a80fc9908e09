// Sync set-up against the real relay on loopback over HTTPS: a farm started on one device, joined
// with its code on a second, got back with its recovery key on a third, each a browser profile of its
// own with the real command layer behind it; what the relay stores is sealed.
import { afterAll, beforeAll, expect, test } from 'vitest';
import { existsSync, readdirSync, readFileSync } from 'node:fs';
import { join } from 'node:path';
import { lineMaker, recordsIn } from './support/record-file';
import { inCopy, startSyncCopies, type SyncCopies, type SyncCopy } from '../support/sync-copies';

const FARM_NAME = 'Willowbrook Hollow';
const ANIMAL = 'Buttercup Moonbeam';
const NOTE = 'limping on the left hind leg since Tuesday';

type Device = SyncCopy;
let sync: SyncCopies;

const line = lineMaker('sy', '2026-06-01T08:00:00.000Z');
const FARM_LINES = [
  line('terms.ok', { v: 1, by: 'Ann' }),
  line('farm.set', { name: FARM_NAME, units: 'imperial' }),
  line('unit.add', { uid: 'g-butter', species: 'goat', sex: 'F', name: ANIMAL, tag: 'V1' }),
  line('health.check', { uid: 'g-butter', hid: 'h1', date: '2026-06-01', note: NOTE }),
];

function inPage<T>(device: Device, body: string, arg?: unknown): Promise<T> {
  return inCopy<T>(device, body, arg);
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
  sync = await startSyncCopies();
  await sync.open(FARM_LINES, { viewport: { width: 1100, height: 760 } });
  await sync.open([line('unit.add', { uid: 'g-own', species: 'goat', sex: 'F', name: 'Own goat' })], { viewport: { width: 1100, height: 760 } });
  await sync.open([], { viewport: { width: 1100, height: 760 } });
  // A relay and three copies: slow to start on a machine running another heavy job.
}, 240_000);

afterAll(async () => {
  await sync?.close();
});

test('a farm started on the PC is joined with its code on a second device and got back with its recovery key on a third', async () => {
  const [pc, phone, spare] = sync.copies as [Device, Device, Device];
  const relay = sync.relay;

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
  for (const d of sync.copies) {
    const log = diagnosticLog(d);
    expect(log).not.toContain(farm.key);
    expect(log).not.toContain(kit.slice(8, 40));
  }
});

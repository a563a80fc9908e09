import { afterEach, beforeEach, describe, expect, test, vi } from 'vitest';
import { dropMemoryStorage, useMemoryStorage } from './memory-storage';
import { registerService } from '../../../web/core/shell/service-registry';
import * as sync from '../../../web/sync';
import { CODE_DIDNT_UNLOCK } from '../../../web/sync/keys/farm-setup';
import { appState, deviceId } from '../../../web/core/store/records';

const RELAY = 'https://relay.example.org/api/barnlow-sync.php';

/** A relay in memory: farms by id with their tok, invites by digest; every request body kept. */
function fakeRelay() {
  const farms = new Map<string, string>();
  const invites = new Map<string, { iv: string; data: string }>();
  const bodies: string[] = [];
  let refuseCreate: string | null = null;
  const reply = (status: number, body: Record<string, unknown>) => new Response(JSON.stringify(body), { status });
  const fetch = vi.fn(async (address: string, init: RequestInit) => {
    const url = new URL(address);
    const body = init.body ? (JSON.parse(init.body as string) as Record<string, string>) : {};
    if (init.body) bodies.push(init.body as string);
    switch (url.searchParams.get('a')) {
      case 'create': {
        if (refuseCreate) return reply(403, { ok: false, error: refuseCreate });
        const farm = url.searchParams.get('farm')!;
        if (farms.has(farm) && farms.get(farm) !== body.tok) return reply(403, { ok: false, error: 'another key' });
        farms.set(farm, body.tok!);
        return reply(200, { ok: true });
      }
      case 'invite':
        invites.set(body.code!, { iv: body.iv!, data: body.data! });
        return reply(200, { ok: true });
      case 'join': {
        const invite = invites.get(url.searchParams.get('code')!);
        return invite ? reply(200, { ok: true, ...invite }) : reply(404, { ok: false, error: "That code didn't unlock - Check the letters" });
      }
      default:
        return reply(400, { ok: false, error: 'Unknown action' });
    }
  });
  return { farms, invites, bodies, fetch, refuse: (text: string | null) => void (refuseCreate = text) };
}

let relay: ReturnType<typeof fakeRelay>;
let listedAtFirstRun: unknown;
const syncNow = vi.fn(async () => undefined);
registerService('syncNow', syncNow);

beforeEach(() => {
  useMemoryStorage();
  relay = fakeRelay();
  vi.stubGlobal('fetch', relay.fetch);
  vi.stubGlobal('navigator', { userAgent: 'Mozilla/5.0 (X11; Linux x86_64)', onLine: true });
  syncNow.mockClear();
});

afterEach(() => {
  vi.unstubAllGlobals();
  dropMemoryStorage();
});

describe('starting a farm', () => {
  test('registers the farm with the digest of a new key, stores the config, then runs sync once', async () => {
    await sync.startFarm(RELAY);
    const config = sync.syncConfig()!;
    expect(config.url).toBe(RELAY);
    expect(config.farm).toMatch(/^[0-9a-f]{32}$/);
    expect(config.key).toHaveLength(44);
    expect(Buffer.from(config.key, 'base64')).toHaveLength(32);
    expect(config).toMatchObject({ name: 'My farm', lastSeq: 0, pushed: [] });
    expect(Date.parse(config.joined)).not.toBeNaN();
    expect(relay.farms.get(config.farm)).toBe(await sync.tokenDigest(config.key));
    expect(syncNow).toHaveBeenCalledTimes(1);
    expect(relay.bodies.join('')).not.toContain(config.key);
  });

  test('a refused create leaves sync off and reaches the caller', async () => {
    relay.refuse('Server full');
    await expect(sync.startFarm(RELAY)).rejects.toThrow('Server full');
    expect(sync.syncConfig()).toBeNull();
    expect(syncNow).not.toHaveBeenCalled();
  });
});

describe('invites', () => {
  test('without sync there is no code', async () => {
    await expect(sync.makeInvite()).rejects.toThrow("Sync isn't on for this device");
  });

  test('a code made on one device joins another to the same farm; the relay never sees the key', async () => {
    await sync.startFarm(RELAY);
    const first = sync.syncConfig()!;
    const code = await sync.makeInvite();
    expect(code).toMatch(/^[2-9A-HJ-NP-Z]{8}$/);
    expect(relay.bodies.join('')).not.toContain(first.key);
    localStorage.clear();
    const typed = ` ${sync.prettyCode(code).toLowerCase().replace('-', ' ')} `;
    expect(await sync.joinFarm(typed, false, 'https://unused.example.org/x.php')).toBe('My farm');
    expect(sync.syncConfig()).toMatchObject({ url: RELAY, farm: first.farm, key: first.key, name: 'My farm', lastSeq: 0 });
    expect(syncNow).toHaveBeenCalledTimes(2);
  });

  test('a wrong code gives the relay\'s refusal; an invite that does not open gives the unlock message', async () => {
    await sync.startFarm(RELAY);
    const code = await sync.makeInvite();
    const wrong = code.slice(0, 7) + (code[7] === 'Z' ? 'Y' : 'Z');
    await expect(sync.joinFarm(wrong, false, RELAY)).rejects.toThrow(CODE_DIDNT_UNLOCK);
    for (const invite of relay.invites.values()) invite.data = Buffer.from('not the invite').toString('base64');
    await expect(sync.joinFarm(code, false, RELAY)).rejects.toThrow(CODE_DIDNT_UNLOCK);
  });

  test('7 symbols fail before anything is sent', async () => {
    await expect(sync.joinFarm('H4XB-R6T', false, RELAY)).rejects.toThrow('The code is 8 letters / Numbers, like H4XB-R6TN');
    expect(relay.fetch).not.toHaveBeenCalled();
  });

  test('leaving this device\'s records out sets them aside; a refused create changes nothing', async () => {
    await sync.startFarm(RELAY);
    const code = await sync.makeInvite();
    const before = localStorage.getItem('wbq-sync');
    localStorage.setItem('barnlow-log', '{"id":"x"}\n');
    relay.refuse('No room');
    await expect(sync.joinFarm(code, true, RELAY)).rejects.toThrow('No room');
    expect(localStorage.getItem('wbq-sync')).toBe(before);
    expect(localStorage.getItem('barnlow-log')).toBe('{"id":"x"}\n');
    relay.refuse(null);
    syncNow.mockImplementationOnce(async () => void (listedAtFirstRun = appState.devices.get(deviceId())));
    await sync.joinFarm(code, true, RELAY);
    // The fresh log holds only this device's own entry, made before the first run.
    const lines = localStorage.getItem('barnlow-log')!.trim().split('\n').map((line) => JSON.parse(line) as { kind: string; data: { dev: string } });
    expect(lines).toEqual([expect.objectContaining({ kind: 'device.set', data: expect.objectContaining({ dev: deviceId(), kind: 'pc' }) })]);
    expect(listedAtFirstRun).toMatchObject({ kind: 'pc' });
    const keys = Array.from({ length: localStorage.length }, (_, i) => localStorage.key(i) ?? '');
    expect(keys.some((k) => k.startsWith('barnlow-log-set-aside-'))).toBe(true);
  });
});

describe('the recovery key', () => {
  test('null without sync; the same text every time; it brings the farm back', async () => {
    expect(await sync.recoveryKit()).toBeNull();
    await sync.startFarm(RELAY);
    const first = sync.syncConfig()!;
    const kit = (await sync.recoveryKit())!;
    expect(await sync.recoveryKit()).toBe(kit);
    sync.stopSync();
    await sync.restoreFromKit(kit.toLowerCase(), false, RELAY);
    expect(sync.syncConfig()).toMatchObject({ url: RELAY, farm: first.farm, key: first.key, name: '', lastSeq: 0 });
  });

  test('a refused key says so and leaves the config as it was', async () => {
    await sync.startFarm(RELAY);
    const kit = (await sync.recoveryKit())!;
    const before = localStorage.getItem('wbq-sync');
    relay.refuse('That farm is already on the sync server with another key');
    await expect(sync.restoreFromKit(kit, false, RELAY)).rejects.toThrow(
      "The server didn't accept that key: That farm is already on the sync server with another key",
    );
    expect(localStorage.getItem('wbq-sync')).toBe(before);
  });

  test('a stored id or key of the wrong size has no kit', async () => {
    await sync.startFarm(RELAY);
    sync.saveSyncConfig({ ...sync.syncConfig()!, farm: 'abcd' });
    expect(await sync.recoveryKit()).toBeNull();
  });
});

test('stopping removes the config and sets the status to off', async () => {
  await sync.startFarm(RELAY);
  sync.setSyncStatus({ state: 'ok', msg: 'fine', last: 5 });
  const seen = vi.fn();
  sync.onSync(seen);
  sync.stopSync();
  expect(localStorage.getItem('wbq-sync')).toBeNull();
  expect(sync.syncStatus()).toEqual({ state: 'off', msg: '', last: null, sent: 0, got: 0 });
  expect(seen).toHaveBeenCalledWith({ state: 'off', msg: '', last: null, sent: 0, got: 0 });
});

// The real program reaches a sync relay over HTTPS. It runs from a build made for a loopback relay
// (scripts/test.sh makes it):
//   cmake -S . -B build-loopback -DBARNLOW_SYNC_URL=https://127.0.0.1:47613/api/barnlow-sync.php \
//         -DBARNLOW_DIST="$PWD/build-loopback/dist" && cmake --build build-loopback --target barnlow
// The test's relay has a certificate made for this run; the program is handed that one certificate
// for the loopback host, and without it the relay can't be reached: certificate checks stay on.
import { afterAll, describe, expect, test } from 'vitest';
import { spawnSync } from 'node:child_process';
import { existsSync, mkdirSync, mkdtempSync, readdirSync, readFileSync, rmSync, writeFileSync } from 'node:fs';
import { tmpdir } from 'node:os';
import { join } from 'node:path';
import { WAIT_FOR_PAGE } from './support/desktop-program';
import { startRelay, type LoopbackRelay } from './support/relay';
import { startDriverSession } from './support/webdriver';
import { repoRoot } from '../../scripts/version.mjs';

const PROGRAM = process.env.BARNLOW_LOOPBACK_PROGRAM ?? join(repoRoot, 'build-loopback', 'src', 'shell', 'barnlow');
const RELAY_PORT = 47613;
const ready = existsSync(PROGRAM) && !!process.env.DISPLAY && spawnSync('which', ['WebKitWebDriver']).status === 0;

const START_FARM = `
  const pages = await import(document.querySelector('script[src]').src);
  try { await pages.startFarm(); return pages.syncConfig(); } catch (e) { return { error: e.message }; }
`;

(ready ? describe : describe.skip)('the desktop program and a sync relay over HTTPS', () => {
  let relay: LoopbackRelay | undefined;
  const homes: string[] = [];
  afterAll(async () => {
    await relay?.stop();
    relay?.remove();
    for (const home of homes) rmSync(home, { recursive: true, force: true });
  });

  async function startFarmIn(env: NodeJS.ProcessEnv): Promise<Record<string, unknown>> {
    const home = mkdtempSync(join(tmpdir(), 'barnlow-desktop-sync-'));
    homes.push(home);
    const session = await startDriverSession(PROGRAM, { ...env, XDG_DATA_HOME: home });
    try {
      expect((await session.run<{ failed: unknown }>(WAIT_FOR_PAGE)).failed).toBeNull();
      return await session.run<Record<string, unknown>>(START_FARM);
    } finally {
      await session.close();
    }
  }

  test('starts a farm on the relay whose certificate it was handed, and reaches no relay without it', async () => {
    relay = await startRelay({ port: RELAY_PORT });
    const { BARNLOW_LOOPBACK_RELAY_CERT: _ignored, ...plain } = process.env;
    const started = await startFarmIn({ ...plain, BARNLOW_LOOPBACK_RELAY_CERT: relay.certificate });
    expect(started).toMatchObject({ url: relay.url, name: 'My farm', lastSeq: 0 });
    expect(relay.storedBytes()).toContain(started.farm as string);
    expect(await startFarmIn(plain)).toEqual({ error: "Can't reach the sync server - No internet?" });
  });
});

const FARM = [
  { kind: 'terms.ok', data: { v: 1, by: 'Ann' } },
  { kind: 'farm.set', data: { name: 'Two Copies Farm', units: 'imperial' } },
  { kind: 'person.set', data: { pid: 'p-kid', name: 'Emma', role: 'youth' } },
  { kind: 'chore.set', data: { cid: 'c-feed', title: 'Feed the goats', pids: ['p-kid'], freq: 'daily', slot: 'am' } },
  { kind: 'unit.add', data: { uid: 'u-doe', species: 'goat', sex: 'F', name: 'Daisy' } },
  { kind: 'unit.add', data: { uid: 'u-buck', species: 'goat', sex: 'M', name: 'Oak' } },
];

function plantedFolder(device: string, events: readonly { kind: string; data: Record<string, unknown> }[]): string {
  const home = mkdtempSync(join(tmpdir(), 'barnlow-desktop-two-'));
  const folder = join(home, 'com.barnlow.farm');
  mkdirSync(folder, { recursive: true });
  writeFileSync(join(folder, 'device-id.txt'), device);
  const lines = events.map((e, i) =>
    JSON.stringify({ id: `${device}-${String(i).padStart(4, '0')}`, at: new Date(Date.parse('2026-06-01T08:00:00Z') + i * 60_000).toISOString(), dev: device, kind: e.kind, data: e.data }),
  );
  writeFileSync(join(folder, 'barnlow-log.jsonl'), lines.map((l) => l + '\n').join(''));
  return home;
}

const IN_PAGE = (body: string) => `
  const pages = await import(document.querySelector('script[src]').src);
  const arg = args[0];
  try { return await (async () => { ${body} })(); } catch (e) { return { error: e.message }; }
`;

function eventsIn(home: string): { id: string; at: string; dev: string; kind: string; data: Record<string, unknown> }[] {
  return readFileSync(join(home, 'com.barnlow.farm', 'barnlow-log.jsonl'), 'utf8').trim().split('\n').map((l) => JSON.parse(l));
}

(ready ? describe : describe.skip)('two copies of the desktop program and the relay', () => {
  let relay: LoopbackRelay | undefined;
  const homes: string[] = [];
  afterAll(async () => {
    await relay?.stop();
    relay?.remove();
    for (const home of homes) rmSync(home, { recursive: true, force: true });
  });

  test('each records on its own, also while the relay is down; after the runs both hold the same events and the same farm', async () => {
    relay = await startRelay({ port: RELAY_PORT });
    const env = { ...process.env, BARNLOW_LOOPBACK_RELAY_CERT: relay.certificate };
    const pcHome = plantedFolder('pc', FARM);
    const otherHome = plantedFolder('w2', [{ kind: 'terms.ok', data: { v: 1, by: 'Ann' } }]);
    homes.push(pcHome, otherHome);
    const pc = await startDriverSession(PROGRAM, { ...env, XDG_DATA_HOME: pcHome });
    const other = await startDriverSession(PROGRAM, { ...env, XDG_DATA_HOME: otherHome });
    try {
      for (const s of [pc, other]) expect((await s.run<{ failed: unknown }>(WAIT_FOR_PAGE)).failed).toBeNull();
      expect(await pc.run(IN_PAGE('await pages.startFarm(); return pages.syncStatus().state;'))).toBe('ok');
      const code = await pc.run<string>(IN_PAGE('return pages.makeInvite();'));
      expect(await other.run(IN_PAGE('return pages.joinFarm(arg, false);'), code)).toBe('Two Copies Farm');

      await relay.stop();
      const picture = await pc.run<string>(IN_PAGE(`
        const canvas = document.createElement('canvas'); canvas.width = 800; canvas.height = 600;
        const g = canvas.getContext('2d'); g.fillStyle = '#2a6'; g.fillRect(0, 0, 800, 600); g.fillStyle = '#fff'; g.fillRect(80, 80, 200, 150);
        const id = await pages.savePicture(canvas.toDataURL('image/jpeg', 0.9));
        await pages.appendEvents({ kind: 'unit.add', data: { uid: 'u-kid', species: 'goat', sex: 'F', name: 'Clover', photo: id } });
        return id;`));
      expect(picture).toMatch(/^p[A-Za-z0-9-]{8,}$/);
      expect(await pc.run(IN_PAGE(`
        await pages.appendEvents({ kind: 'chore.done', data: { cid: 'c-feed', date: '2026-06-02', by: 'p-kid', note: 'All fed' } });
        await pages.appendEvents({ kind: 'birth', data: { birthId: 'bi-1', species: 'goat', dam: 'u-doe', sire: 'u-buck', date: '2026-06-02', alive: 2, dead: 0, extra: {}, note: 'Twins' } });
        await pages.syncNow(); return pages.syncStatus().state;`))).toBe('error');
      expect(await other.run(IN_PAGE(`
        await pages.appendEvents({ kind: 'money.set', data: { mid: 'mo-1', date: '2026-06-02', kind: 'expense', category: 'feed', amount: 40, split: [{ amount: 25, category: 'feed' }, { amount: 15, category: 'vet' }] } });
        await pages.appendEvents({ kind: 'eggs', data: { date: '2026-06-02', count: 11 } });
        await pages.syncNow(); return pages.syncStatus().state;`))).toBe('error');
      relay = await startRelay({ port: RELAY_PORT, again: relay });

      for (let round = 0; round < 2; round++) {
        for (const s of [pc, other]) expect(await s.run(IN_PAGE('await pages.syncNow(); return pages.syncStatus().state;'))).toBe('ok');
      }
      const a = eventsIn(pcHome);
      const b = eventsIn(otherHome);
      const ids = (list: { id: string }[]) => list.map((e) => e.id).sort();
      expect(ids(a)).toEqual(ids(b));
      expect(new Set(ids(a)).size).toBe(a.length);
      for (const kind of ['chore.done', 'birth', 'money.set', 'eggs']) expect(a.some((e) => e.kind === kind)).toBe(true);
      const farmOf = (s: typeof pc) => s.run<string>(IN_PAGE(`
        const st = pages.appState; const out = {};
        for (const [k, v] of Object.entries(st)) if (k !== 'log') out[k] = v instanceof Map ? [...v.entries()].sort() : v instanceof Set ? [...v].sort() : v;
        return JSON.stringify(out);`));
      expect(await farmOf(pc)).toBe(await farmOf(other));
      // Both are PCs, which keep every picture in full, each with its preview.
      for (const home of [pcHome, otherHome]) {
        const photos = readdirSync(join(home, 'com.barnlow.farm', 'photos'));
        expect(photos).toEqual(expect.arrayContaining([`${picture}.jpg`, `${picture}-t.jpg`]));
      }

      // A third copy gets the whole farm back from the recovery key alone.
      const kit = await pc.run<string>(IN_PAGE('return pages.recoveryKit();'));
      const spareHome = plantedFolder('w3', [{ kind: 'terms.ok', data: { v: 1, by: 'Ann' } }]);
      homes.push(spareHome);
      const spare = await startDriverSession(PROGRAM, { ...env, XDG_DATA_HOME: spareHome });
      try {
        expect((await spare.run<{ failed: unknown }>(WAIT_FOR_PAGE)).failed).toBeNull();
        expect(await spare.run(IN_PAGE('await pages.restoreFromKit(arg, true); return pages.syncStatus().state;'), kit)).toBe('ok');
      } finally {
        await spare.close();
      }
      const back = new Set(eventsIn(spareHome).map((e) => e.id));
      for (const e of a) expect(back.has(e.id)).toBe(true);
      expect(readdirSync(join(spareHome, 'com.barnlow.farm', 'photos'))).toContain(`${picture}.jpg`);
    } finally {
      await pc.close();
      await other.close();
    }
  });
});

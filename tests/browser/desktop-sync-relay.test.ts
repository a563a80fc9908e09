// The real program reaches a sync relay over HTTPS. It runs from a build made for a loopback relay:
//   cmake -S . -B build-loopback -DBARNLOW_SYNC_URL=https://127.0.0.1:47613/api/barnlow-sync.php \
//         -DBARNLOW_DIST="$PWD/build-loopback/dist" && cmake --build build-loopback --target barnlow
// The test's relay has a certificate made for this run; the program is handed that one certificate
// for the loopback host, and without it the relay can't be reached: certificate checks stay on.
import { afterAll, describe, expect, test } from 'vitest';
import { spawnSync } from 'node:child_process';
import { existsSync, mkdtempSync, rmSync } from 'node:fs';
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

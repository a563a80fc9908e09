import { expect, test } from 'vitest';
import { spawn } from 'node:child_process';
import { readdirSync, readFileSync, writeFileSync } from 'node:fs';
import { join } from 'node:path';
import { desktopDescribe, PROGRAM, useDesktopProgram, WAIT_FOR_PAGE } from './support/desktop-program';
import { webProcesses } from './support/processes';
import { freePort, startTargetDriver, type TargetDriver } from './support/webdriver';

// The real program when its page's web process dies: the page comes back and says so, the
// diagnostic log says why, and a page that keeps dying ends on the failure page.

/** Kills the one web process of the program's page and waits until a new one has taken its place. */
async function killPage(program: number): Promise<void> {
  const [pid, ...others] = webProcesses(program);
  expect(pid, 'the page has a web process').toBeDefined();
  expect(others).toEqual([]);
  process.kill(pid!, 'SIGKILL');
  for (let i = 0; i < 200; i++) {
    const now = webProcesses(program);
    if (now.length === 1 && now[0] !== pid) return;
    await new Promise((r) => setTimeout(r, 100));
  }
  throw new Error('no new web process');
}

interface Shown {
  farm: string | null;
  failed: string | null;
  notice: string | null;
  address: string;
}

/** What the page shows once it is drawn again, in a new session (the dead page's session is gone). */
async function shownAfter(driver: TargetDriver): Promise<Shown> {
  let last: unknown;
  for (let i = 0; i < 100; i++) {
    try {
      const session = await driver.session();
      const page = await session.run<{ farm: string | null; failed: string | null }>(WAIT_FOR_PAGE);
      const rest = await session.run<{ notice: string | null; address: string }>(
        `for (let i = 0; i < 100 && !document.querySelector('.toast') && document.documentElement.dataset.ready !== '1'; i++) await new Promise((r) => setTimeout(r, 50));
         return { notice: document.querySelector('.toast')?.textContent ?? null, address: location.href };`,
      );
      return { farm: page.farm, failed: page.failed, ...rest };
    } catch (e) {
      last = e;
      await new Promise((r) => setTimeout(r, 200));
    }
  }
  throw last;
}


desktopDescribe('the page after its web process dies', true, () => {
  const program = useDesktopProgram();

  /** The diagnostic log once it holds `line` (its lines are written by a thread of their own), or as it stands. */
  const logWith = async (line: string): Promise<string> => {
    let text = '';
    for (let i = 0; i < 50 && !text.includes(line); i++) {
      const logs = join(program.dataFolder, 'logs');
      text = readdirSync(logs).map((name) => readFileSync(join(logs, name), 'utf8')).join('');
      if (!text.includes(line)) await new Promise((r) => setTimeout(r, 100));
    }
    return text;
  };

  test('killed, the page comes back with its notice and a diagnostic line; the third death in a minute shows the failure page', async () => {
    const agreed = JSON.stringify({ id: 't0', at: '2026-01-01T00:00:00.000Z', dev: 'd1', kind: 'terms.ok', data: { v: 1, by: 'Ann' } });
    const farm = JSON.stringify({ id: 'e1', at: '2026-01-02T00:00:00.000Z', dev: 'd1', kind: 'farm.set', data: { name: 'Brook Farm' } });
    program.plantRecords([agreed, farm]);
    // The program runs on its own, its inspector server open to a driver that may start new sessions.
    const target = `127.0.0.1:${await freePort()}`;
    const running = spawn(PROGRAM, ['--automation'], { env: { ...program.env, WEBKIT_INSPECTOR_SERVER: target }, stdio: 'ignore' });
    const driver = await startTargetDriver(target);
    try {
      const first = await driver.session();
      expect(await first.run(WAIT_FOR_PAGE)).toMatchObject({ farm: 'Brook Farm', failed: null });
      await restartsThenStops(running.pid!, driver);
    } finally {
      driver.close();
      running.kill();
    }
  });

  async function restartsThenStops(pid: number, driver: TargetDriver): Promise<void> {
    for (const n of [1, 2]) {
      await killPage(pid);
      expect(await shownAfter(driver)).toEqual({
        farm: 'Brook Farm',
        failed: null,
        notice: 'Barnlow had to restart its page. Nothing was lost.',
        address: 'barnlow://app/index.html',
      });
      if (n === 1) writeFileSync(join(process.env.BARNLOW_SCREENSHOTS ?? program.dataHome, 'page-restarted.png'), await (await driver.session()).screenshot());
      const line = `The page's web process crashed (${n} time${n === 1 ? '' : 's'} in the last minute); loading the page again`;
      expect(await logWith(line)).toContain(line);
    }

    await killPage(pid);
    const third = await shownAfter(driver);
    expect(third.farm).toBeNull();
    expect(third.failed).toContain("Barnlow couldn't open its records");
    expect(third.failed).toContain('Its page stopped working three times within a minute.');
    const gaveUp = "The page's web process crashed (3 times in the last minute); showing the failure page instead of loading it again";
    expect(await logWith(gaveUp)).toContain(gaveUp);
    const session = await driver.session();
    writeFileSync(join(process.env.BARNLOW_SCREENSHOTS ?? program.dataHome, 'page-stopped.png'), await session.screenshot());
  }
});

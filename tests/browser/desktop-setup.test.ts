import { afterAll, beforeAll, describe, expect, test } from 'vitest';
import { spawn } from 'node:child_process';
import { existsSync, mkdirSync, mkdtempSync, readdirSync, readFileSync, rmSync, writeFileSync } from 'node:fs';
import { tmpdir } from 'node:os';
import { join } from 'node:path';
import { desktopDescribe, PROGRAM } from './support/desktop-program';
import { appVersion, repoRoot } from '../../scripts/version.mjs';

// The setup step as the real program runs it, twice on one day.

async function waitFor(check: () => boolean, ms: number): Promise<boolean> {
  const end = Date.now() + ms;
  while (Date.now() < end) {
    if (check()) return true;
    await new Promise((r) => setTimeout(r, 100));
  }
  return check();
}

desktopDescribe('setup step in the desktop program', false, () => {
  let dataHome: string;
  let folder: string;
  const banner = `=== barnlow ${appVersion()} started`;

  beforeAll(() => {
    dataHome = mkdtempSync(join(tmpdir(), 'barnlow-setup-'));
    folder = join(dataHome, 'com.barnlow.farm');
    mkdirSync(folder, { recursive: true });
    writeFileSync(join(folder, 'barnlow-log.jsonl'), '{"id":"a","at":"2026-01-01T00:00:00.000Z","dev":"d","kind":"note","data":{}}\n');
  });

  afterAll(() => rmSync(dataHome, { recursive: true, force: true }));

  function bannersInTodaysLog(): number {
    const today = new Date().toISOString().slice(0, 10);
    const file = join(folder, 'logs', `log-${today}.txt`);
    if (!existsSync(file)) return 0;
    return readFileSync(file, 'utf8').split('\n').filter((l) => l.endsWith(banner)).length;
  }

  async function startAndStop(expectedBanners: number): Promise<void> {
    const child = spawn(PROGRAM, [], { env: { ...process.env, XDG_DATA_HOME: dataHome }, stdio: 'ignore' });
    // The daily copy is made beside the opening window, before the first write of the record file.
    const copy = join(folder, 'backups', `log-${new Date().toISOString().slice(0, 10)}.jsonl`);
    const started = await waitFor(() => bannersInTodaysLog() >= expectedBanners && existsSync(copy), 15_000);
    child.kill('SIGTERM');
    await new Promise((r) => child.once('exit', r));
    expect(started).toBe(true);
  }

  test('two starts on one day make one daily copy and two banners', async () => {
    await startAndStop(1);
    await startAndStop(2);
    const today = new Date().toISOString().slice(0, 10);
    const backups = readdirSync(join(folder, 'backups')).sort();
    expect(backups.filter((n) => n.startsWith('log-'))).toEqual([`log-${today}.jsonl`]);
    // A first start has no earlier version to copy for.
    expect(backups.some((n) => n.startsWith('before-v'))).toBe(false);
    expect(readFileSync(join(folder, 'last-version.txt'), 'utf8').trim()).toBe(appVersion());
    expect(readFileSync(join(folder, 'backups', `log-${today}.jsonl`), 'utf8')).toBe(
      readFileSync(join(folder, 'barnlow-log.jsonl'), 'utf8'),
    );
    expect(bannersInTodaysLog()).toBe(2);
  });
});

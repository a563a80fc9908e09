// Every test run gets a home and XDG folders of its own, made before any test starts, so no test,
// program or command it starts can reach the data folder of the person running the tests.
import { mkdirSync, mkdtempSync, rmSync } from 'node:fs';
import { tmpdir } from 'node:os';
import { join } from 'node:path';

/** Points HOME and the XDG folders at a fresh temporary folder, removed when the process ends. */
export function usePrivateHome() {
  const home = mkdtempSync(join(tmpdir(), 'barnlow-test-home-'));
  const folders = {
    HOME: home,
    XDG_DATA_HOME: join(home, '.local', 'share'),
    XDG_CONFIG_HOME: join(home, '.config'),
    XDG_CACHE_HOME: join(home, '.cache'),
    XDG_STATE_HOME: join(home, '.local', 'state'),
    XDG_RUNTIME_DIR: join(home, 'runtime'),
    XDG_DOCUMENTS_DIR: join(home, 'Documents'),
  };
  for (const [name, folder] of Object.entries(folders)) {
    mkdirSync(folder, { recursive: true, mode: 0o700 });
    process.env[name] = folder;
  }
  process.once('exit', () => {
    try {
      // A program that is still closing (a web view's shader cache) can write while this runs.
      rmSync(home, { recursive: true, force: true, maxRetries: 5, retryDelay: 100 });
    } catch {
      // a leftover temporary folder never fails the run
    }
  });
  return home;
}

import { spawn, type ChildProcess } from 'node:child_process';
import { mkdirSync, mkdtempSync, rmSync } from 'node:fs';
import { tmpdir } from 'node:os';
import { join } from 'node:path';
import { createInterface } from 'node:readline';
import { repoRoot } from '../../../scripts/version.mjs';

/** The real command layer behind a loopback HTTP endpoint, on a temporary data folder. */
export interface HostAdapter {
  url: string;
  dataHome: string;
  /** The data folder the commands use. */
  dataFolder: string;
  /**
   * Removes the data folder with everything in it, trying again for a while: a job of the page
   * still open from the test before may write a file into it while it is being removed.
   */
  emptyDataFolder: () => void;
  /** The temporary home's Documents folder, where exports land. */
  documents: string;
  invoke: (name: string, args?: Record<string, unknown>) => Promise<unknown>;
  close: () => Promise<void>;
}

const BINARY = join(repoRoot, 'build', 'tests', 'adapter', 'barnlow_test_host');

export async function startHostAdapter(): Promise<HostAdapter> {
  const dataHome = mkdtempSync(join(tmpdir(), 'barnlow-host-'));
  // A home of its own, so exports never reach the real Documents folder.
  const home = join(dataHome, 'home');
  const documents = join(home, 'Documents');
  mkdirSync(documents, { recursive: true });
  const env = { ...process.env, HOME: home, XDG_CONFIG_HOME: join(home, '.config') };
  const child: ChildProcess = spawn(BINARY, [dataHome], { env, stdio: ['ignore', 'pipe', 'inherit'] });
  const port = await new Promise<number>((resolve, reject) => {
    const lines = createInterface({ input: child.stdout! });
    lines.once('line', (line) => {
      const m = /^listening (\d+)$/.exec(line);
      if (m) resolve(Number(m[1]));
      else reject(new Error(`test host said: ${line}`));
    });
    child.once('exit', (code) => reject(new Error(`test host exited with ${code}`)));
  });
  const url = `http://127.0.0.1:${port}`;
  const dataFolder = join(dataHome, 'com.barnlow.farm');
  return {
    url,
    dataHome,
    dataFolder,
    emptyDataFolder: () => rmSync(dataFolder, { recursive: true, force: true, maxRetries: 10 }),
    documents,
    invoke: async (name, args = {}) => {
      const res = await fetch(`${url}/invoke`, { method: 'POST', body: JSON.stringify({ name, args }) });
      const out = (await res.json()) as { ok: boolean; value?: unknown; error?: string };
      if (!out.ok) throw out.error;
      return out.value ?? null;
    },
    close: async () => {
      child.kill();
      await new Promise((resolve) => child.once('exit', resolve));
      rmSync(dataHome, { recursive: true, force: true });
    },
  };
}

/**
 * Installs `hostBridge` in a page before its scripts run; calls go to the
 * static server's /__host/invoke, which forwards them to the adapter.
 */
export const HOST_BRIDGE_SHIM = `
  window.hostBridge = {
    invoke(name, args) {
      return fetch('/__host/invoke', { method: 'POST', body: JSON.stringify({ name, args: args ?? {} }) })
        .then((r) => r.json())
        .then((o) => (o.ok ? (o.value ?? null) : Promise.reject(o.error)));
    },
  };
`;

import { spawn, type ChildProcess } from 'node:child_process';
import { createServer } from 'node:net';

/** A W3C WebDriver session on the desktop program, driven through WebKitWebDriver. */
export interface DriverSession {
  /** Runs an async script in the current frame; the value it resolves with comes back. */
  run: <T>(body: string, ...args: unknown[]) => Promise<T>;
  /** Selects a child frame by index, or the top frame with null. */
  frame: (index: number | null) => Promise<void>;
  url: () => Promise<string>;
  /** The window's picture as PNG bytes. */
  screenshot: () => Promise<Buffer>;
  /** Sets the window's outer size in CSS pixels. */
  resize: (width: number, height: number) => Promise<void>;
  close: () => Promise<void>;
  /** The process id of WebKitWebDriver, whose child the program is. */
  driverPid: number | undefined;
}

async function freePort(): Promise<number> {
  return new Promise((resolve, reject) => {
    const server = createServer();
    server.once('error', reject);
    server.listen(0, '127.0.0.1', () => {
      const { port } = server.address() as { port: number };
      server.close(() => resolve(port));
    });
  });
}

async function waitForDriver(base: string): Promise<void> {
  for (let i = 0; i < 100; i++) {
    try {
      const res = await fetch(`${base}/status`);
      if (res.ok) return;
    } catch {
      // not listening yet
    }
    await new Promise((r) => setTimeout(r, 100));
  }
  throw new Error('WebKitWebDriver did not start');
}

/** Starts WebKitWebDriver and the program (with `--automation` and any extra switches) under `env`. */
export async function startDriverSession(binary: string, env: NodeJS.ProcessEnv, extraArgs: readonly string[] = []): Promise<DriverSession> {
  const port = await freePort();
  const driver: ChildProcess = spawn('WebKitWebDriver', [`--port=${port}`], { env, stdio: 'ignore' });
  const base = `http://127.0.0.1:${port}`;
  const call = async (method: string, path: string, body?: unknown): Promise<unknown> => {
    const res = await fetch(base + path, {
      method,
      headers: { 'content-type': 'application/json' },
      body: body === undefined ? undefined : JSON.stringify(body),
    });
    const out = (await res.json()) as { value: unknown };
    if (!res.ok) throw new Error(`${method} ${path}: ${JSON.stringify(out.value)}`);
    return out.value;
  };
  try {
    await waitForDriver(base);
    const created = (await call('POST', '/session', {
      capabilities: { alwaysMatch: { 'webkitgtk:browserOptions': { binary, args: ['--automation', ...extraArgs] } } },
    })) as { sessionId: string };
    const session = `/session/${created.sessionId}`;
    return {
      run: async <T>(body: string, ...args: unknown[]) => {
        const script = `const done = arguments[arguments.length - 1];
          (async (...args) => { ${body} })(...Array.prototype.slice.call(arguments, 0, -1))
            .then((v) => done({ v }), (e) => done({ e: String(e && e.message ? e.message : e) }));`;
        const out = (await call('POST', `${session}/execute/async`, { script, args })) as { v?: T; e?: string };
        if (out.e !== undefined) throw new Error(out.e);
        return out.v as T;
      },
      frame: async (index) => {
        await call('POST', `${session}/frame`, { id: index });
      },
      url: async () => (await call('GET', `${session}/url`)) as string,
      screenshot: async () => Buffer.from((await call('GET', `${session}/screenshot`)) as string, 'base64'),
      resize: async (width, height) => {
        await call('POST', `${session}/window/rect`, { width, height });
      },
      close: async () => {
        try {
          await call('DELETE', session);
        } finally {
          driver.kill();
        }
      },
      driverPid: driver.pid,
    };
  } catch (e) {
    driver.kill();
    throw e;
  }
}

import { spawn, type ChildProcess } from 'node:child_process';
import { createServer } from 'node:net';
import { descendantsOf, hasEnded } from './processes';
import { openProgramOutput, whatTheProgramSaid, type ProgramOutput } from './program-output';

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

export async function freePort(): Promise<number> {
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

/**
 * A test's script may wait on the page for as long as the test itself allows (the driver's own 30 s
 * ran out while a busy machine was still starting the program); a script that hangs still fails the test.
 */
const SCRIPT_TIMEOUTS = { script: 240_000 };

type DriverCall = (method: string, path: string, body?: unknown) => Promise<unknown>;

function driverCalls(base: string): DriverCall {
  return async (method, path, body) => {
    const res = await fetch(base + path, {
      method,
      headers: { 'content-type': 'application/json' },
      body: body === undefined ? undefined : JSON.stringify(body),
    });
    const out = (await res.json()) as { value: unknown };
    if (!res.ok) throw new Error(`${method} ${path}: ${JSON.stringify(out.value)}`);
    return out.value;
  };
}

/**
 * The session `id` of the driver behind `call`; closing it deletes the session, then runs `after` with
 * the processes the driver had started.
 */
function sessionOf(
  call: DriverCall,
  id: string,
  after: (program: readonly number[]) => Promise<void> | void,
  driverPid: number | undefined,
  output?: ProgramOutput,
): DriverSession {
  const session = `/session/${id}`;
  return {
    run: async <T>(body: string, ...args: unknown[]) => {
      const script = `const done = arguments[arguments.length - 1];
        (async (...args) => { ${body} })(...Array.prototype.slice.call(arguments, 0, -1))
          .then((v) => done({ v }), (e) => done({ e: String(e && e.message ? e.message : e) }));`;
      let out: { v?: T; e?: string };
      try {
        out = (await call('POST', `${session}/execute/async`, { script, args })) as typeof out;
      } catch (e) {
        // The driver lost the page (a crash, a hang, a reload): say what the program said meanwhile.
        if (output && e instanceof Error) e.message += whatTheProgramSaid(output);
        throw e;
      }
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
      const program = driverPid === undefined ? [] : descendantsOf(driverPid);
      try {
        await call('DELETE', session);
      } finally {
        await after(program);
      }
    },
    driverPid,
  };
}

const pause = (ms: number) => new Promise((r) => setTimeout(r, ms));

/**
 * Ends the driver once the program it started has closed: a program still closing can write to its
 * data folder, and a test that removes the folder then finds it not empty.
 */
async function endDriverAfterProgram(driver: ChildProcess, program: readonly number[]): Promise<void> {
  for (let i = 0; i < 200 && !program.every(hasEnded); i++) await pause(50);
  driver.kill();
  for (const pid of program.filter((p) => !hasEnded(p))) {
    try {
      process.kill(pid, 'SIGKILL');
    } catch {
      // ended meanwhile
    }
  }
  for (let i = 0; i < 100 && !program.every(hasEnded); i++) await pause(50);
}

/** Starts WebKitWebDriver and the program (with `--automation` and any extra switches) under `env`. */
export async function startDriverSession(binary: string, env: NodeJS.ProcessEnv, extraArgs: readonly string[] = []): Promise<DriverSession> {
  const port = await freePort();
  const output = openProgramOutput(env.XDG_DATA_HOME);
  const driver: ChildProcess = spawn('WebKitWebDriver', [`--port=${port}`], { env, stdio: ['ignore', output.fd, output.fd] });
  const base = `http://127.0.0.1:${port}`;
  const call = driverCalls(base);
  try {
    await waitForDriver(base);
    const created = (await call('POST', '/session', {
      capabilities: { alwaysMatch: { 'webkitgtk:browserOptions': { binary, args: ['--automation', ...extraArgs] }, timeouts: SCRIPT_TIMEOUTS } },
    })) as { sessionId: string };
    const end = async (program: readonly number[]) => {
      await endDriverAfterProgram(driver, program);
      output.remove();
    };
    return sessionOf(call, created.sessionId, end, driver.pid, output);
  } catch (e) {
    driver.kill();
    output.remove();
    throw e;
  }
}

/**
 * WebKitWebDriver on a program already running with `--automation` and its inspector server at
 * `target` ("127.0.0.1:<port>"). A new session replaces the last one: after the page's web process
 * died, its session is gone, and the test goes on in a new one on the same window.
 */
export interface TargetDriver {
  session: () => Promise<DriverSession>;
  close: () => void;
}

export async function startTargetDriver(target: string): Promise<TargetDriver> {
  const port = await freePort();
  const driver: ChildProcess = spawn('WebKitWebDriver', [`--port=${port}`, `--target=${target}`, '--replace-on-new-session'], { stdio: 'ignore' });
  const base = `http://127.0.0.1:${port}`;
  const call = driverCalls(base);
  try {
    await waitForDriver(base);
  } catch (e) {
    driver.kill();
    throw e;
  }
  return {
    session: async () => {
      let last: unknown;
      for (let i = 0; i < 100; i++) {
        try {
          const created = (await call('POST', '/session', { capabilities: { alwaysMatch: { 'webkitgtk:browserOptions': {}, timeouts: SCRIPT_TIMEOUTS } } })) as { sessionId: string };
          return sessionOf(call, created.sessionId, () => {}, driver.pid);
        } catch (e) {
          last = e; // the program's inspector server is not listening yet
          await new Promise((r) => setTimeout(r, 100));
        }
      }
      throw last;
    },
    close: () => driver.kill(),
  };
}

import { afterAll, beforeAll, describe, expect, test } from 'vitest';
import { execFileSync, spawn } from 'node:child_process';
import { mkdtempSync, readFileSync, rmSync } from 'node:fs';
import { tmpdir } from 'node:os';
import { join } from 'node:path';
import { startDriverSession, type DriverSession } from './support/webdriver';
import { desktopDescribe, PROGRAM } from './support/desktop-program';
import { appVersion, repoRoot } from '../../scripts/version.mjs';

// The real program, driven through WebKit's WebDriver under the test run's display.

type Settled = { ok: unknown } | { err: unknown };
const SETTLE = 'const settle = (p) => p.then((v) => ({ ok: v }), (e) => ({ err: e }));';

desktopDescribe('desktop shell', true, () => {
  let dataHome: string;
  let session: DriverSession;

  beforeAll(async () => {
    dataHome = mkdtempSync(join(tmpdir(), 'barnlow-shell-'));
    session = await startDriverSession(PROGRAM, { ...process.env, XDG_DATA_HOME: dataHome });
    // A new farm's start-up waits at the terms gate; the page is drawn under it.
    await session.run(`while (document.documentElement.dataset.ready !== '1' && !document.querySelector('.termsgate')) await new Promise((r) => setTimeout(r, 50));`);
  });

  afterAll(async () => {
    await session?.close();
    rmSync(dataHome, { recursive: true, force: true });
  });

  test('opens the embedded start page on its own scheme with the policy in force', async () => {
    expect(await session.url()).toBe('barnlow://app/index.html');
    const page = await session.run<Record<string, unknown>>(`
      const inline = document.createElement('script');
      inline.textContent = 'window.__inlineRan = true;';
      document.body.append(inline);
      const main = document.querySelector('script[src]').src;
      const worker = await new Promise((resolve) => {
        const w = new Worker(main, { type: 'module' });
        w.onerror = (e) => { e.preventDefault(); resolve(e.message); };
      });
      return {
        title: document.title,
        drawn: document.getElementById('app').childElementCount > 0,
        inlineRan: window.__inlineRan === true,
        imported: Object.keys(await import(main)).length >= 0,
        worker,
        subtle: (await crypto.subtle.digest('SHA-256', new Uint8Array([1]))).byteLength,
        notification: Notification.permission,
      };
    `);
    expect(page).toEqual({
      title: 'Barnlow Farm Manager',
      drawn: true,
      inlineRan: false,
      imported: true,
      // The page bundle ran inside a module worker, where it finds no DOM.
      worker: expect.stringMatching(/document|window/),
      subtle: 32,
      notification: 'granted',
    });
  });

  test('built-in commands answer under the permission set', async () => {
    const answers = await session.run<Record<string, Settled>>(`${SETTLE}
      const call = (name, args) => settle(window.hostBridge.invoke(name, args));
      return {
        title: await call('plugin:window|title'),
        setTitle: await call('plugin:window|set_title', { value: 'Other' }),
        exit: await call('plugin:app|exit'),
        print: await call('plugin:webview|print'),
        version: await call('plugin:app|version'),
        name: await call('plugin:app|name'),
        granted: await call('plugin:notification|request_permission'),
        notify: await call('plugin:notification|notify', { options: { id: 7, title: 'Hi', body: '<b>plain</b>' } }),
        active: await call('plugin:notification|get_active'),
        cancel: await call('plugin:notification|cancel', { notifications: [7] }),
        menu: await call('plugin:menu|new'),
        unknown: await call('Load_log'),
        badArgs: await call('open_tel', { number: 5 }),
      };
    `);
    expect(answers).toEqual({
      title: { ok: 'Barnlow Farm Manager' },
      setTitle: { err: 'Command plugin:window|set_title not allowed by ACL' },
      exit: { err: 'Command plugin:app|exit not allowed by ACL' },
      print: { err: 'Command plugin:webview|print not allowed by ACL' },
      version: { ok: appVersion() },
      name: { ok: 'Barnlow' },
      granted: { ok: 'granted' },
      notify: { ok: null },
      active: { ok: [{ id: '7', title: 'Hi', body: '<b>plain</b>' }] },
      cancel: { ok: null },
      menu: { err: 'Command plugin:menu|new not found' },
      unknown: { err: 'Command Load_log not found' },
      badArgs: { err: 'invalid args `number` for command `open_tel`: invalid type: integer `5`, expected a string' },
    });
  });

  test("a frame's calls are refused and the top frame can't be taken elsewhere", async () => {
    await session.run(`
      const frame = document.createElement('iframe');
      frame.src = '/index.html';
      document.body.append(frame);
      await new Promise((r) => frame.addEventListener('load', r, { once: true }));
      window.open('/index.html');
      location.href = 'https://example.invalid/';
      await new Promise((r) => setTimeout(r, 300));
    `);
    await session.frame(0);
    const inFrame = await session.run<Record<string, unknown>>(`${SETTLE}
      return {
        bridge: typeof window.hostBridge,
        forged: await settle(window.webkit.messageHandlers.barnlow.postMessage(
          JSON.stringify({ t: '0'.repeat(32), n: 'device_id', a: {} }))
          .then((reply) => { const r = JSON.parse(reply); if (!r.ok) throw r.error; return r.value; })),
      };
    `);
    await session.frame(null);
    expect(inFrame).toEqual({ bridge: 'undefined', forged: { err: "call refused: not from the main window's page" } });
    expect(await session.url()).toBe('barnlow://app/index.html');
  });

  test('record lines go through the bridge to the record file', async () => {
    const answers = await session.run<Record<string, Settled>>(`${SETTLE}
      const id = await window.hostBridge.invoke('device_id').catch((e) => e);
      const line = JSON.stringify({ id: 'e1', at: '2026-01-01T00:00:00Z', dev: String(id), kind: 'unit.add', data: {} });
      return {
        id: { ok: id },
        append: await settle(window.hostBridge.invoke('append_events', { lines: [line] })),
        bad: await settle(window.hostBridge.invoke('append_events', { lines: ['{not json'] })),
      };
    `);
    const id = (answers.id as { ok: string }).ok;
    const file = readFileSync(join(dataHome, 'com.barnlow.farm', 'barnlow-log.jsonl'), 'utf8');
    expect(answers.append).toEqual({ ok: null });
    expect(answers.bad).toEqual({ err: 'bad record' });
    expect(file.trim().split('\n')).toHaveLength(1);
    expect(JSON.parse(file.trim()).dev).toBe(id);
  });
});

interface Ended {
  status: number | null;
  signal: NodeJS.Signals | null;
  stderr: string;
  /** What it printed, how long it ran and, when it ran long, where its threads stood. */
  account: string;
}

/** Runs the program to its end, killing it after `limitMs`; past `stacksAfterMs` its threads' stacks are noted. */
function runToEnd(program: string, env: NodeJS.ProcessEnv, limitMs = 120_000, stacksAfterMs = 30_000): Promise<Ended> {
  return new Promise((resolve) => {
    const started = Date.now();
    const child = spawn(program, [], { env, stdio: ['ignore', 'ignore', 'pipe'] });
    let stderr = '';
    let stacks = '';
    child.stderr.on('data', (chunk: Buffer) => (stderr += chunk.toString()));
    const look = setTimeout(() => {
      try {
        stacks = execFileSync('gdb', ['-batch', '-p', String(child.pid), '-ex', 'thread apply all bt'], { timeout: 60_000, encoding: 'utf8' });
      } catch (error) {
        stacks = `(no stacks: ${String(error)})`;
      }
    }, stacksAfterMs);
    const kill = setTimeout(() => child.kill('SIGTERM'), limitMs);
    child.on('close', (status, signal) => {
      clearTimeout(look);
      clearTimeout(kill);
      const ms = Date.now() - started;
      resolve({ status, signal, stderr, account: `ran ${ms} ms; said: ${stderr}${stacks ? `\nits threads:\n${stacks}` : ''}` });
    });
  });
}

desktopDescribe('desktop shell across launches', true, () => {
  let dataHome: string;
  beforeAll(() => {
    dataHome = mkdtempSync(join(tmpdir(), 'barnlow-shell-'));
  });
  afterAll(() => rmSync(dataHome, { recursive: true, force: true }));

  test('a second launch hands over to the running copy, and page storage survives a restart', async () => {
    const env = { ...process.env, XDG_DATA_HOME: dataHome };
    const first = await startDriverSession(PROGRAM, env);
    try {
      await first.run(`
        localStorage.setItem('kept', 'yes');
        await new Promise((resolve, reject) => {
          const open = indexedDB.open('barnlow-test', 1);
          open.onupgradeneeded = () => open.result.createObjectStore('s');
          open.onerror = () => reject(open.error);
          open.onsuccess = () => {
            const tx = open.result.transaction('s', 'readwrite');
            tx.objectStore('s').put('yes', 'kept');
            tx.oncomplete = () => { open.result.close(); resolve(); };
          };
        });
      `);
      const second = await runToEnd(PROGRAM, env);
      // What the second copy said, how long it ran and where its threads stood go in the failure's message.
      expect({ status: second.status, signal: second.signal }, second.account).toEqual({ status: 0, signal: null });
      expect(second.stderr).toContain('already running for this data folder');
    } finally {
      await first.close();
    }
    const again = await startDriverSession(PROGRAM, env);
    try {
      const kept = await again.run(`
        const fromDb = await new Promise((resolve) => {
          const open = indexedDB.open('barnlow-test', 1);
          open.onsuccess = () => {
            const get = open.result.transaction('s').objectStore('s').get('kept');
            get.onsuccess = () => resolve(get.result);
          };
          open.onerror = () => resolve(String(open.error));
        });
        return { local: localStorage.getItem('kept'), db: fromDb };
      `);
      expect(kept).toEqual({ local: 'yes', db: 'yes' });
    } finally {
      await again.close();
    }
  }, 180_000);
});

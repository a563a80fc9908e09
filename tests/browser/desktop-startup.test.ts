import { expect, test } from 'vitest';
import { spawn, spawnSync, type ChildProcess } from 'node:child_process';
import { createHash } from 'node:crypto';
import { accessSync, constants, mkdirSync, readdirSync, readFileSync, statSync, writeFileSync } from 'node:fs';
import { join } from 'node:path';
import { appVersion } from '../../scripts/version.mjs';
import { generateLog } from '../../bench/replay-workload';
import { desktopDescribe, useDesktopProgram, WAIT_FOR_PAGE } from './support/desktop-program';
import { descendantsOf, programOf, webProcesses } from './support/processes';
import { splitRecordLines, splitRecords, type RecordParts } from '../support/split-records';

// The real program's start: what stands where the record file should be, who holds the
// one-copy guard, and help pages the build doesn't have.

/** Where pictures of the window are kept: BARNLOW_SCREENSHOTS when set, else the test's data home. */
const pictureFolder = (dataHome: string): string => process.env.BARNLOW_SCREENSHOTS ?? dataHome;

desktopDescribe('a record file that is not a file', true, () => {
  const program = useDesktopProgram();

  test('a FIFO in its place shows the failure page at once, naming it', async () => {
    mkdirSync(program.dataFolder, { recursive: true });
    const fifo = join(program.dataFolder, 'barnlow-log.jsonl');
    expect(spawnSync('mkfifo', [fifo]).status).toBe(0);
    const session = await program.start();
    try {
      const page = await session.run<{ failed: string | null }>(WAIT_FOR_PAGE);
      expect(page.failed).toContain("Barnlow couldn't open its records");
      expect(page.failed).toContain(`${fifo} is not a regular file`);
    } finally {
      await session.close();
    }
    expect(statSync(fifo).isFIFO()).toBe(true);
  });
});

desktopDescribe('the record file handed to the page in pieces', true, () => {
  const program = useDesktopProgram();

  test('the page reads it in whole lines, records as their heads beside their data, other runs of object lines as arrays, names beyond ASCII on lines of their own; a wrong token or a piece out of turn reads nothing', async () => {
    const event = (id: string, name: string) =>
      ({ id, at: `2026-01-0${id.slice(1)}T00:00:00.000Z`, dev: 'd1', kind: 'farm.set', data: { name } });
    const line = (id: string, name: string) => JSON.stringify(event(id, name));
    // The family agreed to the terms, so the notice of the damaged lines is shown at once, not after the gate.
    const agreed = { id: 't0', at: '2026-01-01T00:00:00.000Z', dev: 'd1', kind: 'terms.ok', data: { v: 1, by: 'Ann' } };
    // This computer is d1, in the farm's device list with this version, so its start adds no line.
    const listed = { id: 'd0', at: '2026-01-01T00:00:00.000Z', dev: 'd1', kind: 'device.set', data: { dev: 'd1', kind: 'pc', name: '', pid: null, ver: appVersion() } };
    // A record whose fields stand in another order travels whole, in an array.
    const reordered = JSON.stringify({ at: '2025-12-31T00:00:00.000Z', id: 'e9', dev: 'd1', kind: 'farm.set', data: { name: 'Earlier name' } });
    // Names beyond ASCII: the host hands over the lines that hold them on their own.
    program.plantRecords([JSON.stringify(listed), JSON.stringify(agreed), reordered, line('e1', 'Old name ›'), 'stray {',
      line('e2', 'Brook Farm 🐄 ›'), line('e2', 'Repeated')]);
    writeFileSync(join(program.dataFolder, 'device-id.txt'), 'd1');
    const session = await program.start();
    try {
      expect(await session.run(WAIT_FOR_PAGE)).toEqual({ farm: 'Brook Farm 🐄 ›', failed: null, events: 5 });
      const reads = await session.run<Record<string, unknown>>(`
        const bridge = window.hostBridge;
        const failure = (asked) => asked.then(() => 'answered', (e) => String(e && e.message ? e.message : e));
        const pieces = [];
        for (let piece = 0; piece < 10; piece++) {
          const texts = await bridge.readRecords(piece);
          pieces.push(texts);
          if (texts.length === 0) break;
        }
        return {
          members: Object.keys(bridge).sort(),
          pieces,
          afterTheEnd: await failure(bridge.readRecords(pieces.length)),
          skipping: await failure(bridge.readRecords(0).then(() => bridge.readRecords(2))),
          wrongToken: await failure(window.webkit.messageHandlers.barnlowRecords.postMessage('0'.repeat(32) + ':0')),
          skipped: document.querySelector('.toast')?.textContent ?? null,
        };
      `);
      const file = readFileSync(join(program.dataFolder, 'barnlow-log.jsonl'), 'utf8');
      type Text = string | [string, number] | [string, string, number];
      const pieces = reads.pieces as Text[][];
      // An array of records stands for its lines, joined by ",\n"; split records for theirs, put together again.
      const arrayLines = (array: string): string[] => array.slice(1, -1).split(',\n');
      const fileLines = (text: Text): string => {
        if (typeof text === 'string') return text;
        if (text.length === 2) return arrayLines(text[0]).map((line) => `${line}\n`).join('');
        return splitRecordLines(text);
      };
      expect(pieces.flat().map(fileLines).join('')).toBe(file);
      expect(pieces.at(-1)).toEqual([]);
      const split = (...events: RecordParts[]): Text => splitRecords(events);
      expect(pieces.flat().filter((text) => typeof text !== 'string')).toEqual([
        split(listed, agreed), [`[${reordered}]`, 1], split(event('e2', 'Repeated')),
      ]);
      const beyondAscii = file.split(/(?<=\n)/).filter((text) => /[^\x00-\x7f]/.test(text));
      expect(beyondAscii).toHaveLength(2);
      expect(pieces.flat().filter((text) => typeof text === 'string' && /[^\x00-\x7f]/.test(text))).toEqual(beyondAscii);
      expect({ ...reads, pieces: undefined }).toEqual({
        members: ['invoke', 'readRecords'],
        pieces: undefined,
        afterTheEnd: "the record file's pieces were asked for out of turn",
        skipping: "the record file's pieces were asked for out of turn",
        wrongToken: "call refused: not from the main window's page",
        skipped: '2 damaged lines were skipped; your record file was not changed',
      });
    } finally {
      await session.close();
    }
  });
});

desktopDescribe('a record file of several pieces', true, () => {
  const program = useDesktopProgram();

  test('the page reads every record with the next pieces asked for ahead; asks in flight are answered in turn', async () => {
    // This computer is in the farm's device list with this version, so its start adds no line
    // between the reads below.
    const listed = { id: 'd0', at: '2026-01-01T00:00:00.000Z', dev: 'd1', kind: 'device.set', data: { dev: 'd1', kind: 'pc', name: '', pid: null, ver: appVersion() } };
    const lines = [JSON.stringify(listed), ...generateLog(12_000).trimEnd().split('\n')];
    program.plantRecords(lines);
    writeFileSync(join(program.dataFolder, 'device-id.txt'), 'd1');
    const session = await program.start();
    try {
      expect(await session.run(WAIT_FOR_PAGE)).toMatchObject({ failed: null, events: lines.length });
      const reads = await session.run<{ inFlight: unknown[][]; oneByOne: unknown[][] }>(`
        const bridge = window.hostBridge;
        const oneByOne = [];
        for (let piece = 0; piece < 20; piece++) {
          const texts = await bridge.readRecords(piece);
          oneByOne.push(texts);
          if (texts.length === 0) break;
        }
        // Two asks in flight at every step, as the page reads; the one past the end is refused.
        const inFlight = [];
        const asking = [bridge.readRecords(0), bridge.readRecords(1)];
        asking[1].catch(() => {});
        for (let next = 2; ; next++) {
          const texts = await asking.shift();
          inFlight.push(texts);
          if (texts.length === 0) break;
          const asked = bridge.readRecords(next);
          asked.catch(() => {});
          asking.push(asked);
        }
        return { inFlight, oneByOne };
      `);
      // More than one piece of records, then the end.
      expect(reads.oneByOne.length).toBeGreaterThan(2);
      expect(reads.oneByOne.at(-1)).toEqual([]);
      expect(reads.inFlight).toEqual(reads.oneByOne);
      expect(readFileSync(join(program.dataFolder, 'barnlow-log.jsonl'), 'utf8')).toBe(`${lines.join('\n')}\n`);
    } finally {
      await session.close();
    }
  }, 120_000);
});

desktopDescribe('a help page the build lacks', true, () => {
  const program = useDesktopProgram();

  test('a missing help page is a plain page, and a frame never starts the program', async () => {
    const session = await program.start();
    try {
      await session.run(WAIT_FOR_PAGE);
      await session.run(`
        const missing = document.createElement('iframe');
        missing.src = '/manual/horses.html';
        document.body.append(missing);
        await new Promise((r) => missing.addEventListener('load', r, { once: true }));
        const other = document.createElement('iframe');
        other.src = '/index.html#/today';
        document.body.append(other);
        await new Promise((r) => other.addEventListener('load', r, { once: true }));
        await new Promise((r) => setTimeout(r, 500));
      `);
      const picture = await program.screenshot(session, join(pictureFolder(program.dataHome), 'help-missing.png'));
      expect(readFileSync(picture).subarray(1, 4).toString()).toBe('PNG');
      await session.frame(0);
      const help = await session.run(`return { text: document.body.innerText.trim(), app: document.getElementById('app') };`);
      await session.frame(null);
      await session.frame(1);
      const inner = await session.run(`
        return { app: document.getElementById('app')?.childElementCount ?? null, ready: document.documentElement.dataset.ready ?? null,
                 bridge: typeof window.hostBridge };
      `);
      await session.frame(null);
      expect(help).toEqual({ text: "This help page isn't in this build yet.", app: null });
      expect(inner).toEqual({ app: 0, ready: null, bridge: 'undefined' });
    } finally {
      await session.close();
    }
  });
});

/** The abstract socket name earlier versions met at: "barnlow-" and 32 hex digits of the data folder's SHA-256. */
const oldMeetingName = (dataFolder: string): string =>
  `barnlow-${createHash('sha256').update(dataFolder).digest('hex').slice(0, 32)}`;

/**
 * A process listening on the abstract socket `name` (as user `uid` when given) that takes every
 * call and never answers; answers once it listens. Python binds the name exactly as the program
 * does (Node pads it to the full address length, which makes another address).
 */
async function listenOn(name: string, uid?: number): Promise<ChildProcess> {
  const script = [
    'import os, socket, sys',
    'if len(sys.argv) > 2: os.setuid(int(sys.argv[2]))',
    's = socket.socket(socket.AF_UNIX, socket.SOCK_STREAM)',
    "s.bind('\\0' + sys.argv[1])",
    's.listen(16)',
    "print('listening', flush=True)",
    'held = []',
    'while True: held.append(s.accept())',
  ].join('\n');
  const args = ['-c', script, name, ...(uid === undefined ? [] : [String(uid)])];
  const child = spawn('python3', args, { stdio: ['ignore', 'pipe', 'inherit'] });
  await new Promise<void>((resolve, reject) => {
    child.stdout!.once('data', () => resolve());
    child.once('exit', (code) => reject(new Error(`the listener ended with ${code}`)));
  });
  return child;
}

async function stop(child: ChildProcess): Promise<void> {
  const ended = new Promise((resolve) => child.once('exit', resolve));
  child.kill();
  await ended;
}

desktopDescribe('the one-copy guard', true, () => {
  const program = useDesktopProgram();

  test("a listener on the old abstract socket name doesn't keep the program from starting", async () => {
    const squatter = await listenOn(oldMeetingName(program.dataFolder));
    try {
      const session = await program.start();
      try {
        expect(await session.run(WAIT_FOR_PAGE)).toEqual({ farm: 'My farm', failed: null, events: 0 });
      } finally {
        await session.close();
      }
    } finally {
      await stop(squatter);
    }
  });

  test.skipIf(process.getuid?.() !== 0)(
    "without a private runtime folder, another user's listener is not handed to: the program starts and logs why",
    async () => {
      const stranger = await listenOn(oldMeetingName(program.dataFolder), 65534);
      const env = program.env;
      try {
        program.env = { ...env, XDG_RUNTIME_DIR: '' };
        const session = await program.start();
        try {
          expect(await session.run(WAIT_FOR_PAGE)).toEqual({ farm: 'My farm', failed: null, events: 0 });
        } finally {
          await session.close();
        }
      } finally {
        program.env = env;
        await stop(stranger);
      }
      const logs = join(program.dataFolder, 'logs');
      const log = readdirSync(logs).map((name) => readFileSync(join(logs, name), 'utf8')).join('');
      expect(log).toContain(
        `another user's program holds the abstract socket ${oldMeetingName(program.dataFolder)}; starting without the one-copy guard`,
      );
    },
  );
});

/** Whether this machine has a GPU render node this user can open (as the program looks for one). */
function openableRenderNode(): boolean {
  try {
    return readdirSync('/dev/dri').some((name) => {
      if (!name.startsWith('renderD')) return false;
      try {
        accessSync(join('/dev/dri', name), constants.R_OK | constants.W_OK);
        return true;
      } catch {
        return false;
      }
    });
  } catch {
    return false;
  }
}

desktopDescribe('how the page is drawn', true, () => {
  const program = useDesktopProgram();

  /** The page's own process's setting of CPU drawing, read from its environment. */
  async function pageCpuDrawing(): Promise<string | null> {
    const session = await program.start();
    try {
      await session.run(WAIT_FOR_PAGE);
      const host = descendantsOf(session.driverPid!).find((pid) => programOf(pid).endsWith('/barnlow'))!;
      const web = webProcesses(host)[0]!;
      const line = readFileSync(`/proc/${web}/environ`, 'latin1').split('\0').find((l) => l.startsWith('WEBKIT_SKIA_ENABLE_CPU_RENDERING='));
      return line === undefined ? null : line.slice(line.indexOf('=') + 1);
    } finally {
      await session.close();
    }
  }

  test("with no GPU to draw with, the page draws on the CPU; a setting in the program's environment is kept", async () => {
    const env = program.env;
    try {
      program.env = { ...env };
      delete program.env.WEBKIT_SKIA_ENABLE_CPU_RENDERING;
      expect(await pageCpuDrawing()).toBe(openableRenderNode() ? null : '1');
      program.env = { ...env, LIBGL_ALWAYS_SOFTWARE: 'true' };
      delete program.env.WEBKIT_SKIA_ENABLE_CPU_RENDERING;
      expect(await pageCpuDrawing()).toBe('1');
      program.env = { ...env, WEBKIT_SKIA_ENABLE_CPU_RENDERING: '0', LIBGL_ALWAYS_SOFTWARE: 'true' };
      expect(await pageCpuDrawing()).toBe('0');
    } finally {
      program.env = env;
    }
  });
});

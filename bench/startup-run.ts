// Start-up of the real program on farms of different sizes, in paired rounds: each round
// starts the program once per size, in an order that turns with the round. Measured: from the
// benchmark asking the driver for the program to the first page painted, and the peak memory (VmHWM) of the host process
// and of its web process once the page is painted.
// The web process's resident memory is sampled through the start, so each mark can be given with
// the memory at that moment and the peak placed between two marks.
// Size 0 is the empty farm with the terms agreed, which opens on Today as every other size does.
// The computer is in each farm's device list with this version, as on a family's every start;
// --new-device starts it as a computer new to the farm (or on its first start of this version),
// which adds its entry to the list just after the first paint, and draws the page again.
// Options: --runs N (5), --sizes 0,100000,400000, --program PATH (the build's program), --new-device (below),
// --compare PATH (another build of the program, started beside it in every round),
// --screen (also when the painted page reached the screen: the first picture of the display at or
// after the page's paint that has 95% of its rows as the display has them once settled, watched by
// screen-watch.py; WebKit may show a frame well after the page has painted it. The watcher's reading
// of the display takes a share of the machine, and the memory is read later: compare figures taken
// with it only with each other).
import { copyFileSync, mkdirSync, mkdtempSync, readdirSync, readFileSync, rmSync, statSync, writeFileSync } from 'node:fs';
import { spawn } from 'node:child_process';
import { tmpdir } from 'node:os';
import { join } from 'node:path';
import { startDriverSession } from '../tests/browser/support/webdriver';
import { descendantsOf, isWebProcess, memoryOf, programOf, webProcesses } from '../tests/browser/support/processes';
import { farmEndingBeforeToday } from './replay-workload';
import { TERMS_VERSION } from '../web/health/terms/terms-text';

declare const __BENCH_DIR__: string;
declare const __APP_VERSION__: string;

function option(name: string, fallback: string): string {
  const at = process.argv.indexOf(name);
  return at > 0 && process.argv[at + 1] ? process.argv[at + 1]! : fallback;
}

const RUNS = Number(option('--runs', '5'));
const SIZES = option('--sizes', '0,100000,400000').split(',').map(Number);
const PROGRAMS = [option('--program', join(__BENCH_DIR__, '..', 'build', 'src', 'shell', 'barnlow')), option('--compare', '')]
  .filter((p) => p !== '');
const SCREEN = process.argv.includes('--screen');
// With --screen the display is watched this long after the paint, and no longer: the page is taken
// as shown once the display is as at the end of the watch, and a farm's problem pop-up opens 2.5 s
// after the services start.
const SETTLE_MS = SCREEN ? 2000 : 1500;
const NEW_DEVICE = process.argv.includes('--new-device');
/** This computer's id in the benchmark's data folders. */
const BENCH_DEVICE = 'pcbench1';
/** How long the screen is watched: longer than any start, its settling and the session's end. */
const WATCH_SCREEN_S = 60;

/** Resident memory of a process now, and its peak, in KiB. */
const residentKb = (pid: number): number => memoryOf(pid).rss / 1024;
const peakKb = (pid: number): number => memoryOf(pid).peak / 1024;

const SAMPLE_EVERY_MS = 20;

/**
 * Samples the resident memory of the web processes started with this HOME (found by their
 * environment, as the driver's process tree is known only once the session is made).
 */
function sampleWebMemory(home: string, spawnedAt: number): { stop: () => Map<number, Array<[number, number]>> } {
  const series = new Map<number, Array<[number, number]>>();
  const mark = `HOME=${home}\0`;
  const look = (): void => {
    const now = Date.now() - spawnedAt;
    if (series.size === 0) {
      for (const name of readdirSync('/proc')) {
        if (!/^\d+$/.test(name) || !isWebProcess(Number(name))) continue;
        try {
          if (readFileSync(`/proc/${name}/environ`, 'latin1').includes(mark)) series.set(Number(name), []);
        } catch {
          // ended meanwhile, or not ours
        }
      }
    }
    for (const [pid, samples] of series) {
      try {
        samples.push([now, residentKb(pid)]);
      } catch {
        // ended
      }
    }
  };
  const timer = setInterval(look, SAMPLE_EVERY_MS);
  return { stop: () => (clearInterval(timer), series) };
}

/** The resident memory (MB) last sampled at or before each moment, and the peak with its time. */
function memoryLine(samples: ReadonlyArray<[number, number]>, moments: ReadonlyMap<string, number>): string {
  if (samples.length === 0) return 'no memory samples';
  const at = (ms: number): number => {
    let kb = samples[0]![1];
    for (const [t, v] of samples) if (t <= ms) kb = v;
    return kb;
  };
  const peak = samples.reduce((best, s) => (s[1] > best[1] ? s : best));
  const parts = [...moments].map(([name, ms]) => `${name} ${Math.round(at(ms) / 1024)}`);
  return `web RSS MB: ${parts.join(', ')}; peak ${Math.round(peak[1] / 1024)} at ${peak[0]} ms`;
}

// Notes, in the page, the wall-clock time at which the farm's first page has been painted (the page's
// own mark after the frame that follows its drawing, so its style, layout and paint are always in
// it), or at which the failure page is seen; each call answers that note, or null until then.
const WATCH_FOR_DRAW = `
  if (!window.__drawn) {
    window.__drawn = { at: null, failed: null };
    const look = () => {
      const failed = [...document.querySelectorAll('#app .empty h2')].find((h) => /couldn't open/.test(h.textContent));
      const painted = performance.getEntriesByName('barnlow:first-paint')[0];
      if (painted || failed) {
        window.__drawn = { at: painted ? Math.round(performance.timeOrigin + painted.startTime) : Date.now(), failed: failed ? failed.parentElement.textContent : null };
      } else setTimeout(look, 5);
    };
    look();
  }
  return window.__drawn.at === null ? null : window.__drawn;
`;

// The page's own marks of its start (see web/core/load-marks.ts), as wall-clock times.
const READ_MARKS = `
  const origin = performance.timeOrigin;
  return [['page-start', origin], ...performance.getEntriesByType('mark')
    .filter((m) => m.name.startsWith('barnlow:')).map((m) => [m.name.slice(8), origin + m.startTime])];
`;

/** A change of the display: when, and the share of its rows the display shows at the end. */
interface ScreenChange {
  at: number;
  likeLast: number;
}

/** Watches the display's pixels; `stop` answers each change, with how far it is from the last. */
async function watchScreen(): Promise<{ stop: () => Promise<ScreenChange[]> }> {
  const watcher = spawn('python3', [join(__BENCH_DIR__, 'screen-watch.py'), process.env.DISPLAY ?? '', String(WATCH_SCREEN_S)],
    { stdio: ['pipe', 'pipe', 'inherit'] });
  let out = '';
  watcher.stdout.setEncoding('utf8');
  watcher.stdout.on('data', (text: string) => (out += text));
  const ended = new Promise<void>((resolve) => watcher.once('exit', () => resolve()));
  // Started once it has read the display as it stands.
  while (!out.includes('watching\n')) {
    if (watcher.exitCode !== null) throw new Error(`the screen watcher ended with ${watcher.exitCode}`);
    await new Promise((r) => setTimeout(r, 10));
  }
  let changes: Promise<ScreenChange[]> | null = null;
  return {
    stop: () => (changes ??= (async () => {
      watcher.stdin.end('stop\n');
      await ended;
      return out.trim().split('\n').slice(1).map((line) => {
        const [at, likeLast] = line.split(' ').map(Number);
        return { at: at!, likeLast: likeLast! };
      });
    })()),
  };
}

/** The page is taken as shown once the display has this share of the rows it has at the end. */
const SHOWN_LIKE_LAST = 0.95;

interface Sample {
  program: string;
  size: number;
  drawMs: number;
  /** From the spawn to the display first showing the painted page (with --screen): at or after the paint, 95% of its rows as at the end. */
  shownMs: number;
  hostKb: number;
  webKb: number;
  /** Each moment the page marked, in ms from the spawn. */
  moments: Map<string, number>;
  /** The web process's resident memory through the start. */
  memory: string;
}

/** The moments in order, each as ms from the spawn and the step from the one before. */
function momentsLine(moments: ReadonlyMap<string, number>): string {
  let before = 0;
  return [...moments].map(([name, ms]) => {
    const step = ms - before;
    before = ms;
    return `${name} ${Math.round(ms)} (+${Math.round(step)})`;
  }).join(', ');
}

async function startOnce(program: string, size: number, logFile: string): Promise<Sample> {
  const home = mkdtempSync(join(tmpdir(), 'barnlow-startup-'));
  const runtime = join(home, 'runtime');
  mkdirSync(runtime, { mode: 0o700 });
  const dataFolder = join(home, 'data', 'com.barnlow.farm');
  mkdirSync(dataFolder, { recursive: true });
  copyFileSync(logFile, join(dataFolder, 'barnlow-log.jsonl'));
  writeFileSync(join(dataFolder, 'device-id.txt'), BENCH_DEVICE);
  const env = { ...process.env, HOME: home, XDG_DATA_HOME: join(home, 'data'), XDG_CONFIG_HOME: join(home, 'config'),
    XDG_CACHE_HOME: join(home, 'cache'), XDG_RUNTIME_DIR: runtime, MESA_SHADER_CACHE_DISABLE: 'true' };
  // The start is taken when the benchmark asks for the program: the kernel's boot time is kept in
  // whole seconds only, which shifted every start by up to a second.
  const screen = SCREEN ? await watchScreen() : null;
  const spawnedAt = Date.now();
  const sampler = sampleWebMemory(home, spawnedAt);
  let series = new Map<number, Array<[number, number]>>();
  const session = await startDriverSession(program, env).catch(async (err: unknown) => {
    sampler.stop();
    await screen?.stop();
    throw err;
  });
  try {
    type Drawn = { at: number; failed: string | null };
    let drawn = await session.run<Drawn | null>(WATCH_FOR_DRAW);
    while (!drawn) {
      await new Promise((r) => setTimeout(r, 200));
      drawn = await session.run<Drawn | null>(WATCH_FOR_DRAW);
    }
    if (drawn.failed) throw new Error(`the program failed to start: ${drawn.failed}`);
    const marks = await session.run<Array<[string, number]>>(READ_MARKS);
    const moments = new Map(marks.map(([name, at]) => [name, at - spawnedAt] as const));
    await new Promise((r) => setTimeout(r, SETTLE_MS));
    series = sampler.stop();
    const changes = (await screen?.stop()) ?? [];
    const shownAt = changes.find((c) => c.at >= drawn.at && c.likeLast >= SHOWN_LIKE_LAST)?.at;
    const host = descendantsOf(session.driverPid!).find((pid) => programOf(pid).endsWith('/barnlow'));
    if (!host) throw new Error('no program process under the driver');
    const web = webProcesses(host)[0];
    const samples = (web && series.get(web)) || [];
    return { program, size, drawMs: drawn.at - spawnedAt, shownMs: shownAt === undefined ? NaN : shownAt - spawnedAt, hostKb: peakKb(host), webKb: web ? peakKb(web) : NaN, moments,
      memory: memoryLine(samples, moments) };
  } finally {
    sampler.stop();
    await screen?.stop();
    // The session's close waits until the program and its web processes have ended.
    await session.close();
    try {
      rmSync(home, { recursive: true, force: true, maxRetries: 10, retryDelay: 200 });
    } catch (err) {
      console.warn(`left ${home}: ${String(err)}`);
    }
  }
}

const median = (xs: number[]): number => {
  const s = [...xs].sort((a, b) => a - b);
  const mid = Math.floor(s.length / 2);
  return s.length % 2 ? s[mid]! : (s[mid - 1]! + s[mid]!) / 2;
};

// The empty farm as a family has it once the terms are agreed: its start shows Today, not the terms.
// Agreed on this computer: once the farm has a device list, only a parent device's agreement counts.
const EMPTY_FARM = `${JSON.stringify({ id: 'terms0', at: '2026-01-05T09:00:00.000Z', dev: BENCH_DEVICE, kind: 'terms.ok', data: { v: TERMS_VERSION, by: 'Pat' } })}\n`;

const work = mkdtempSync(join(tmpdir(), 'barnlow-startup-logs-'));
try {
  const logs = new Map<number, string>();
  for (const size of SIZES) {
    const file = join(work, `log-${size}.jsonl`);
    const listed = NEW_DEVICE ? '' : `${JSON.stringify({ id: 'benchdev', at: new Date().toISOString(), dev: BENCH_DEVICE, kind: 'device.set',
      data: { dev: BENCH_DEVICE, kind: 'pc', name: '', pid: null, ver: __APP_VERSION__ } })}\n`;
    writeFileSync(file, (size === 0 ? EMPTY_FARM : farmEndingBeforeToday(size)) + listed);
    logs.set(size, file);
  }
  const samples: Sample[] = [];
  for (let round = 0; round < RUNS; round++) {
    const order = SIZES.map((_, i) => SIZES[(i + round) % SIZES.length]!);
    for (const size of order) {
      for (const program of round % 2 ? [...PROGRAMS].reverse() : PROGRAMS) {
        const s = await startOnce(program, size, logs.get(size)!);
        samples.push(s);
        const shown = !SCREEN ? '' : Number.isNaN(s.shownMs) ? `, not shown within ${SETTLE_MS} ms of the paint` : `, shown ${s.shownMs} ms`;
        console.log(`round ${round + 1} ${program}: ${size} events: painted ${s.drawMs} ms${shown}, host ${Math.round(s.hostKb / 1024)} MB, web ${Math.round(s.webKb / 1024)} MB`);
        console.log(`  ${momentsLine(s.moments)}`);
        console.log(`  ${s.memory}`);
      }
    }
  }
  for (const program of PROGRAMS) {
    const of = (size: number) => samples.filter((s) => s.program === program && s.size === size);
    const base = SIZES[0]!;
    const baseDraw = median(of(base).map((s) => s.drawMs));
    // A start not shown within the watch counts as the slowest.
    const shownOf = (size: number): number => median(of(size).map((s) => (Number.isNaN(s.shownMs) ? Infinity : s.shownMs)));
    const baseShown = shownOf(base);
    const baseHost = median(of(base).map((s) => s.hostKb));
    const baseWeb = median(of(base).map((s) => s.webKb));
    console.log(`\n${program}: medians of ${RUNS} paired rounds`);
    for (const size of SIZES) {
      const file = logs.get(size);
      const fileMb = size > 0 && file ? statSync(file).size / 1048576 : 0;
      const draw = median(of(size).map((s) => s.drawMs));
      const shown = shownOf(size);
      const host = median(of(size).map((s) => s.hostKb));
      const web = median(of(size).map((s) => s.webKb));
      const hostAbove = (host - baseHost) / 1024;
      console.log(
        `${String(size).padStart(7)} events (${fileMb.toFixed(1)} MB): painted ${draw} ms = ${(draw / baseDraw).toFixed(2)}x the ${base}-event start; ` +
          (SCREEN ? `shown ${shown} ms = ${(shown / baseShown).toFixed(2)}x; ` : '') +
          `host peak ${(host / 1024).toFixed(0)} MB (+${hostAbove.toFixed(0)} MB = ${fileMb ? (hostAbove / fileMb).toFixed(2) : '-'}x the file); ` +
          `web peak ${(web / 1024).toFixed(0)} MB (+${((web - baseWeb) / 1024).toFixed(0)} MB = ${fileMb ? ((web - baseWeb) / 1024 / fileMb).toFixed(2) : '-'}x the file)`,
      );
      const names = [...new Set(of(size).flatMap((s) => [...s.moments.keys()]))];
      const medianMoments = new Map(names.map((name) => [name, median(of(size).map((s) => s.moments.get(name) ?? NaN))] as const));
      console.log(`          moments (ms from the spawn, medians): ${momentsLine(medianMoments)}`);
    }
  }
} finally {
  rmSync(work, { recursive: true, force: true });
}

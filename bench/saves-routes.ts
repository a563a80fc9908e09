// Every route's first draw in the built pages (dist/, or the folder BARNLOW_DIST names) in headless
// Chromium, on generated farms of 100,000 and 400,000 events ending a few days before today, planted
// for the real command layer (the loopback test host): the farm loads as at start, then each route of
// the route table is followed once, in a fixed order, and timed from the address change to the first
// frame after its drawing (style and layout included); so are Settings at some of its groups, Help,
// the rules page and the kids' home. Needs `scripts/build.sh` first (dist/ and
// build/tests/adapter/barnlow_test_host).
import { spawn } from 'node:child_process';
import { existsSync, mkdirSync, mkdtempSync, rmSync, writeFileSync } from 'node:fs';
import { createServer, request } from 'node:http';
import type { AddressInfo } from 'node:net';
import { tmpdir } from 'node:os';
import { join } from 'node:path';
import { createInterface } from 'node:readline';
import { farmEndingBeforeToday } from './replay-workload';
import { parseLogText } from '../web/core/log/event';
import { rebuildState } from '../web/core/log/rebuild-state';
import type { AppState } from '../web/core/state/app-state';
import { ROUTES } from '../web/core/shell/routes';
import { DEVICE_PREFS_KEY } from '../web/core/store/device-prefs';
import type { Page } from 'playwright-core';
import { launchChromium } from '../tests/browser/support/chromium';
import { HOST_BRIDGE_SHIM } from '../tests/browser/support/host-adapter';
import { serveFolder } from '../tests/browser/support/static-server';

declare const __BENCH_DIR__: string;
const REPO = join(__BENCH_DIR__, '..');

/** The farm PC of the generated farm: this device. */
const DEVICE = 'pc7a1b2c';

export interface RouteDraw {
  route: string;
  hash: string;
  /** Drawn as on a device in kids mode. */
  kids?: boolean;
  ms: number;
  /** Elements on the page after the draw. */
  nodes: number;
}

/** The uid with the most records of the given kinds among the units `fits` accepts, or "". */
function busiest(state: AppState, kinds: ReadonlySet<string> | null, fits: (uid: string) => boolean): string {
  const counts = new Map<string, number>();
  for (const ev of state.log) {
    if (kinds && !kinds.has(ev.kind)) continue;
    const uid = (ev.data as Record<string, unknown>).uid;
    if (typeof uid === 'string' && fits(uid)) counts.set(uid, (counts.get(uid) ?? 0) + 1);
  }
  let best = '';
  for (const [uid, n] of counts) if (!best || n > counts.get(best)!) best = uid;
  return best;
}

/** Settings' groups opened from their address, besides Settings as it opens. */
const SETTINGS_GROUPS = ['alerts', 'people'];

type Address = Omit<RouteDraw, 'ms' | 'nodes'>;

/** The address of each route, with an argument taken from the farm where the route needs one. */
function routeAddresses(state: AppState): Address[] {
  const kindOf = (uid: string): string | undefined => state.units.get(uid)?.kind;
  const animal = busiest(state, null, (uid) => kindOf(uid) === 'animal');
  const flock = busiest(state, null, (uid) => kindOf(uid) === 'group');
  const horse = busiest(state, new Set(['horse.set', 'horse.paper', 'board.charge']), (uid) => state.units.has(uid));
  const procday = [...state.procDays.keys()].pop() ?? '';
  const place = 'Barn';
  const args: Record<string, string> = {
    animal, pedigree: animal, procday, loc: place, horsecard: horse, stallcard: horse, boardstmt: horse,
  };
  const out: Address[] = [];
  for (const route of Object.keys(ROUTES)) {
    if (route === 'today') continue;
    const arg = args[route];
    out.push({ route, hash: arg ? `#/${route}/${encodeURIComponent(arg)}` : `#/${route}` });
    if (route === 'animal') out.push({ route: 'animal (flock)', hash: `#/animal/${encodeURIComponent(flock)}` });
    if (route === 'settings') for (const group of SETTINGS_GROUPS) out.push({ route: `settings (${group})`, hash: `#/settings/${group}` });
  }
  // The shell's own pages; then the kids' home (any address draws it in kids mode), which leaves kids
  // mode again for the next route.
  out.push({ route: 'help', hash: '#/help' }, { route: 'rules', hash: '#/rules' }, { route: 'kids', hash: '#/kids', kids: true });
  // Today is drawn at start; it is timed again last, after a round trip, as the other routes are.
  return [...out, { route: 'today', hash: '#/today' }];
}

/** The loopback test host on a temporary data folder (and home), with the farm's record file planted. */
async function startHost(text: string): Promise<{ url: string; close: () => Promise<void> }> {
  const dataHome = mkdtempSync(join(tmpdir(), 'barnlow-bench-host-'));
  const home = join(dataHome, 'home');
  const dataFolder = join(dataHome, 'com.barnlow.farm');
  mkdirSync(home, { recursive: true });
  mkdirSync(dataFolder, { recursive: true });
  writeFileSync(join(dataFolder, 'barnlow-log.jsonl'), text);
  writeFileSync(join(dataFolder, 'device-id.txt'), DEVICE);
  const env = { ...process.env, HOME: home, XDG_CONFIG_HOME: join(home, '.config') };
  const child = spawn(join(REPO, 'build', 'tests', 'adapter', 'barnlow_test_host'), [dataHome], { env, stdio: ['ignore', 'pipe', 'inherit'] });
  const port = await new Promise<number>((resolve, reject) => {
    createInterface({ input: child.stdout }).once('line', (line) => {
      const m = /^listening (\d+)$/.exec(line);
      if (m) resolve(Number(m[1]));
      else reject(new Error(`test host said: ${line}`));
    });
    child.once('exit', (code) => reject(new Error(`test host exited with ${code}`)));
  });
  return {
    url: `http://127.0.0.1:${port}`,
    close: async () => {
      child.kill();
      await new Promise((resolve) => child.once('exit', resolve));
      rmSync(dataHome, { recursive: true, force: true });
    },
  };
}

/**
 * One loopback address for the pages and the host: the host's answers are streamed through as they
 * come (the record file of a big farm is tens of megabytes, and the host drops a reader that lags).
 */
async function frontServer(pagesUrl: string, hostUrl: string): Promise<{ url: string; close: () => Promise<void> }> {
  const server = createServer((req, res) => {
    const target = req.method === 'POST' && req.url === '/__host/invoke' ? `${hostUrl}/invoke` : `${pagesUrl}${req.url ?? '/'}`;
    const up = request(target, { method: req.method, headers: { ...req.headers, host: new URL(target).host } }, (answer) => {
      res.writeHead(answer.statusCode ?? 502, answer.headers);
      answer.pipe(res);
    });
    up.on('error', () => {
      if (!res.headersSent) res.writeHead(502);
      res.end();
    });
    req.pipe(up);
  });
  await new Promise<void>((resolve) => server.listen(0, '127.0.0.1', resolve));
  return {
    url: `http://127.0.0.1:${(server.address() as AddressInfo).port}`,
    close: () => new Promise<void>((resolve) => server.close(() => resolve())),
  };
}

/**
 * The first timed jobs after start (the device's entry, the monthly snapshot at 15 s, the picture
 * clean-up at 60 s) with a margin: until then their saves and redraws could land in a timed draw.
 */
const FIRST_JOBS_MS = 65_000;

/**
 * Waits until the work that start-up puts off (the alert plan a moment after the load, and the like)
 * and the first timed jobs have run, counted from `readyAt` (the page's clock when it was ready), so
 * that they land in no route's timing: then until a short timer has kept its time for a few seconds
 * on end (at most a minute).
 */
async function settled(page: Page, readyAt: number): Promise<void> {
  await page.evaluate(async (jobsDone) => {
    await new Promise((resolve) => setTimeout(resolve, Math.max(0, jobsDone - performance.now())));
    const STEP = 50;
    const QUIET = 3_000;
    const until = performance.now() + 60_000;
    let quiet = 0;
    while (quiet < QUIET && performance.now() < until) {
      const before = performance.now();
      await new Promise((resolve) => setTimeout(resolve, STEP));
      const late = performance.now() - before - STEP;
      quiet = late > STEP ? 0 : quiet + STEP + late;
    }
  }, readyAt + FIRST_JOBS_MS);
}

/**
 * The page's tasks of 50 ms and more (Chromium's long tasks) while it sits on Today for `ms` after it
 * is ready: the background work of the first seconds (the alert plan, the timed services), which a
 * route followed then waits for. Longest first.
 */
async function backgroundTasks(page: Page, ms: number): Promise<number[]> {
  return page.evaluate(async (wait) => {
    const long: number[] = [];
    const observer = new PerformanceObserver((list) => {
      for (const entry of list.getEntries()) long.push(entry.duration);
    });
    observer.observe({ type: 'longtask' });
    await new Promise((resolve) => setTimeout(resolve, wait));
    observer.disconnect();
    return long.sort((a, b) => b - a);
  }, ms);
}

/** A farm open in the built pages in Chromium, on the loopback test host, settled on Today. */
export interface OpenFarm {
  page: Page;
  /** The page's long tasks while it sat on Today after start (with `idleMs`), longest first. */
  background: number[];
  close: () => Promise<void>;
}

/**
 * Plants `text` for the test host, opens the built pages at Today in Chromium and waits until the farm
 * is loaded and the first timed jobs have run; with `idleMs`, first lets the page sit that long on Today
 * and gives its long tasks then.
 */
export async function openFarm(text: string, size: number, idleMs = 0): Promise<OpenFarm> {
  // BARNLOW_DIST=<folder>: another page build (an earlier one, to compare), drawn by the same host.
  const dist = process.env.BARNLOW_DIST || join(REPO, 'dist');
  if (!existsSync(join(dist, 'index.html'))) throw new Error(`${dist} has no page build: run scripts/build.sh first`);
  const host = await startHost(text);
  const pages = await serveFolder(dist);
  const server = await frontServer(pages.url, host.url);
  const browser = await launchChromium();
  const close = async (): Promise<void> => {
    await browser.close();
    await server.close();
    await pages.close();
    await host.close();
  };
  try {
    const page = await browser.newPage({ viewport: { width: 1100, height: 900 } });
    page.on('pageerror', (e) => console.error(`page error: ${String(e)}`));
    await page.addInitScript(HOST_BRIDGE_SHIM);
    await page.goto(`${server.url}/index.html#/today`);
    await page.waitForSelector('html[data-ready="1"]', { state: 'attached', timeout: 600_000 });
    const readyAt = await page.evaluate(() => performance.now());
    if (!(await page.evaluate(() => document.querySelector('main .today, main .home') !== null))) {
      throw new Error(`the farm of ${size} events did not load: ${await page.evaluate(() => document.body.innerText.slice(0, 300))}`);
    }
    const background = idleMs > 0 ? await backgroundTasks(page, idleMs) : [];
    await settled(page, readyAt);
    return { page, background, close };
  } catch (err) {
    await close();
    throw err;
  }
}

/**
 * Follows each address once in the page (only the named routes, when `only` names any) and times its
 * first draw; with `idleMs`, first lets the page sit that long on Today and gives its long tasks then.
 */
export async function routeDraws(
  size: number, profileDir?: string, only: readonly string[] = [], idleMs = 0,
): Promise<{ draws: RouteDraw[]; background: number[] }> {
  // A farm whose records ran on into the years ahead would have every record stamped ahead of this
  // device's clock.
  const text = farmEndingBeforeToday(size);
  const addresses = routeAddresses(rebuildState(parseLogText(text).events))
    .filter(({ route }) => only.length === 0 || only.includes(route.split(' ')[0]!));
  const { page, background, close } = await openFarm(text, size, idleMs);
  try {
    const draws: RouteDraw[] = [];
    const cdp = profileDir ? await page.context().newCDPSession(page) : null;
    if (cdp) await cdp.send('Profiler.enable');
    for (const { route, hash, kids } of addresses) {
      if (cdp) await cdp.send('Profiler.start');
      const [ms, nodes] = await page.evaluate(async ([to, youth, prefsKey]) => {
        // Kids mode is this device's setting, read at each draw.
        const prefs = JSON.parse(localStorage.getItem(prefsKey) ?? '{}') as Record<string, unknown>;
        localStorage.setItem(prefsKey, JSON.stringify({ ...prefs, youth }));
        const follow = (hash: string): Promise<void> => {
          const drawn = new Promise<void>((resolve) => window.addEventListener('hashchange', () => resolve(), { once: true }));
          location.hash = hash;
          return drawn;
        };
        // The page already at this address would not be drawn again (Today, named alone): it is left first.
        if (location.hash === to) await follow('#/help');
        const start = performance.now();
        const drawn = follow(to);
        // The router's own listener came first: by now the page is drawn and wired.
        await drawn;
        void document.body.offsetHeight;
        await new Promise<void>((resolve) => requestAnimationFrame(() => setTimeout(resolve, 0)));
        return [performance.now() - start, document.getElementsByTagName('*').length];
      }, [hash, kids === true, DEVICE_PREFS_KEY] as const);
      draws.push({ route, hash, kids, ms, nodes });
      if (cdp && profileDir) {
        const { profile } = await cdp.send('Profiler.stop');
        writeFileSync(join(profileDir, `${size}-${route.replace(/\W+/g, '-')}.cpuprofile`), JSON.stringify(profile));
      }
    }
    return { draws, background };
  } finally {
    await close();
  }
}

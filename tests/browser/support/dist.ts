import { afterAll, afterEach, beforeAll, beforeEach } from 'vitest';
import type { Browser, BrowserContext, Page } from 'playwright-core';
import { mkdirSync, writeFileSync } from 'node:fs';
import { join } from 'node:path';
import { launchChromium } from './chromium';
import { HOST_BRIDGE_SHIM, startHostAdapter, type HostAdapter } from './host-adapter';
import { lastMonthSnapshotLine } from './record-file';
import { serveFolder, type StaticServer } from './static-server';
import { repoRoot } from '../../../scripts/version.mjs';

/** The start-up chain has settled, or the terms gate waits for a person to agree. */
export const STARTED = 'html[data-ready="1"], .termsgate';

export interface DistRun {
  browser: Browser;
  server: StaticServer;
  /** The real command layer behind the page's bridge, when asked for. */
  host: HostAdapter | undefined;
  /**
   * Writes the record file the host reads when a page opens and returns how many lines it holds.
   * With `today` (the page's own date: its fake clock's day, or `localDate()` on the real clock),
   * last month's snapshot goes first in the file, so the pages' timed snapshot writes nothing and
   * never lands among the lines a test reads back; the planted lines stay the last ones. On a farm
   * whose device list has a parent, `snapshotBy` names one (a snapshot counts only from a parent).
   */
  plantRecords: (lines: readonly string[], options?: { today?: string; snapshotBy?: string }) => number;
  /**
   * Opens the built program at a route (e.g. "#/animals") in a fresh browser context, runs `before`
   * (init scripts of the test) ahead of the pages, and waits until the start-up has settled or the
   * terms gate waits for a person.
   */
  open: (route?: string, viewport?: { width: number; height: number }, before?: (page: Page) => Promise<unknown>) => Promise<Page>;
}

/**
 * For one test file: the built pages (dist/, as the program embeds them) served on loopback,
 * with the real host's commands behind them when `host` is set, and Chromium (with any extra switches).
 */
export function useDist(options: { host?: boolean; chromiumArgs?: readonly string[] } = {}): DistRun {
  const run = {} as DistRun;
  // A page left open keeps its timed jobs (such as the monthly snapshot) writing into the next test's
  // farm, and its late errors would count against that test: every browser context a test opened
  // (each page of `open` has its own) is closed after it; a context the file opened for all its tests stays.
  let contextsBefore = new Set<BrowserContext>();
  beforeEach(() => {
    contextsBefore = new Set(run.browser?.contexts() ?? []);
  });
  afterEach(async () => {
    for (const context of run.browser?.contexts() ?? []) {
      if (!contextsBefore.has(context)) await context.close().catch(() => undefined);
    }
  });
  beforeAll(async () => {
    run.host = options.host ? await startHostAdapter() : undefined;
    run.server = await serveFolder(join(repoRoot, 'dist'), undefined, run.host?.url);
    run.browser = await launchChromium(options.chromiumArgs);
  });
  afterAll(async () => {
    await run.browser?.close();
    await run.server?.close();
    await run.host?.close();
  });
  run.plantRecords = (lines, { today, snapshotBy } = {}) => {
    if (!run.host) throw new Error('plantRecords needs useDist({ host: true })');
    const planted = today === undefined ? lines : [lastMonthSnapshotLine(today, snapshotBy), ...lines];
    mkdirSync(run.host.dataFolder, { recursive: true });
    writeFileSync(join(run.host.dataFolder, 'barnlow-log.jsonl'), planted.map((l) => l + '\n').join(''));
    return planted.length;
  };
  run.open = async (route = '', viewport = { width: 1100, height: 760 }, before) => {
    const page = await run.browser.newPage({ viewport });
    if (run.host) await page.addInitScript(HOST_BRIDGE_SHIM);
    await before?.(page);
    await page.goto(`${run.server.url}/index.html${route}`);
    await page.waitForSelector(STARTED, { state: 'attached' });
    return page;
  };
  return run;
}

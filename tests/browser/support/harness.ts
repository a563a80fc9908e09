import { build } from 'esbuild';
import { afterAll, beforeAll } from 'vitest';
import type { Browser } from 'playwright-core';
import { launchChromium } from './chromium';
import { serveFolder, type StaticServer } from './static-server';
import { TEST_UPDATE_FEED } from './test-feed';
import { startHostAdapter, type HostAdapter } from './host-adapter';
import { mkdtempSync, rmSync, writeFileSync } from 'node:fs';
import { tmpdir } from 'node:os';
import { join } from 'node:path';
import { appVersion, repoRoot } from '../../../scripts/version.mjs';
import { syncDefines } from '../../../scripts/sync-endpoint.mjs';

/**
 * Bundles a test entry module into a temporary folder with an index.html that
 * loads it as the only script (no inline code, so the page runs under script-src 'self').
 */
export async function buildHarness(
  entry: string,
  bodyHtml = '<div id="app"></div>',
  options: { styles?: boolean; syncUrl?: string } = {},
): Promise<{
  dir: string;
  remove: () => void;
}> {
  const dir = mkdtempSync(join(tmpdir(), 'barnlow-harness-'));
  await build({
    entryPoints: { harness: join(repoRoot, entry) },
    bundle: true,
    format: 'esm',
    outdir: dir,
    define: {
      __APP_VERSION__: JSON.stringify(appVersion()),
      __SHEET_WORKER__: JSON.stringify('/sheet-worker.js'),
      // A closed loopback port: a page under test never reaches the maker's update feed.
      __UPDATE_FEED__: JSON.stringify(TEST_UPDATE_FEED),
      ...syncDefines(options.syncUrl),
    },
    logLevel: 'warning',
  });
  await build({
    entryPoints: { 'sheet-worker': join(repoRoot, 'web', 'documents', 'sheets', 'sheet-worker.ts') },
    bundle: true,
    format: 'iife',
    outdir: dir,
    logLevel: 'warning',
  });
  if (options.styles) {
    await build({ entryPoints: [join(repoRoot, 'web', 'assets', 'style.css')], bundle: true, outfile: join(dir, 'style.css'), logLevel: 'warning' });
  }
  const head = options.styles
    ? '<meta name="theme-color" content="#FFFAF2"><link rel="stylesheet" href="/style.css">'
    : '';
  writeFileSync(
    join(dir, 'index.html'),
    `<!doctype html><html><head><meta charset="utf-8"><title>harness</title>${head}</head>` +
      `<body>${bodyHtml}<script type="module" src="/harness.js"></script></body></html>`,
  );
  return { dir, remove: () => rmSync(dir, { recursive: true, force: true }) };
}

export interface HarnessRun {
  browser: Browser;
  server: StaticServer;
  /** The real command layer behind the page's hostBridge, when asked for. */
  host: HostAdapter | undefined;
}

/**
 * For one test file: bundles the entry, serves it (forwarding host calls to a
 * host adapter when `host` is set) and launches Chromium before the tests;
 * closes everything after them. The returned fields are set once the tests run.
 */
export function useHarness(
  entry: string,
  options: { body?: string; styles?: boolean; host?: boolean; chromiumArgs?: readonly string[] } = {},
): HarnessRun {
  const run = {} as HarnessRun;
  let remove = (): void => {};
  beforeAll(async () => {
    run.host = options.host ? await startHostAdapter() : undefined;
    const built = await buildHarness(entry, options.body, { styles: options.styles });
    remove = built.remove;
    run.server = await serveFolder(built.dir, undefined, run.host?.url);
    run.browser = await launchChromium(options.chromiumArgs);
  });
  afterAll(async () => {
    await run.browser?.close();
    await run.server?.close();
    await run.host?.close();
    remove();
  });
  return run;
}

// Bundles a measuring page, serves it, runs it in headless Chromium and prints its figures.
import { build } from 'esbuild';
import { mkdtempSync, rmSync, writeFileSync } from 'node:fs';
import { tmpdir } from 'node:os';
import { join } from 'node:path';
import { launchChromium } from '../tests/browser/support/chromium';
import { serveFolder } from '../tests/browser/support/static-server';

/** The page leaves its figures as the text of an element with the id "figures". */
export async function runPageInChromium(
  pageEntry: string,
  chromiumArgs: readonly string[] = [],
  /** Puts further files the page fetches into the served folder. */
  prepare?: (root: string) => void,
): Promise<void> {
  const root = mkdtempSync(join(tmpdir(), 'barnlow-bench-'));
  try {
    await build({ entryPoints: [pageEntry], bundle: true, format: 'iife', outfile: join(root, 'bench.js'), logLevel: 'warning' });
    prepare?.(root);
    writeFileSync(join(root, 'index.html'), '<!doctype html><meta charset="utf-8"><title>bench</title><body><script src="/bench.js"></script>');
    const server = await serveFolder(root);
    const browser = await launchChromium(chromiumArgs);
    try {
      const page = await browser.newPage();
      page.on('pageerror', (e) => console.error(String(e)));
      // A long measuring script keeps the load event back: wait only for the page to start.
      await page.goto(`${server.url}/index.html`, { waitUntil: 'commit' });
      await page.waitForSelector('#figures', { timeout: 600_000 });
      console.log(await page.textContent('#figures'));
    } finally {
      await browser.close();
      await server.close();
    }
  } finally {
    rmSync(root, { recursive: true, force: true });
  }
}

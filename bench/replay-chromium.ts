// Bundles the measuring page, serves it and runs it in headless Chromium.
import { build } from 'esbuild';
import { mkdtempSync, rmSync, writeFileSync } from 'node:fs';
import { tmpdir } from 'node:os';
import { join } from 'node:path';
import { launchChromium } from '../tests/browser/support/chromium';
import { serveFolder } from '../tests/browser/support/static-server';

declare const __BENCH_DIR__: string;

const root = mkdtempSync(join(tmpdir(), 'barnlow-bench-'));
try {
  await build({ entryPoints: [join(__BENCH_DIR__, 'replay-page.ts')], bundle: true, format: 'iife', outfile: join(root, 'bench.js'), logLevel: 'warning' });
  writeFileSync(join(root, 'index.html'), '<!doctype html><meta charset="utf-8"><title>replay</title><body><script src="/bench.js"></script>');
  const server = await serveFolder(root);
  // The measuring page collects garbage before each timed run, as a freshly opened page starts clean.
  const browser = await launchChromium(['--js-flags=--expose-gc']);
  try {
    const page = await browser.newPage();
    page.on('pageerror', (e) => console.error(String(e)));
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

// Bundles the measuring page, serves it and runs it in headless Chromium.
import { build } from 'esbuild';
import { mkdtempSync, rmSync, writeFileSync } from 'node:fs';
import { tmpdir } from 'node:os';
import { join } from 'node:path';
import { launchChromium } from '../tests/browser/support/chromium';
import { serveFolder } from '../tests/browser/support/static-server';
import { formatCare, SIZES, type CareFigure } from './care-engine-run';

declare const __BENCH_DIR__: string;

const root = mkdtempSync(join(tmpdir(), 'barnlow-bench-'));
try {
  await build({ entryPoints: [join(__BENCH_DIR__, 'care-engine-page.ts')], bundle: true, format: 'iife', outfile: join(root, 'bench.js'), logLevel: 'warning' });
  writeFileSync(join(root, 'index.html'), '<!doctype html><meta charset="utf-8"><title>care</title><body><script src="/bench.js"></script>');
  const server = await serveFolder(root);
  const browser = await launchChromium();
  try {
    // Each farm size in a page of its own, so one size's heap does not weigh on the next.
    const figures: CareFigure[] = [];
    for (const size of SIZES) {
      const page = await browser.newPage();
      page.on('pageerror', (e) => console.error(String(e)));
      await page.goto(`${server.url}/index.html?animals=${size}`);
      await page.waitForSelector('#figures', { timeout: 600_000 });
      figures.push(...JSON.parse((await page.textContent('#figures')) ?? '[]'));
      await page.close();
    }
    console.log(formatCare(`chromium ${browser.version()}`, figures));
  } finally {
    await browser.close();
    await server.close();
  }
} finally {
  rmSync(root, { recursive: true, force: true });
}

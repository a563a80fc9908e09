// Draws every drawn celebration scene at its midpoint (page clock, seeded random) and lays the
// pictures out on one contact sheet: node scripts/celebration-sheet.mjs [out.png] [key,key,...]
import { build } from 'esbuild';
import { chromium } from 'playwright-core';
import { mkdtempSync, rmSync, writeFileSync } from 'node:fs';
import { tmpdir } from 'node:os';
import { join } from 'node:path';
import { pathToFileURL } from 'node:url';
import { repoRoot } from './version.mjs';

const out = process.argv[2] ?? join(repoRoot, 'build', 'celebration-sheet.png');
const only = process.argv[3]?.split(',').filter(Boolean);
const dir = mkdtempSync(join(tmpdir(), 'barnlow-sheet-'));
try {
  await build({
    entryPoints: { harness: join(repoRoot, 'tests/browser/fixtures/celebrations-harness.ts') },
    bundle: true,
    format: 'iife',
    outdir: dir,
    logLevel: 'warning',
  });
  writeFileSync(
    join(dir, 'index.html'),
    '<!doctype html><html><head><meta charset="utf-8"></head><body style="margin:0;background:#fffaf2;height:700px"><script src="harness.js"></script></body></html>',
  );
  const browser = await chromium.launch({
    executablePath: process.env.BARNLOW_CHROMIUM ?? '/usr/bin/chromium',
    headless: true,
    args: ['--no-sandbox', '--disable-gpu'],
  });
  const context = await browser.newContext({ viewport: { width: 700, height: 700 } });
  const page = await context.newPage();
  await page.clock.install({ time: new Date('2026-11-20T15:00:00Z') });
  await page.goto(pathToFileURL(join(dir, 'index.html')).href);
  await page.clock.pauseAt(new Date('2026-11-20T15:01:00Z'));
  const durations = await page.evaluate(() => window.celebrations.durations);
  const tiles = [];
  for (const [key, ms] of Object.entries(durations)) {
    if (only && !only.includes(key)) continue;
    await page.evaluate((k) => {
      window.celebrations.seed(7);
      window.celebrations.play(k);
    }, key);
    await page.clock.runFor(Math.round(ms / 2));
    const shot = await page.locator('svg').first().screenshot();
    tiles.push({ key, ms, png: shot.toString('base64') });
    await page.clock.runFor(ms);
  }
  const cells = tiles
    .map(
      (t) =>
        `<figure><img src="data:image/png;base64,${t.png}"><figcaption>${t.key} · ${t.ms / 2} ms</figcaption></figure>`,
    )
    .join('');
  const sheet = await context.newPage();
  await sheet.setViewportSize({ width: 1500, height: 600 });
  await sheet.setContent(
    `<style>body{margin:8px;font:14px sans-serif;display:grid;grid-template-columns:repeat(4,360px);gap:8px;background:#fffaf2}` +
      `figure{margin:0;border:1px solid #ccc}img{width:360px;display:block}figcaption{padding:2px 6px}</style>${cells}`,
  );
  await sheet.screenshot({ path: out, fullPage: true });
  await browser.close();
  console.log(`${tiles.length} scenes → ${out}`);
} finally {
  rmSync(dir, { recursive: true, force: true });
}

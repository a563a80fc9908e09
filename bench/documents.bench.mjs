// Documents benchmark: node bench/documents.bench.mjs
// The record export, readDelimited and bytesToBase64 in Node, then sheetRows in headless Chromium.
import { build } from 'esbuild';
import { mkdirSync, mkdtempSync, rmSync } from 'node:fs';
import { join } from 'node:path';
import { pathToFileURL } from 'node:url';

const cache = join(import.meta.dirname, '..', 'build', 'bench');
mkdirSync(cache, { recursive: true });
for (const runner of ['documents-node.ts', 'documents-chromium.ts']) {
  const dir = mkdtempSync(join(cache, 'run-'));
  const outfile = join(dir, 'run.mjs');
  try {
    await build({
      entryPoints: [join(import.meta.dirname, runner)],
      bundle: true,
      platform: 'node',
      format: 'esm',
      outfile,
      external: ['esbuild', 'playwright-core'],
      define: { __BENCH_DIR__: JSON.stringify(import.meta.dirname) },
      banner: { js: "import { createRequire } from 'node:module'; const require = createRequire(import.meta.url);" },
      logLevel: 'warning',
    });
    await import(pathToFileURL(outfile).href);
  } finally {
    rmSync(dir, { recursive: true, force: true });
  }
}

// Chores benchmark: node --expose-gc bench/chores.bench.mjs [--chromium]
// The chore index and the day lists on 200 chores with 1, 2 and 4 years of check-offs,
// in Node, or in headless Chromium with --chromium. With --expose-gc each timed index
// build starts after a full collection, so the figures show the build and not the heap.
import { build } from 'esbuild';
import { mkdirSync, mkdtempSync, rmSync } from 'node:fs';
import { join } from 'node:path';
import { pathToFileURL } from 'node:url';

const runner = process.argv.includes('--chromium') ? 'chores-chromium.ts' : 'chores-node.ts';
// Inside the repository, so the bundle finds node_modules.
const cache = join(import.meta.dirname, '..', 'build', 'bench');
mkdirSync(cache, { recursive: true });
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

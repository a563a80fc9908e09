// Care reminder benchmark: node bench/care-engine.bench.mjs [--chromium]
// Bundles the TypeScript runner with esbuild and runs it in Node, or in headless Chromium.
import { build } from 'esbuild';
import { mkdirSync, mkdtempSync, rmSync } from 'node:fs';
import { join } from 'node:path';
import { pathToFileURL } from 'node:url';

const runner = process.argv.includes('--chromium') ? 'care-engine-chromium.ts' : 'care-engine-node.ts';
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
    define: { __BENCH_DIR__: JSON.stringify(import.meta.dirname), __APP_VERSION__: '"bench"' },
    banner: { js: "import { createRequire } from 'node:module'; const require = createRequire(import.meta.url);" },
    logLevel: 'warning',
  });
  await import(pathToFileURL(outfile).href);
} finally {
  rmSync(dir, { recursive: true, force: true });
}

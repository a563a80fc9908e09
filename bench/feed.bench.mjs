// Feed benchmark: node --expose-gc bench/feed.bench.mjs (without the flag, collections fall into the rounds)
// Bundles the TypeScript runner with esbuild and runs it in Node: the Feed page's estimates
// (feedOnHand) over years of feedings.
import { build } from 'esbuild';
import { mkdirSync, mkdtempSync, rmSync } from 'node:fs';
import { join } from 'node:path';
import { pathToFileURL } from 'node:url';

// Inside the repository, so the bundle finds node_modules.
const cache = join(import.meta.dirname, '..', 'build', 'bench');
mkdirSync(cache, { recursive: true });
const dir = mkdtempSync(join(cache, 'run-'));
const outfile = join(dir, 'run.mjs');
try {
  await build({
    entryPoints: [join(import.meta.dirname, 'feed-node.ts')],
    bundle: true,
    platform: 'node',
    format: 'esm',
    outfile,
    define: { __APP_VERSION__: '"bench"' },
    logLevel: 'warning',
  });
  await import(pathToFileURL(outfile).href);
} finally {
  rmSync(dir, { recursive: true, force: true });
}

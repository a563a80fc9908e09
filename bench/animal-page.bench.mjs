// Animal page benchmark: node --expose-gc bench/animal-page.bench.mjs (without the flag, collections fall into the rounds)
// Bundles the TypeScript runner with esbuild and runs it in Node: one animal's page on farms of
// 100,000 and 200,000 records.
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
    entryPoints: [join(import.meta.dirname, 'animal-page-node.ts')],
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

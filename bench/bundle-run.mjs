// Bundles one TypeScript runner of bench/ with esbuild and runs it in Node; every benchmark starts here.
import { build } from 'esbuild';
import { mkdirSync, mkdtempSync, rmSync } from 'node:fs';
import { join } from 'node:path';
import { pathToFileURL } from 'node:url';
import { appVersion } from '../scripts/version.mjs';
import { syncDefines } from '../scripts/sync-endpoint.mjs';

export async function runBundled(runner) {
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
      define: { __BENCH_DIR__: JSON.stringify(import.meta.dirname), __APP_VERSION__: JSON.stringify(appVersion()), ...syncDefines() },
      banner: { js: "import { createRequire } from 'node:module'; const require = createRequire(import.meta.url);" },
      logLevel: 'warning',
    });
    await import(pathToFileURL(outfile).href);
  } finally {
    rmSync(dir, { recursive: true, force: true });
  }
}

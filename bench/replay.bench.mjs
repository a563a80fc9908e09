// Replay benchmark: node bench/replay.bench.mjs [--chromium | --webkit | --resent-treatments | --hot]
// Bundles the TypeScript runner with esbuild and runs it in Node, in
// headless Chromium with --chromium, or in the real program's WebKit with
// --webkit (after scripts/build.sh, under Xvfb); --resent-treatments times the
// replay of treatments that are each sent twice; --hot runs the records' hot cases in Node.
import { build } from 'esbuild';
import { mkdirSync, mkdtempSync, rmSync } from 'node:fs';
import { join } from 'node:path';
import { pathToFileURL } from 'node:url';

const runner = process.argv.includes('--chromium') ? 'replay-chromium.ts'
  : process.argv.includes('--webkit') ? 'replay-webkit.ts'
  : process.argv.includes('--resent-treatments') ? 'resent-treatments-node.ts'
  : process.argv.includes('--hot') ? 'records-hot-node.ts' : 'replay-node.ts';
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

// Sealing benchmark: node bench/sync-seal.bench.mjs [--chromium | --webkit]
// Seals and opens 10,000 events with the farm key (AES-256-GCM through Web Crypto), one at a time and
// 300 at once, in Node, in headless Chromium with --chromium, or in the real program's WebKit with
// --webkit (after scripts/build.sh, under Xvfb).
import { runBundled } from './bundle-run.mjs';

const runner = process.argv.includes('--chromium') ? 'sync-seal-chromium.ts'
  : process.argv.includes('--webkit') ? 'sync-seal-webkit.ts' : 'sync-seal-node.ts';
await runBundled(runner);

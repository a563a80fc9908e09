// Save latency and first draws on big farms: node --expose-gc bench/saves.bench.mjs [--sizes 100000,400000] [--saves N (0: none)] [--no-routes] [--routes a,b] [--profile <folder>] [--idle <ms>]
// (BARNLOW_DIST=<folder> draws the routes of another page build instead of dist/)
// Every route's first draw in Chromium needs scripts/build.sh first (dist/ and the loopback test host).
import { runBundled } from './bundle-run.mjs';

await runBundled('saves-node.ts');

// Chores benchmark: node --expose-gc bench/chores.bench.mjs [--chromium]
// The chore index and the day lists on 200 chores with 1, 2 and 4 years of check-offs,
// in Node, or in headless Chromium with --chromium. With --expose-gc each timed index
// build starts after a full collection, so the figures show the build and not the heap.
import { runBundled } from './bundle-run.mjs';

const runner = process.argv.includes('--chromium') ? 'chores-chromium.ts' : 'chores-node.ts';
await runBundled(runner);

// Chores benchmark: node --expose-gc bench/chores.bench.mjs [--chromium]
// The chore index, the day lists, last week's report card and the "Last 7 days" tally on 200
// chores with 1, 2 and 4 years of check-offs (the report card and tally in Node only),
// in Node, or in headless Chromium with --chromium. With --expose-gc each timed index
// build starts after a full collection, so the figures show the build and not the heap.
import { runBundled } from './bundle-run.mjs';

const runner = process.argv.includes('--chromium') ? 'chores-chromium.ts' : 'chores-node.ts';
await runBundled(runner);

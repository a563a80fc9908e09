// Production benchmark: node --expose-gc bench/production.bench.mjs (without the flag, collections fall into the rounds)
// The Production page (week and month view) and a month's snapshot over years of eggs and milk.
import { runBundled } from './bundle-run.mjs';

await runBundled('production-node.ts');

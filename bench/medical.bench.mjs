// Medical pop-up benchmark: node --expose-gc bench/medical.bench.mjs
// The entries to acknowledge after one change, on 50,000- and 100,000-event farms.
import { runBundled } from './bundle-run.mjs';

await runBundled('medical-node.ts');

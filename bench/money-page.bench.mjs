// Money page benchmark: node --expose-gc bench/money-page.bench.mjs (without the flag, collections fall into the rounds)
// The Money page and the year-end records over ten years of entries, at three sizes a doubling apart.
import { runBundled } from './bundle-run.mjs';

await runBundled('money-page-node.ts');

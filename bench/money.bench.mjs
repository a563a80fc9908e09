// Money benchmark: node --expose-gc bench/money.bench.mjs (without the flag, collections fall into the rounds)
// The money rows, summary and tax file of ten years of money at one, two and four times the size.
import { runBundled } from './bundle-run.mjs';

await runBundled('money-node.ts');

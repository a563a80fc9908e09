// Printed records benchmark: node --expose-gc bench/print-records.bench.mjs (add --max-semi-space-size=128 to keep
// V8's young-generation copying of the many small page strings out of the figures; PRINT_BENCH_SIZES=500,1000 picks sizes)
// The full records of 500, 1,000 and 2,000 animals with ten years of history, written as one PDF.
import { runBundled } from './bundle-run.mjs';

await runBundled('print-records-node.ts');

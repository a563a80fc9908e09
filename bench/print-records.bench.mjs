// Printed records benchmark: node --expose-gc bench/print-records.bench.mjs
// The full records of 500, 1,000 and 2,000 animals with ten years of history, written as one PDF.
import { runBundled } from './bundle-run.mjs';

await runBundled('print-records-node.ts');

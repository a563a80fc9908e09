// Meat-batch benchmark: node --expose-gc bench/meat-batches.bench.mjs (without the flag, collections fall into the rounds)
// The Production page's batch table over ten years of broiler batches on shared rations.
import { runBundled } from './bundle-run.mjs';

await runBundled('meat-batches-node.ts');

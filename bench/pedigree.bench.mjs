// Pedigree benchmark: node --expose-gc bench/pedigree.bench.mjs (without the flag, collections fall into the rounds)
// The pairing planner of a doe among 2,500 and 5,000 bucks, and the pedigree card of an animal with 15, 30 and 60 known generations.
import { runBundled } from './bundle-run.mjs';

await runBundled('pedigree-node.ts');

// Animals benchmark: node --expose-gc bench/animals.bench.mjs (without the flag, collections fall into the rounds)
// The Animals list by species and by growth, the inbreeding of every animal of a farm and the known generations of a closed herd.
import { runBundled } from './bundle-run.mjs';

await runBundled('animals-node.ts');

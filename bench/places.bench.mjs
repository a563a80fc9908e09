// Pastures benchmark: node --expose-gc bench/places.bench.mjs (without the flag, collections fall into the rounds)
// A paddock's season report, the pasture tables of the export and the statuses of many paddocks.
import { runBundled } from './bundle-run.mjs';

await runBundled('places-node.ts');

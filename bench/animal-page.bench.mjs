// Animal page benchmark: node --expose-gc bench/animal-page.bench.mjs (without the flag, collections fall into the rounds)
// One animal's page on farms of 100,000 and 200,000 records.
import { runBundled } from './bundle-run.mjs';

await runBundled('animal-page-node.ts');

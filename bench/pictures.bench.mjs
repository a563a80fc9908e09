// Pictures benchmark: node --expose-gc bench/pictures.bench.mjs
// The Farm pictures page and the daily picture clean-up on 2,500 to 20,000 pictures (each size a doubling).
import { runBundled } from './bundle-run.mjs';

await runBundled('pictures-node.ts');

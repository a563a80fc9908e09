// Home screen benchmark: node bench/home-screen.bench.mjs
// One Today home draw's data (items, lanes, day parts, still to do) on 200 chores with 1, 2 and
// 4 years of check-offs, in Node.
import { runBundled } from './bundle-run.mjs';

await runBundled('home-screen-node.ts');

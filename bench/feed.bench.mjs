// Feed benchmark: node --expose-gc bench/feed.bench.mjs (without the flag, collections fall into the rounds)
// The Feed page's estimates (feedOnHand) over years of feedings.
import { runBundled } from './bundle-run.mjs';

await runBundled('feed-node.ts');

// Step timer benchmark: node --expose-gc bench/chore-timers.bench.mjs
// The one-second tick's look at the running timers, with a week and with years of timers behind it.
import { runBundled } from './bundle-run.mjs';

await runBundled('chore-timers-node.ts');

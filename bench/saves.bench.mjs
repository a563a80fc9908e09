// Save latency and first draws on big farms: node --expose-gc bench/saves.bench.mjs [--sizes 100000,400000] [--saves N]
import { runBundled } from './bundle-run.mjs';

await runBundled('saves-node.ts');

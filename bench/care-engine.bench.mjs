// Care reminder benchmark: node bench/care-engine.bench.mjs [--chromium]
import { runBundled } from './bundle-run.mjs';

const runner = process.argv.includes('--chromium') ? 'care-engine-chromium.ts' : 'care-engine-node.ts';
await runBundled(runner);

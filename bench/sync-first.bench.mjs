// Sync benchmark: node bench/sync-first.bench.mjs [--sizes 10000,100000]
// The first sync of a farm of each size to an empty second copy through the real relay on loopback
// (events per second, peak memory of the process), and a run with nothing new, which must not grow
// with the farm's history. Needs build/relay/barnlow-relay (scripts/build.sh).
import { join } from 'node:path';
import { runBundled } from './bundle-run.mjs';

process.env.BARNLOW_RELAY ??= join(import.meta.dirname, '..', 'build', 'relay', 'barnlow-relay');

await runBundled('sync-first-node.ts');

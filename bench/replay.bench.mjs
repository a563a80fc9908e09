// Replay benchmark: node bench/replay.bench.mjs [--chromium | --webkit | --resent-treatments | --hot]
// Parse + replay against JSON.parse in Node, in headless Chromium with --chromium, or in the real program's WebKit with
// --webkit (after scripts/build.sh, under Xvfb); --resent-treatments times the
// replay of treatments that are each sent twice; --hot runs the records' hot cases in Node.
import { runBundled } from './bundle-run.mjs';

const runner = process.argv.includes('--chromium') ? 'replay-chromium.ts'
  : process.argv.includes('--webkit') ? 'replay-webkit.ts'
  : process.argv.includes('--resent-treatments') ? 'resent-treatments-node.ts'
  : process.argv.includes('--hot') ? 'records-hot-node.ts' : 'replay-node.ts';
await runBundled(runner);

// Celebration frame-time benchmark: node bench/celebrations.bench.mjs [--all | --scenes key,key]
// Plays the heaviest drawn scenes (or every drawn scene once with --all, to find the heaviest) in
// headless Chromium and reports, per display frame, the time of the scene's own frame work and the
// time from frame to frame: median, p95, the longest, and how many frames took over 16 ms.
import { runBundled } from './bundle-run.mjs';

const args = process.argv.slice(2);
const listed = args.includes('--scenes') ? args[args.indexOf('--scenes') + 1] : undefined;
process.env.BARNLOW_CELEB_BENCH = JSON.stringify(
  args.includes('--all') ? { all: true, plays: 1 } : { scenes: listed?.split(',').filter(Boolean), plays: 3 },
);
await runBundled('celebrations-chromium.ts');

// Celebration frame-time benchmark: node bench/celebrations.bench.mjs
// Plays the drawn scenes (cow, pig, rabbit) in headless Chromium and reports the time of each
// display frame's scene work and the time from frame to frame, with the most elements drawn at once.
import { runBundled } from './bundle-run.mjs';

await runBundled('celebrations-chromium.ts');

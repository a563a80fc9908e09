// Runs the celebration frame-time measurement in headless Chromium.
import { join } from 'node:path';
import { runPageInChromium } from './chromium-run';

declare const __BENCH_DIR__: string;

await runPageInChromium(join(__BENCH_DIR__, 'celebrations-page.ts'));

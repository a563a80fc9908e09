// Runs the chores measuring page in headless Chromium.
import { join } from 'node:path';
import { runPageInChromium } from './chromium-run';

declare const __BENCH_DIR__: string;

// The page may collect garbage before each timed round.
await runPageInChromium(join(__BENCH_DIR__, 'chores-page.ts'), ['--js-flags=--expose-gc']);

// Runs the replay measuring page in headless Chromium.
import { join } from 'node:path';
import { runPageInChromium } from './chromium-run';

declare const __BENCH_DIR__: string;

// The measuring page collects garbage before each timed run, as a freshly opened page starts clean.
await runPageInChromium(join(__BENCH_DIR__, 'replay-page.ts'), ['--js-flags=--expose-gc']);

// Runs the celebration frame-time measurement in headless Chromium; the choice of scenes goes to the
// page as celebrations-choice.json.
import { writeFileSync } from 'node:fs';
import { join } from 'node:path';
import { runPageInChromium } from './chromium-run';

declare const __BENCH_DIR__: string;

await runPageInChromium(join(__BENCH_DIR__, 'celebrations-page.ts'), [], (root) => {
  writeFileSync(join(root, 'celebrations-choice.json'), process.env.BARNLOW_CELEB_BENCH ?? '{}');
});

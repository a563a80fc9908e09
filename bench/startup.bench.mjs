// Start-up benchmark of the real program: node bench/startup.bench.mjs [--runs N] [--sizes 0,100000,400000]
// Needs the built program, a display (Xvfb) and WebKitWebDriver.
import { runBundled } from './bundle-run.mjs';

await runBundled('startup-run.ts');

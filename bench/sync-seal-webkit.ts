// Runs the sealing measurement in the real desktop program's WebKit (see webkit-run.ts).
import { runPageInWebKit } from './webkit-run';

declare const __BENCH_DIR__: string;

await runPageInWebKit(__BENCH_DIR__, 'sync-seal-page.ts', 'syncSealFigures');

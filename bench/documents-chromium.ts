// Runs the sheet-reading page in headless Chromium, serving it with its workbooks.
import { writeFileSync } from 'node:fs';
import { join } from 'node:path';
import { runPageInChromium } from './chromium-run';
import { workbook } from './documents-workload';

declare const __BENCH_DIR__: string;

await runPageInChromium(join(__BENCH_DIR__, 'documents-page.ts'), [], (root) => {
  for (const n of [50_000, 100_000]) writeFileSync(join(root, `sheet-${n}.bin`), workbook(n));
});

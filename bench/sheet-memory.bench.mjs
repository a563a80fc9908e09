// Sheet readers' memory benchmark: DISPLAY=:N node bench/sheet-memory.bench.mjs (after scripts/build.sh)
// The page process's peak memory in the real program while each hostile spreadsheet is refused.
import { runBundled } from './bundle-run.mjs';

await runBundled('sheet-memory.ts');

// Spreadsheet import check benchmark: node --expose-gc bench/sheet-import.bench.mjs
// Checking 1,250 to 5,000 animal rows; the time a row should stay the same as the sheet grows.
import { runBundled } from './bundle-run.mjs';

await runBundled('sheet-import-node.ts');

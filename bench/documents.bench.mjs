// Documents benchmark: node bench/documents.bench.mjs
// The record export, readDelimited and bytesToBase64 in Node, then sheetRows in headless Chromium.
import { runBundled } from './bundle-run.mjs';

for (const runner of ['documents-node.ts', 'documents-chromium.ts']) await runBundled(runner);

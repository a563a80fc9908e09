// Runs in the page: sheetRows over workbooks of 50k and 100k rows served beside it,
// and bytesToBase64 of 20 MB with the web view's encoder.
import { bytesToBase64 } from '../web/documents/pdf/base64';
import { sheetRows } from '../web/documents/sheets/sheet-rows';

async function time(bytes: Uint8Array): Promise<number> {
  let least = Number.POSITIVE_INFINITY;
  for (let i = 0; i < 3; i++) {
    const t = performance.now();
    const sheets = await sheetRows(bytes);
    least = Math.min(least, performance.now() - t);
    if (sheets[0]!.rows.length < 50_000) throw new Error('rows missing');
  }
  return least;
}

(async () => {
  const sizes = [50_000, 100_000];
  const ms: number[] = [];
  for (const n of sizes) ms.push(await time(new Uint8Array(await (await fetch(`/sheet-${n}.bin`)).arrayBuffer())));
  const big = new Uint8Array(20 * 1024 * 1024);
  let b64 = Number.POSITIVE_INFINITY;
  for (let i = 0; i < 3; i++) {
    const t = performance.now();
    if (bytesToBase64(big).length === 0) throw new Error('empty');
    b64 = Math.min(b64, performance.now() - t);
  }
  const out = document.createElement('pre');
  out.id = 'figures';
  out.textContent = `sheetRows (chromium): ${sizes.map((n, i) => `${n} rows ${ms[i]!.toFixed(0)} ms`).join(', ')}, x${(ms[1]! / ms[0]!).toFixed(2)} time for x2 rows\n` +
    `bytesToBase64 of 20 MB (chromium): ${b64.toFixed(0)} ms`;
  document.body.append(out);
})().catch((err: unknown) => {
  document.body.append(`failed: ${String(err)}`);
});

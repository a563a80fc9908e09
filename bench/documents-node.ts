// The documents' writers and the delimited reader in Node: the record export at N and 2N events,
// readDelimited at 50k and 100k rows, bytesToBase64 of 20 MB against Node's own encoder.
import { parseLogText } from '../web/core/log/event';
import { rebuildState } from '../web/core/log/rebuild-state';
import { exportFileSet } from '../web/documents/export/export-set';
import { bytesToBase64 } from '../web/documents/pdf/base64';
import { readDelimited } from '../web/documents/sheets/delimited';
import { delimitedText } from './documents-workload';
import { generateLog } from './replay-workload';
import { best } from './replay-run';

const lines: string[] = [`documents benchmark (node ${process.version})`];
let sink = 0;

const sizes = [100_000, 200_000];
const exportMs = sizes.map((n) => {
  const state = rebuildState(parseLogText(generateLog(n)).events);
  return best(() => {
    sink += Object.keys(exportFileSet(state, (kg) => kg * 2.20462, 'lb', '2026-05-02')).length;
  });
});
lines.push(`exportFileSet: ${sizes.map((n, i) => `${n} events ${exportMs[i]!.toFixed(0)} ms`).join(', ')}, x${(exportMs[1]! / exportMs[0]!).toFixed(2)} time for x2 events`);

const rows = [50_000, 100_000];
const readMs = rows.map((n) => {
  const text = delimitedText(n);
  return best(() => {
    sink += readDelimited(text).length;
  });
});
lines.push(`readDelimited: ${rows.map((n, i) => `${n} rows ${readMs[i]!.toFixed(0)} ms`).join(', ')}, x${(readMs[1]! / readMs[0]!).toFixed(2)} time for x2 rows`);

const bytes = new Uint8Array(20 * 1024 * 1024);
for (let i = 0; i < bytes.length; i++) bytes[i] = (i * 2654435761) >>> 24;
const ours = best(() => {
  sink += bytesToBase64(bytes).length;
});
const node = best(() => {
  sink += Buffer.from(bytes.buffer, bytes.byteOffset, bytes.byteLength).toString('base64').length;
});
lines.push(`bytesToBase64 of 20 MB: ${ours.toFixed(0)} ms, Node's Buffer ${node.toFixed(0)} ms, x${(ours / node).toFixed(2)}`);

if (sink === 0) throw new Error('nothing measured');
console.log(lines.join('\n'));

// The page process's peak memory while the real program's sheet readers refuse each hostile
// file (and read one good 20 MB CSV), above what the page held before the read. Needs a display
// and a built program (scripts/build.sh).
import { spawn } from 'node:child_process';
import { mkdirSync, mkdtempSync, rmSync, writeFileSync } from 'node:fs';
import { tmpdir } from 'node:os';
import { join } from 'node:path';
import { HOSTILE_SHEETS } from '../tests/support/hostile-sheets';
import { memoryOf, resetPeak, webProcesses } from '../tests/browser/support/processes';
import { freePort, startTargetDriver, type DriverSession } from '../tests/browser/support/webdriver';

declare const __BENCH_DIR__: string;

const PROGRAM = join(__BENCH_DIR__, '..', 'build', 'src', 'shell', 'barnlow');
const MB = 1024 * 1024;

interface Case {
  label: string;
  name: string;
  /** Script that leaves the file as window.benchFile (args[0]: base64 bytes, when given). */
  make: string;
  b64?: string;
  expect: string;
}

/** A file of one byte repeated is made in the page; any other is sent as base64. */
function caseOf(label: string, name: string, bytes: Uint8Array, expect: string): Case {
  const first = bytes[0] ?? 0;
  if (bytes.length > 4 * MB && bytes.every((b) => b === first)) {
    return { label, name, expect, make: `window.benchFile = new File([new Uint8Array(${bytes.length}).fill(${first})], ${JSON.stringify(name)});` };
  }
  return {
    label, name, expect, b64: Buffer.from(bytes).toString('base64'),
    make: `const bin = atob(args[0]); const b = new Uint8Array(bin.length); for (let i = 0; i < bin.length; i++) b[i] = bin.charCodeAt(i);
           window.benchFile = new File([b], ${JSON.stringify(name)});`,
  };
}

const GOOD_CSV: Case = {
  label: 'a good CSV of 20 MB (50,000 rows, read)', name: 'herd.csv', expect: 'read 50001 rows',
  make: `const line = 'T1,' + 'Bess the brown goat '.repeat(19) + ',2024-03-14,12.5\\n';
         window.benchFile = new File(['tag,note,born,weight\\n', ...Array(50000).fill(line)], 'herd.csv');`,
};

async function measure(session: DriverSession, page: number, c: Case): Promise<string> {
  await session.run(`${c.make}\nawait new Promise((r) => setTimeout(r, 500)); return null;`, c.b64);
  const before = memoryOf(page).rss;
  resetPeak(page);
  const t0 = performance.now();
  const answer = await session.run<string>(`
    const pages = await import(document.querySelector('script[src]').src);
    try {
      const sheets = await pages.readSheetFile(window.benchFile);
      return 'read ' + sheets[0].rows.length + ' rows';
    } catch (e) { return e.message; } finally { window.benchFile = null; }`);
  const ms = performance.now() - t0;
  const { peak } = memoryOf(page);
  const above = (peak - before) / MB;
  const ok = answer === c.expect ? '' : `  (expected "${c.expect}")`;
  return `${c.label.padEnd(58)} ${above.toFixed(0).padStart(5)} MB above the page  ${(ms / 1000).toFixed(1).padStart(5)} s  "${answer}"${ok}`;
}

if (!process.env.DISPLAY) throw new Error('sheet-memory needs a display (start Xvfb and set DISPLAY)');
const home = mkdtempSync(join(tmpdir(), 'barnlow-bench-sheets-'));
const folder = join(home, 'com.barnlow.farm');
mkdirSync(folder);
writeFileSync(join(folder, 'barnlow-log.jsonl'), JSON.stringify({ id: 't0', at: '2026-01-01T00:00:00.000Z', dev: 'd1', kind: 'terms.ok', data: { v: 1, by: 'Ann' } }) + '\n');
const target = `127.0.0.1:${await freePort()}`;
const program = spawn(PROGRAM, ['--automation'], { env: { ...process.env, XDG_DATA_HOME: home, WEBKIT_INSPECTOR_SERVER: target }, stdio: 'ignore' });
const driver = await startTargetDriver(target);
try {
  const cases = [GOOD_CSV];
  for (const h of HOSTILE_SHEETS) cases.push(caseOf(h.label, h.name, await h.bytes(), h.message));
  const lines: string[] = [];
  for (const c of cases) {
    // Each file in a freshly loaded page, so one read's garbage doesn't count toward the next.
    const session = await driver.session();
    await session.run(`location.reload(); return null;`).catch(() => null);
    const fresh = await driver.session();
    await fresh.run(`while (document.documentElement.dataset.ready !== '1') await new Promise((r) => setTimeout(r, 50)); return null;`);
    const [page] = webProcesses(program.pid!);
    const line = await measure(fresh, page!, c);
    console.log(line);
    lines.push(line);
  }
  const [page] = webProcesses(program.pid!);
  console.log(`page process now: ${(memoryOf(page!).rss / MB).toFixed(0)} MB resident; target: under 300 MB above the page for every file`);
} finally {
  driver.close();
  program.kill();
  rmSync(home, { recursive: true, force: true });
}

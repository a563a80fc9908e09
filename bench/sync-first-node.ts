// The first sync of a whole farm to an empty second copy, and a run with nothing new, against the
// real relay on loopback (Node; the relay from build/relay after scripts/build.sh). Events only: the
// picture share is not part of this measure.
import { readFileSync } from 'node:fs';
import { startRelay } from '../tests/browser/support/relay';
import { fetchTrusting } from '../tests/web/sync/trusting-fetch';
import { useMemoryStorage } from '../tests/web/sync/memory-storage';
import * as records from '../web/core/store/records';
import { saveSyncConfig, startFarm, syncConfig, syncNow, syncStatus } from '../web/sync';
import { dropHeldSentIds } from '../web/sync/run/sent-ids';
import { registerService } from '../web/core/shell/service-registry';

// Starting a farm ends with a first run, as the program's registration makes it.
registerService('syncNow', syncNow);

function arg(name: string, fallback: string): string {
  const i = process.argv.indexOf(name);
  return i > 0 ? process.argv[i + 1]! : fallback;
}

const sizes = arg('--sizes', '10000,100000').split(',').map(Number);
Object.defineProperty(globalThis, 'navigator', { value: { onLine: true, userAgent: 'Node' }, configurable: true });

function farmLog(n: number): string {
  const lines: string[] = [];
  const start = Date.parse('2016-01-01T06:00:00Z');
  for (let i = 0; i < n; i++) {
    const at = new Date(start + i * 3_600_000).toISOString();
    const data = i % 3 === 0 ? { date: at.slice(0, 10), count: i % 17 } : { text: `note ${i} about the goats and the fence by the north paddock` };
    lines.push(JSON.stringify({ id: `a${String(i).padStart(7, '0')}`, at, dev: 'wA', kind: i % 3 === 0 ? 'eggs' : 'note.add', data }));
  }
  return lines.join('\n') + '\n';
}

function median(values: number[]): number {
  const s = [...values].sort((a, b) => a - b);
  return s[Math.floor(s.length / 2)]!;
}

const relay = await startRelay();
globalThis.fetch = fetchTrusting(readFileSync(relay.certificate, 'utf8'));
try {
  for (const n of sizes) {
    // The first copy: the whole farm, sent up.
    useMemoryStorage();
    localStorage.setItem('barnlow-dev', 'wA');
    localStorage.setItem('barnlow-log', farmLog(n));
    dropHeldSentIds();
    await records.loadRecords();
    let t = performance.now();
    await startFarm(relay.url);
    const pushMs = performance.now() - t;
    if (syncStatus().state !== 'ok') throw new Error(`push: ${syncStatus().msg}`);
    const farm = syncConfig()!;

    // The second copy, empty, joins and takes it all in.
    useMemoryStorage();
    localStorage.setItem('barnlow-dev', 'wB');
    saveSyncConfig({ ...farm, lastSeq: 0, pushed: [], joined: new Date().toISOString() });
    dropHeldSentIds();
    await records.loadRecords();
    let peak = process.memoryUsage().rss;
    const sampler = setInterval(() => (peak = Math.max(peak, process.memoryUsage().rss)), 20);
    t = performance.now();
    await syncNow();
    const pullMs = performance.now() - t;
    clearInterval(sampler);
    if (syncStatus().state !== 'ok' || records.appState.log.length !== n) throw new Error(`pull: ${syncStatus().msg}, ${records.appState.log.length} of ${n}`);

    const idle: number[] = [];
    for (let i = 0; i < 7; i++) {
      t = performance.now();
      await syncNow();
      idle.push(performance.now() - t);
    }
    console.log(
      `${n} events: first copy sends ${(n / (pushMs / 1000)).toFixed(0)} events/s; ` +
        `empty second copy takes in ${(n / (pullMs / 1000)).toFixed(0)} events/s (${(pullMs / 1000).toFixed(1)} s, peak ${(peak / 2 ** 20).toFixed(0)} MB of the process); ` +
        `a run with nothing new ${median(idle).toFixed(1)} ms (median of 7)`,
    );
  }
} finally {
  await relay.stop();
  relay.remove();
}

// Two copies of one farm through the real relay on loopback, one of them on a machine whose clock runs
// 3 hours fast: the relay's time sets its app clock right at the first reply, what it records after that
// carries the true time, and both copies end with the same records in the same order.
import { afterAll, beforeAll, expect, test } from 'vitest';
import { existsSync, readdirSync, readFileSync } from 'node:fs';
import { join } from 'node:path';
import { lastMonthSnapshotLine, lineMaker, recordsIn } from './support/record-file';
import { farmOf, inCopy, settledSyncState, startSyncCopies, type SyncCopies, type SyncCopy } from '../support/sync-copies';
import { rebuildState } from '../../web/core/log/rebuild-state';
import type { LogEvent } from '../../web/core/log/event';

const HOURS_FAST = 3;
/** The machine's clock as this copy's page sees it: every Date reads 3 hours ahead. */
const FAST_CLOCK = `(() => {
  const Real = Date;
  const ahead = ${HOURS_FAST * 3_600_000};
  class Fast extends Real {
    constructor(...args) { if (args.length === 0) super(Real.now() + ahead); else super(...args); }
    static now() { return Real.now() + ahead; }
  }
  globalThis.Date = Fast;
})();`;

const line = lineMaker('ck', '2026-06-01T08:00:00.000Z');
const FARM_LINES = [
  line('terms.ok', { v: 1, by: 'Ann' }, 'pc'),
  line('farm.set', { name: 'Clockwork Acres', units: 'imperial' }, 'pc'),
  line('device.set', { dev: 'pc', kind: 'pc', name: 'Office PC', pid: null }, 'pc'),
  line('unit.add', { uid: 'g-1', species: 'goat', sex: 'F', name: 'Juniper' }, 'pc'),
  // On file, so the PC's own snapshot 15 s after start never lands after the last sync of a slow run.
  lastMonthSnapshotLine(undefined, 'pc'),
];

let sync: SyncCopies;

beforeAll(async () => {
  sync = await startSyncCopies();
});

afterAll(async () => {
  await sync?.close();
});

function diagnosticLog(copy: SyncCopy): string {
  const folder = join(copy.host.dataFolder, 'logs');
  if (!existsSync(folder)) return '';
  return readdirSync(folder).map((f) => readFileSync(join(folder, f), 'utf8')).join('');
}

test("a copy whose clock runs 3 hours fast takes the relay's time; both copies end equal and in true order", async () => {
  const pc = await sync.open(FARM_LINES, { dev: 'pc' });
  expect(await inCopy(pc, 'await pages.startFarm(); return pages.syncStatus().state;')).toBe('ok');
  const code = await inCopy<string>(pc, 'return pages.makeInvite();');

  const fast = await sync.open([line('terms.ok', { v: 1, by: 'Ann' }, 'fast')], { dev: 'fast', initScript: FAST_CLOCK });
  // Before any reply of the relay the copy's app clock is its machine's: 3 hours ahead.
  const before = await inCopy<number>(fast, 'return Date.now();');
  expect(before - Date.now()).toBeGreaterThan(HOURS_FAST * 3_600_000 - 60_000);
  expect(await inCopy(fast, 'return pages.joinFarm(arg, true);', code)).toBe('Clockwork Acres');
  await inCopy(fast, 'await pages.syncNow(); return 1;');
  await expect.poll(() => diagnosticLog(fast), { timeout: 10_000 }).toMatch(/clock: Barnlow's clock was 1(79|80|81) min ahead of the sync server - set back to the server's time/);

  // Recorded on the fast copy first, then on the PC: each carries the true time, so the fast one sorts first.
  const wrote = Date.now();
  await inCopy(fast, `await pages.appendEvents({ kind: 'eggs', data: { date: '2026-06-02', count: 7 } }); return 1;`);
  await new Promise((r) => setTimeout(r, 1_100));
  await inCopy(pc, `await pages.appendEvents({ kind: 'eggs', data: { date: '2026-06-02', count: 5 } }); return 1;`);
  for (let round = 0; round < 2; round++) for (const c of [pc, fast]) await inCopy(c, 'await pages.syncNow(); return 1;');
  for (const c of [pc, fast]) expect(await settledSyncState(c)).toBe('ok');

  const a = recordsIn(pc.host.dataFolder);
  const b = recordsIn(fast.host.dataFolder);
  const ids = (list: LogEvent[]) => list.map((e) => e.id).sort();
  expect(ids(a)).toEqual(ids(b));
  expect(new Set(ids(a)).size).toBe(a.length);
  expect(farmOf(a)).toEqual(farmOf(b));
  const fastEggs = a.find((e) => e.kind === 'eggs' && e.dev === 'fast')!;
  const pcEggs = a.find((e) => e.kind === 'eggs' && e.dev === 'pc')!;
  expect(Math.abs(Date.parse(fastEggs.at) - wrote)).toBeLessThan(5 * 60_000);
  expect(fastEggs.at < pcEggs.at).toBe(true);
  const order = rebuildState(b).log.filter((e) => e.kind === 'eggs').map((e) => e.dev);
  expect(order).toEqual(['fast', 'pc']);
});

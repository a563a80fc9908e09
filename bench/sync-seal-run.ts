// Sealing and opening a farm's events with the farm key, as a sync run sends and takes them:
// one at a time, and in batches of 300 in flight together (a push's batch).
import { lock, unlock, type Sealed } from '../web/sync/keys/seal';

export const EVENT_COUNT = 10_000;
const BATCH = 300;
const ROUNDS = 3;

function farmEvents(n: number): string[] {
  const kinds = ['chore.done', 'eggs', 'weight', 'health.check', 'money.set', 'unit.edit'];
  return Array.from({ length: n }, (_, i) =>
    JSON.stringify({
      id: `m${(1_780_000_000_000 + i * 61_000).toString(36)}-pc1abc-${(i % 1_000_000).toString(36)}-k3z9`,
      at: new Date(1_780_000_000_000 + i * 61_000).toISOString(),
      dev: 'pc1abc2',
      kind: kinds[i % kinds.length],
      data: { uid: `g-${i % 120}`, date: '2026-06-15', count: i % 17, note: i % 5 === 0 ? 'Ate well, a little lame on the left hind leg; checked hooves and trimmed.' : '' },
    }),
  );
}

async function timed<T>(work: () => Promise<T>): Promise<{ ms: number; value: T }> {
  const t = performance.now();
  const value = await work();
  return { ms: performance.now() - t, value };
}

async function inBatches<T, R>(items: readonly T[], one: (item: T) => Promise<R>): Promise<R[]> {
  const out: R[] = [];
  for (let i = 0; i < items.length; i += BATCH) out.push(...(await Promise.all(items.slice(i, i + BATCH).map(one))));
  return out;
}

export interface SealFigures {
  sealOne: number;
  openOne: number;
  sealBatch: number;
  openBatch: number;
  bytes: number;
}

/** The least time per event in µs of a few rounds, for each way. */
export async function measureSealing(): Promise<SealFigures> {
  const key = btoa(String.fromCharCode(...crypto.getRandomValues(new Uint8Array(32))));
  const events = farmEvents(EVENT_COUNT);
  await lock(key, 'warm up');
  const best = { sealOne: Infinity, openOne: Infinity, sealBatch: Infinity, openBatch: Infinity };
  let bytes = 0;
  for (let round = 0; round < ROUNDS; round++) {
    const one = await timed(async () => {
      const out: Sealed[] = [];
      for (const e of events) out.push(await lock(key, e));
      return out;
    });
    const opened = await timed(async () => {
      const out: string[] = [];
      for (const s of one.value) out.push(await unlock(key, s.iv, s.data));
      return out;
    });
    if (opened.value[EVENT_COUNT - 1] !== events[EVENT_COUNT - 1]) throw new Error('an event did not open as it was sealed');
    const batch = await timed(() => inBatches(events, (e) => lock(key, e)));
    const openedBatch = await timed(() => inBatches(batch.value, (s) => unlock(key, s.iv, s.data)));
    if (openedBatch.value[0] !== events[0]) throw new Error('an event did not open as it was sealed');
    bytes = one.value.reduce((sum, s) => sum + s.iv.length + s.data.length, 0);
    best.sealOne = Math.min(best.sealOne, one.ms);
    best.openOne = Math.min(best.openOne, opened.ms);
    best.sealBatch = Math.min(best.sealBatch, batch.ms);
    best.openBatch = Math.min(best.openBatch, openedBatch.ms);
  }
  const perEvent = (ms: number) => (ms * 1000) / EVENT_COUNT;
  return {
    sealOne: perEvent(best.sealOne),
    openOne: perEvent(best.openOne),
    sealBatch: perEvent(best.sealBatch),
    openBatch: perEvent(best.openBatch),
    bytes,
  };
}

export function formatSealFigures(engine: string, f: SealFigures): string {
  const us = (n: number) => `${n.toFixed(1)} µs`;
  return [
    `Sealing and opening ${EVENT_COUNT.toLocaleString('en-US')} events with the farm key (${engine}), per event:`,
    `  one at a time:        seal ${us(f.sealOne)}, open ${us(f.openOne)}`,
    `  ${BATCH} at once:          seal ${us(f.sealBatch)}, open ${us(f.openBatch)}`,
    `  sealed size: ${(f.bytes / 1024 / 1024).toFixed(2)} MiB of base64 (${Math.round(f.bytes / EVENT_COUNT)} bytes an event)`,
  ].join('\n');
}

// The sync run's bookkeeping against the real relay on loopback: what goes up, in which slices,
// what comes down, what is remembered between runs, and what a failure leaves behind.
import { afterAll, afterEach, beforeAll, beforeEach, describe, expect, test, vi } from 'vitest';
import type { LoopbackRelay } from '../../browser/support/relay';
import { restartRelay, startRelayForNode } from '../../support/sync-copies';
import { eventIdsOnRelay } from './relay-events';
import { freshCopy, putCopyAway } from './loopback-copy';

vi.mock('../../../web/core/kit/trouble-log', () => ({ troubleLog: vi.fn() }));
const { troubleLog } = await import('../../../web/core/kit/trouble-log');
const records = await import('../../../web/core/store/records');
const sync = await import('../../../web/sync');
const { dropHeldSentIds } = await import('../../../web/sync/run/sent-ids');
const { PAUSED } = await import('../../../web/sync/run/sync-run');
const { RESTORE_HOLD_KEY } = await import('../../../web/sync/restore/restore-hold');
const { registerService } = await import('../../../web/core/shell/service-registry');
// Starting a farm ends with a first run, as the program's registration makes it.
registerService('syncNow', sync.syncNow);

let relay: LoopbackRelay;
let trusted: typeof fetch;
/** Every relay call of a test: its action, and the items of a push. */
let calls: { action: string; items: number }[];
/** Answers for the next calls of an action, in place of the relay's. */
let overrides: Map<string, ((real: () => Promise<Response>) => Promise<Response>)[]>;

beforeAll(async () => {
  ({ relay, trusted } = await startRelayForNode());
});

afterAll(async () => {
  await relay?.stop();
  relay?.remove();
});

beforeEach(async () => {
  calls = [];
  overrides = new Map();
  vi.mocked(troubleLog).mockClear();
  await freshCopy(async (address: string, init: RequestInit) => {
    const action = new URL(address).searchParams.get('a') ?? '';
    const body = typeof init.body === 'string' ? (JSON.parse(init.body) as { items?: unknown[] }) : {};
    calls.push({ action, items: body.items?.length ?? 0 });
    const override = overrides.get(action)?.shift();
    const real = () => trusted(address, init);
    return override ? override(real) : real();
  });
});

afterEach(putCopyAway);

const count = (action: string) => calls.filter((c) => c.action === action);

/** Another copy of the same farm, sending straight to the relay. */
async function otherCopySends(events: Record<string, unknown>[]): Promise<void> {
  const config = sync.syncConfig()!;
  const items = [];
  for (const ev of events) items.push({ id: sync.eventRelayId(String(ev.id)), ...(await sync.lock(config.key, JSON.stringify(ev))) });
  await sync.syncRequest({ ...config, farm: config.farm }, 'push', {}, { items });
}

/** Everything the relay holds for the farm, opened. */
const onRelay = (): Promise<string[]> => eventIdsOnRelay(sync.syncConfig()!);

/** The relay's sequence number of the farm's newest event. */
async function lastOnRelay(): Promise<number> {
  const config = sync.syncConfig()!;
  let since = 0;
  for (;;) {
    const reply = await sync.syncRequest(config, 'pull', { since: String(since) });
    if (!reply.more) return reply.last as number;
    since = reply.last as number;
  }
}

async function startedFarm(): Promise<void> {
  await records.appendEvents({ kind: 'farm.set', data: { name: 'Hollow' } });
  await sync.startFarm(relay.url);
}

async function ownEvents(n: number): Promise<void> {
  const batch = Array.from({ length: n }, (_, i) => ({ kind: 'note.add', data: { text: `note ${i}` } }));
  await records.appendEvents(...batch);
}

describe('sending', () => {
  test('650 new events go in slices of 300, 300 and 50; when the third fails the next run sends only those 50', async () => {
    await startedFarm();
    expect(sync.syncStatus()).toMatchObject({ state: 'ok', msg: 'Sent 1, got 0', sent: 1 });
    await ownEvents(650);
    calls = [];
    overrides.set('push', [(real) => real(), (real) => real(), async () => new Response('{"ok":false,"error":"Too big"}', { status: 413 })]);
    await sync.syncNow();
    expect(count('push').map((c) => c.items)).toEqual([300, 300, 50]);
    expect(sync.syncStatus()).toMatchObject({ state: 'error', msg: 'Too big' });
    expect(troubleLog).toHaveBeenCalledWith('sync problem: Too big');
    calls = [];
    await sync.syncNow();
    expect(count('push').map((c) => c.items)).toEqual([50]);
    expect(sync.syncStatus()).toMatchObject({ state: 'ok', sent: 50, got: 0, msg: 'Sent 50, got 0' });
    const held = await onRelay();
    expect(held).toHaveLength(651);
    expect(new Set(held).size).toBe(651);
  });

  test('the sent list survives a restart of the page: a run after reloading sends nothing again', async () => {
    await startedFarm();
    await ownEvents(5);
    await sync.syncNow();
    dropHeldSentIds();
    await records.loadRecords();
    calls = [];
    await sync.syncNow();
    expect(count('push')).toHaveLength(0);
    expect(sync.syncStatus().msg).toBe('Up to date');
  });
});

describe('getting', () => {
  test("another copy's events are merged through the record checks, lastSeq moves on, listeners hear of the arrivals", async () => {
    await startedFarm();
    const heard: { id: string; dev: string }[][] = [];
    sync.onSyncArrivals((events) => heard.push(events.map((e) => ({ id: e.id, dev: e.dev }))));
    await otherCopySends([
      { id: 'ph1-a', at: '2026-12-01T08:00:00.000Z', dev: 'wPhone', kind: 'eggs', data: { count: 7, date: '2026-12-01' } },
      { id: 'ph1-b', at: '2026-12-01T08:01:00.000Z', dev: 'wPhone', kind: 'note.add', data: 'not a record' },
      { id: 42, at: 'x', kind: 'eggs' },
      { id: 'ph1-c', kind: 'eggs' },
    ]);
    await sync.syncNow();
    expect(sync.syncStatus()).toMatchObject({ state: 'ok', got: 2, msg: 'Sent 0, got 2' });
    const arrived = records.appState.log.filter((e) => e.dev === 'wPhone');
    expect(arrived.map((e) => e.id)).toEqual(['ph1-a', 'ph1-b']);
    expect(arrived[1]!.data).toEqual({});
    expect(heard).toEqual([[{ id: 'ph1-a', dev: 'wPhone' }, { id: 'ph1-b', dev: 'wPhone' }]]);
    expect(sync.syncConfig()!.lastSeq).toBe(await lastOnRelay());
    calls = [];
    await sync.syncNow();
    expect(sync.syncStatus().msg).toBe('Up to date');
    expect(heard).toHaveLength(1);
  });

  test('an event of this device that comes back in a pull is noted as sent and never pushed', async () => {
    await startedFarm();
    await otherCopySends([{ id: 'mine-1', at: '2026-12-01T08:00:00.000Z', dev: 'wPCone', kind: 'note.add', data: { text: 'kept' } }]);
    await sync.syncNow();
    calls = [];
    await sync.syncNow();
    expect(count('push')).toHaveLength(0);
    expect((await onRelay()).filter((id) => id === 'mine-1')).toHaveLength(1);
  });

  test('a reply that is not JSON ends the run with an error, and the next run takes everything in once', async () => {
    await startedFarm();
    await otherCopySends([{ id: 'ph2-a', at: '2026-12-01T08:00:00.000Z', dev: 'wPhone', kind: 'eggs', data: { count: 3 } }]);
    overrides.set('pull', [async () => new Response('<html>proxy error</html>', { status: 502 })]);
    await sync.syncNow();
    expect(sync.syncStatus()).toMatchObject({ state: 'error', msg: 'Sync server said 502' });
    await sync.syncNow();
    expect(sync.syncStatus()).toMatchObject({ state: 'ok', got: 1 });
    expect(records.appState.log.filter((e) => e.id === 'ph2-a')).toHaveLength(1);
  });

  test('a relay of version 3 or later makes one full re-check, logged; version 2 never does', async () => {
    await startedFarm();
    const withVersion = (v: number) => async (real: () => Promise<Response>) => {
      const reply = (await (await real()).json()) as Record<string, unknown>;
      return new Response(JSON.stringify({ ...reply, v }), { status: 200 });
    };
    calls = [];
    overrides.set('pull', [withVersion(2)]);
    await sync.syncNow();
    expect(count('pull')).toHaveLength(1);
    // A record the relay has but this copy lost track of: lastSeq is past it already.
    await otherCopySends([{ id: 'ph3-a', at: '2026-12-01T08:00:00.000Z', dev: 'wPhone', kind: 'eggs', data: { count: 1 } }]);
    const past = await lastOnRelay();
    sync.saveSyncConfig({ ...sync.syncConfig()!, lastSeq: past });
    calls = [];
    overrides.set('pull', [withVersion(3), withVersion(3)]);
    await sync.syncNow();
    expect(count('pull')).toHaveLength(2);
    expect(sync.syncConfig()).toMatchObject({ healed: 3, lastSeq: past });
    expect(troubleLog).toHaveBeenCalledWith('sync: one-time re-check of every record done - 1 missing record(s) taken in');
    calls = [];
    overrides.set('pull', [withVersion(3)]);
    await sync.syncNow();
    expect(count('pull')).toHaveLength(1);
  });
});

describe('the relay going away part-way', () => {
  async function restarted(): Promise<void> {
    relay = await restartRelay(relay);
  }

  test('killed in the middle of a push, then of a pull: the next run completes, nothing twice, nothing lost', async () => {
    await startedFarm();
    await ownEvents(700);
    overrides.set('push', [(real) => real(), async (real) => {
      await relay.stop();
      return real();
    }]);
    await sync.syncNow();
    expect(sync.syncStatus()).toMatchObject({ state: 'error', msg: "Can't reach the sync server - No internet?" });
    await restarted();
    calls = [];
    await sync.syncNow();
    expect(count('push').map((c) => c.items)).toEqual([300, 100]);
    const held = await onRelay();
    expect(held).toHaveLength(701);
    expect(new Set(held).size).toBe(701);

    // Another copy's 1,500 events come in pages of at most 1,200; the relay dies after the first page.
    const theirs = Array.from({ length: 1500 }, (_, i) => ({
      id: `ph9-${String(i).padStart(4, '0')}`, at: '2026-12-01T08:00:00.000Z', dev: 'wPhone', kind: 'note.add', data: { text: `n${i}` },
    }));
    for (let i = 0; i < theirs.length; i += 300) await otherCopySends(theirs.slice(i, i + 300));
    overrides.set('pull', [async (real) => {
      const answer = await real();
      await relay.stop();
      return answer;
    }]);
    await sync.syncNow();
    expect(sync.syncStatus().state).toBe('error');
    const firstPage = records.appState.log.filter((e) => e.dev === 'wPhone').length;
    expect(firstPage).toBeGreaterThan(0);
    expect(firstPage).toBeLessThan(1500);
    await restarted();
    await sync.syncNow();
    expect(sync.syncStatus()).toMatchObject({ state: 'ok', got: 1500 - firstPage });
    const arrived = records.appState.log.filter((e) => e.dev === 'wPhone').map((e) => e.id);
    expect(arrived).toHaveLength(1500);
    expect(new Set(arrived).size).toBe(1500);
  });
});

describe('the run itself', () => {
  test('no config: off at once; a waiting restore: paused with nothing sent', async () => {
    await sync.syncNow();
    expect(sync.syncStatus().state).toBe('off');
    expect(calls).toHaveLength(0);
    await startedFarm();
    await ownEvents(2);
    localStorage.setItem(RESTORE_HOLD_KEY, JSON.stringify({ mark: 'm1', n: 3, from: 'x.zip', at: '2026-12-01' }));
    calls = [];
    await sync.syncNow();
    expect(calls).toHaveLength(0);
    expect(sync.syncStatus()).toMatchObject({ state: 'ok', msg: PAUSED, sent: 0, got: 0 });
  });

  test('a run asked for while another is going is that same run', async () => {
    await startedFarm();
    await ownEvents(3);
    calls = [];
    const seen: string[] = [];
    sync.onSync((s) => seen.push(String(s.state)));
    const first = sync.syncNow();
    const second = sync.syncNow();
    expect(second).toBe(first);
    await Promise.all([first, second]);
    expect(count('push')).toHaveLength(1);
    expect(seen).toEqual(['busy', 'ok']);
  });
});

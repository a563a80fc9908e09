// A sitter link end to end against the real relay on loopback: the parent's copy puts the sealed
// guide up, a test sitter opens it with the PIN and posts sealed reports, and the next sitter step
// turns them into the farm's own events by "sitter-<sid>", leaving out and counting what the link
// does not allow.
import { afterAll, afterEach, beforeAll, beforeEach, describe, expect, test, vi } from 'vitest';
import type { LoopbackRelay } from '../../../browser/support/relay';
import { startRelayForNode } from '../../../support/sync-copies';
import { eventIdsOnRelay } from '../relay-events';
import { freshCopy, putCopyAway } from '../loopback-copy';
import { guideAnswer, inboxIds, openGuide, postReports, sitterAt, tryWrongPins, type SitterAddress } from '../../../support/sitter-client';

vi.mock('../../../../web/core/kit/trouble-log', () => ({ troubleLog: vi.fn() }));
const REDRAWN = 'data:image/jpeg;base64,/9j/REDRAWN';
vi.mock('../../../../web/core/store/picture-images', () => ({ makePreview: vi.fn(async () => REDRAWN) }));
const stored = new Map<string, string>();
vi.mock('../../../../web/core/store/pictures', async (original) => ({
  ...(await original<object>()),
  writePictureData: vi.fn(async (id: string, data: string) => void stored.set(id, data)),
  readPictureData: vi.fn(async () => null),
}));
const { troubleLog } = await import('../../../../web/core/kit/trouble-log');
const records = await import('../../../../web/core/store/records');
const sync = await import('../../../../web/sync');
const { registerService } = await import('../../../../web/core/shell/service-registry');
const { sitterStep } = await import('../../../../web/sync/sitter/sitter-step');
const { unlockSitter } = await import('../../../../web/sync/sitter/sitter-exchange');
const books = await import('../../../../web/sync/sitter/sitter-books');
const { addDays, localToday } = await import('../../../../web/core/dates');
registerService('syncNow', sync.syncNow);

const SID = 'Sid0abcdefghijklmnopqr';
const SECRET = 'Secret0abcdefghijklmnopqrstuvwxy';
const PIN = '4821';
const PNG = `data:image/png;base64,${Buffer.from([0x89, 0x50, 0x4e, 0x47, 0x0d, 0x0a, 0x1a, 0x0a, 0, 0, 0, 13, 0x49, 0x48, 0x44, 0x52, 0, 0, 0, 4, 0, 0, 0, 3, 8, 2, 0, 0, 0]).toString('base64')}`;

let relay: LoopbackRelay;
let trusted: typeof fetch;
let actions: string[];

beforeAll(async () => {
  ({ relay, trusted } = await startRelayForNode());
});

afterAll(async () => {
  await relay?.stop();
  relay?.remove();
});

beforeEach(async () => {
  stored.clear();
  actions = [];
  vi.mocked(troubleLog).mockClear();
  await freshCopy(async (address: string, init: RequestInit) => {
    actions.push(new URL(address).searchParams.get('a') ?? '');
    return trusted(address, init);
  });
});

afterEach(putCopyAway);

const today = () => localToday();

async function farmWithLink(perms: Record<string, boolean> = {}): Promise<SitterAddress> {
  await records.appendEvents(
    { kind: 'farm.set', data: { name: 'Hollow Creek', phone: '555-0100' } },
    { kind: 'device.set', data: { dev: 'wPCone', kind: 'pc', name: 'Office PC' } },
    { kind: 'person.set', data: { pid: 'kid1', name: 'Ada', role: 'youth' } },
    { kind: 'chore.set', data: { cid: 'c-hens', title: 'Feed the hens', every: 'day', assign: ['kid1'] } },
    { kind: 'feed.set', data: { fid: 'f-layer', name: 'Layer pellets', unit: 'lb' } },
    { kind: 'unit.add', data: { uid: 'u-daisy', kind: 'animal', species: 'goat', name: 'Daisy', sex: 'F', status: 'active', location: 'Barn' } },
  );
  await sync.startFarm(relay.url);
  await records.appendEvents(
    {
      kind: 'sitter.link',
      data: { sid: SID, secret: SECRET, pin: PIN, name: 'Sam', from: addDays(today(), -1), to: addDays(today(), 2), perms, note: 'Gate code 4411' },
    },
    { kind: 'device.set', data: { dev: `sitter-${SID}`, name: 'Sitter: Sam', kind: 'phone', treat: false } },
  );
  return sitterAt(relay, sync.syncConfig()!.farm, SID, SECRET);
}

const config = () => sync.syncConfig()!;
const waiting = (at: SitterAddress) => inboxIds(at, config().key, records.deviceId());

describe('the guide', () => {
  test('goes up sealed; the sitter opens it with the PIN only, and it holds what the link allows', async () => {
    const at = await farmWithLink();
    await sitterStep(config());
    expect(actions.filter((a) => a === 'sit.put')).toHaveLength(1);
    expect(await openGuide(at, '0000')).toBeNull();
    const guide = await openGuide(at, PIN);
    expect(guide).toMatchObject({ v: 1, farm: 'Hollow Creek', sitter: 'Sam', note: 'Gate code 4411', products: [], hemi: 'N' });
    expect((guide!.chores as { cid: string }[]).map((c) => c.cid)).toEqual(['c-hens']);
    expect(guide!.people).toEqual([{ pid: 'kid1', name: 'Ada' }]);
    expect((guide!.animals as { uid: string; sex: string }[]).map((a) => [a.uid, a.sex])).toEqual([['u-daisy', 'Female']]);
    expect(guide!.feeds).toEqual([{ fid: 'f-layer', name: 'Layer pellets', unit: 'lb' }]);
    expect(guide!.contacts).toEqual([{ role: 'Owner', name: 'Hollow Creek', phone: '555-0100' }]);
    const bytes = relay.storedBytes();
    for (const plain of ['Hollow Creek', 'Gate code 4411', 'Feed the hens', 'Daisy', SECRET, PIN]) expect(bytes).not.toContain(plain);
  });

  test('with animals and feed off, the guide lists none, and a report naming them is left out', async () => {
    const at = await farmWithLink({ animals: false, feed: false, treat: true });
    await sitterStep(config());
    const guide = await openGuide(at, PIN);
    expect(guide).toMatchObject({ animals: [], feeds: [], usual: {} });
    await postReports(at, PIN, [
      { id: 'rep-treat1', at: new Date().toISOString(), date: today(), t: 'treat', uids: ['u-daisy'], product: 'Wormer' },
      { id: 'rep-feed01', at: new Date().toISOString(), date: today(), t: 'feed', fid: 'f-layer', amount: 2 },
    ]);
    expect(await sitterStep(config())).toBe(0);
    expect(books.skippedCount(SID)).toBe(2);
  });

  test('an unchanged guide is not sent again at once; a changed one goes after 5 minutes, any after 3 hours', async () => {
    await farmWithLink();
    await sitterStep(config());
    await sitterStep(config());
    expect(actions.filter((a) => a === 'sit.put')).toHaveLength(1);
    await records.appendEvents({ kind: 'chore.set', data: { cid: 'c-hens', title: 'Feed and water the hens' } });
    await sitterStep(config());
    expect(actions.filter((a) => a === 'sit.put')).toHaveLength(1);
    const put = books.guidePut(SID)!;
    books.noteGuidePut(SID, { ...put, at: put.at - 6 * 60_000 });
    await sitterStep(config());
    expect(actions.filter((a) => a === 'sit.put')).toHaveLength(2);
    books.noteGuidePut(SID, { ...books.guidePut(SID)!, at: Date.now() - 3 * 3_600_000 - 1000 });
    await sitterStep(config());
    expect(actions.filter((a) => a === 'sit.put')).toHaveLength(3);
  });
});

describe('reports', () => {
  test("eggs, feed, a note and a picture become the farm's events by the sitter; what the link forbids is counted", async () => {
    const at = await farmWithLink();
    await sitterStep(config());
    const now = new Date().toISOString();
    await postReports(at, PIN, [
      { id: 'rep-done01', at: now, date: today(), t: 'done', cid: 'c-hens', eggs: 9, note: 'Two hens broody', photo: PNG },
      { id: 'rep-feed01', at: now, date: today(), t: 'feed', fid: 'f-layer', amount: 3, bag: true },
      { id: 'rep-prob01', at: now, date: today(), t: 'problem', kind: 'fence', photo: PNG, note: '<img src=x onerror=alert(1)>' },
      { id: 'rep-late01', at: now, date: addDays(today(), 9), t: 'feed', fid: 'f-layer', amount: 1 },
      { id: 'rep-treat1', at: now, date: today(), t: 'treat', uids: ['u-daisy'], product: 'Wormer' },
      { id: 'rep-eggs02', at: now, date: today(), t: 'feed', fid: 'f-layer', amount: 99999 },
      { id: 'rep-ghost1', at: now, date: today(), t: 'done', cid: 'c-nobody' },
    ]);
    const merged = await sitterStep(config());
    expect(merged).toBe(5);
    const dev = `sitter-${SID}`;
    const mine = records.appState.log.filter((e) => e.dev === dev).map((e) => [e.id, e.kind]);
    expect(mine).toEqual(expect.arrayContaining([
      ['sit-rep-done01-0', 'chore.done'], ['sit-rep-done01-1', 'eggs'], ['sit-rep-feed01-0', 'feed.log'], ['sit-rep-feed01-1', 'feed.bag'],
      ['sit-rep-prob01-0', 'problem.report'],
    ]));
    expect(records.appState.choreDone.get(`c-hens|${today()}`)).toMatchObject({ note: 'Two hens broody (sitter: Sam)', photo: 'psitrepdone01', dev });
    expect(records.appState.problems.get('sitrep-prob01')).toMatchObject({ kind: 'fence', note: '<img src=x onerror=alert(1)> (sitter: Sam)' });
    expect(stored.get('psitrepdone01')).toBe('/9j/REDRAWN');
    expect(books.skippedCount(SID)).toBe(4);
    expect(troubleLog).toHaveBeenCalledWith(`sitter ${SID}: 4 item(s) left out`);
    expect(await waiting(at)).toEqual([]);
    // The next run sends them on, so the other parent copies get them too.
    await sync.syncNow();
    const sent = await eventIdsOnRelay(config());
    expect(sent).toEqual(expect.arrayContaining(['sit-rep-done01-0', 'sit-rep-done01-1', 'sit-rep-feed01-0', 'sit-rep-prob01-0']));
    // Collected again (say sit.done had failed), the same reports add nothing.
    await postReports(at, PIN, [{ id: 'rep-done01', at: now, date: today(), t: 'done', cid: 'c-hens', eggs: 9 }]);
    expect(await sitterStep(config())).toBe(0);
  });

  test('an item sealed with another PIN, or carrying another id, is logged, taken off the relay and not imported', async () => {
    const at = await farmWithLink();
    await sitterStep(config());
    const now = new Date().toISOString();
    await postReports(at, PIN, [{ id: 'rep-wrong1', at: now, date: today(), t: 'call', name: 'x' }], { sealPin: '1111' });
    await postReports(at, PIN, [{ id: 'rep-other1', at: now, date: today(), t: 'call', name: 'x' }], { itemId: () => 'rep-swap01' });
    expect(await sitterStep(config())).toBe(0);
    expect(troubleLog).toHaveBeenCalledWith("sitter item rep-wrong1 didn't unlock");
    expect(troubleLog).toHaveBeenCalledWith("sitter item rep-swap01 didn't match");
    expect(await waiting(at)).toEqual([]);
    expect(books.skippedCount(SID)).toBe(0);
  });
});

describe('the lock and the stop', () => {
  test("the relay's lock after wrong PINs is noted at the next step and lifted by the parent", async () => {
    const at = await farmWithLink();
    await sitterStep(config());
    await tryWrongPins(at, ['0000', '1234', '4812', '4281', '9999']);
    expect(await guideAnswer(at, PIN)).toContain('Too many wrong PINs - this link opens again in 15 minutes');
    await sitterStep(config());
    expect(books.sitterLockedUntil(SID)).toBeGreaterThan(Date.now() + 14 * 60_000);
    await unlockSitter(config(), SID);
    expect(books.sitterLockedUntil(SID)).toBe(0);
    expect(await guideAnswer(at, PIN)).toBe('open');
  });

  test('a stopped link is taken off the relay once and not sent again', async () => {
    const at = await farmWithLink();
    await sitterStep(config());
    await records.appendEvents({ kind: 'sitter.link', data: { sid: SID, stopped: true } });
    await sitterStep(config());
    await sitterStep(config());
    expect(actions.filter((a) => a === 'sit.stop')).toHaveLength(1);
    expect(actions.filter((a) => a === 'sit.put')).toHaveLength(1);
    expect(await guideAnswer(at, PIN)).toContain("This sitter link isn't on the sync server");
  });

  test('a link whose first day is 10 days away has no guide yet, but its inbox is read', async () => {
    await farmWithLink();
    await records.appendEvents({ kind: 'sitter.link', data: { sid: SID, from: addDays(today(), 10), to: addDays(today(), 12) } });
    await sitterStep(config());
    expect(actions).not.toContain('sit.put');
    expect(actions).toContain('sit.inbox');
  });
});

// A sitter's reports against the link: what becomes the farm's events, and what hostile or
// out-of-bounds items are left out and counted.
import { describe, expect, test } from 'vitest';
import { sitterReportEvents, type GuideLists } from '../../../../web/sync/sitter/report-events';
import type { SitterLink } from '../../../../web/core/state/types/devices';
import type { Chore } from '../../../../web/core/state/types/chores';

const SID = 'abcdefghijklmnopqrstuv';

function link(perms: Partial<SitterLink['perms']> = {}): SitterLink {
  return {
    sid: SID, name: 'Sam', from: '2026-12-10', to: '2026-12-12', pin: '1234', secret: 's'.repeat(32), pids: [],
    perms: { animals: true, map: true, eggs: true, feed: true, milk: true, treat: true, emergency: false, notes: false, ...perms },
    note: '', phone: '', vet: '', vetPhone: '', made: '2026-12-01T00:00:00.000Z', by: 'pc1',
  };
}

const lists: GuideLists = {
  chores: [{ cid: 'c1' } as Chore],
  animals: [{ uid: 'u1' } as GuideLists['animals'][number]],
  feeds: [{ fid: 'f1', name: 'Layer pellets', unit: 'lb' }],
  products: [{ id: 'm1', name: 'Wormer', active: 'x', route: 'oral', dose: '', meat_days: 7, milk_hours: 48, egg_days: null, vet: 'Dr B' }],
};

const JPEG = 'data:image/jpeg;base64,/9j/AAAA';
const AT = '2026-12-11T08:30:00.000Z';

function run(items: unknown[], l = link(), exists = (cid: string) => cid === 'c1') {
  return sitterReportEvents(items, l, lists, exists);
}

const base = { id: 'item01', at: AT, date: '2026-12-11' };

describe('items the link allows', () => {
  test('a check-off with eggs and milk makes three events by the sitter device', () => {
    const out = run([{ ...base, t: 'done', cid: 'c1', eggs: 12.4, broken: 1, milk: 2, milkUnit: 'gal', note: 'all fine' }]);
    expect(out.skipped).toBe(0);
    expect(out.events.map((e) => [e.id, e.kind, e.dev])).toEqual([
      ['sit-item01-0', 'chore.done', `sitter-${SID}`],
      ['sit-item01-1', 'eggs', `sitter-${SID}`],
      ['sit-item01-2', 'milk', `sitter-${SID}`],
    ]);
    expect(out.events[0]!.data).toMatchObject({ cid: 'c1', date: '2026-12-11', by: null, photo: null, note: 'all fine (sitter: Sam)' });
    expect(out.events[1]!.data).toMatchObject({ count: 12, broken: 1, uid: '', slot: '' });
    expect(out.events[2]!.data).toMatchObject({ amount: 2, unit: 'gal', lb: 17.2 });
  });

  test('eggs with the egg permission off give the check-off alone, not counted as left out', () => {
    const out = run([{ ...base, t: 'done', cid: 'c1', eggs: 12 }], link({ eggs: false }));
    expect(out.events.map((e) => e.kind)).toEqual(['chore.done']);
    expect(out.skipped).toBe(0);
  });

  test('an unknown milk unit counts as pounds', () => {
    const out = run([{ ...base, t: 'done', cid: 'c1', milk: 3, milkUnit: 'constructor' }]);
    expect(out.events[1]!.data).toMatchObject({ unit: 'lb', lb: 3 });
  });

  test('a feed log the day after the last day is taken in, with a new bag and the scoops', () => {
    const out = run([{ ...base, date: '2026-12-13', t: 'feed', fid: 'f1', amount: 2, bag: true, n: 4, cid: 'c1' }]);
    expect(out.events.map((e) => [e.id, e.kind])).toEqual([['sit-item01-0', 'feed.log'], ['sit-item01-1', 'feed.bag']]);
    expect(out.events[0]!.data).toMatchObject({ fid: 'f1', amount: 2, n: 4, cid: 'c1', note: '(sitter: Sam)' });
  });

  test('a problem with a picture names the picture, which is handed out to store', () => {
    const out = run([{ ...base, id: 'it-em_02', t: 'problem', kind: 'fence', urgency: 'now', uid: 'u9', photo: JPEG }]);
    expect(out.events[0]!.data).toMatchObject({ id: 'sitit-em_02', kind: 'fence', urgency: 'now', uid: null, photo: 'psititem02' });
    expect(out.pictures).toEqual([{ id: 'psititem02', data: '/9j/AAAA' }]);
  });

  test('a treatment from the farm list takes its withdrawal times; one off the list says so', () => {
    const listed = run([{ ...base, t: 'treat', uids: ['u1'], product: 'Wormer', productId: 'm1' }]);
    expect(listed.events[0]!.data).toMatchObject({ tid: 'sititem01', meat_days: 7, milk_hours: 48, egg_days: null, route: 'oral', extraLabel: true, vet: 'Dr B' });
    const other = run([{ ...base, t: 'treat', uids: ['u1'], product: 'Something' }]);
    expect(other.events[0]!.data.note).toBe('(sitter: Sam) - not from your list: check the withdrawal');
  });

  test('a call makes the call and its note, the reason cut to 60', () => {
    const out = run([{ ...base, t: 'call', name: 'Vet', number: '555', why: 'w'.repeat(90), text: 'came out' }]);
    expect(out.events.map((e) => e.kind)).toEqual(['call.out', 'call.note']);
    expect((out.events[1]!.data.why as string).length).toBe(60);
    expect(out.events[1]!.data.text).toBe('came out (sitter: Sam)');
  });

  test('the same report twice makes the same ids', () => {
    const item = { ...base, t: 'done', cid: 'c1' };
    expect(run([item]).events.map((e) => e.id)).toEqual(run([item]).events.map((e) => e.id));
  });
});

describe('items left out', () => {
  const cases: [string, unknown, Partial<SitterLink['perms']>?][] = [
    ['not a record', 'hello'],
    ['a short id', { ...base, id: 'ab', t: 'call' }],
    ['an id with markup', { ...base, id: '<img src=x>', t: 'call' }],
    ['no time', { id: 'item01', t: 'call' }],
    ['a time that does not parse', { ...base, at: '2026-12-11T99:99', t: 'call' }],
    ['made two days before the first day', { ...base, at: '2026-12-08T10:00:00Z', t: 'call' }],
    ['made three days after the last day', { ...base, at: '2026-12-15T10:00:00Z', t: 'call' }],
    ['dated before the first day', { ...base, date: '2026-12-09', t: 'call' }],
    ['dated two days after the last day', { ...base, date: '2026-12-14', t: 'call' }],
    ['an impossible date', { ...base, date: '2026-02-30', t: 'call' }],
    ['an unknown kind', { ...base, t: 'sale' }],
    ['a check-off the day after the last day', { ...base, date: '2026-12-13', t: 'done', cid: 'c1' }],
    ['a check-off without a day', { id: 'item01', at: AT, t: 'done', cid: 'c1' }],
    ['a check-off of a chore not in the guide', { ...base, t: 'done', cid: 'c2' }],
    ['a check-off of a chore id that is not text', { ...base, t: 'done', cid: { toString: 'c1' } }],
    ['feed with feed off', { ...base, t: 'feed', fid: 'f1', amount: 1 }, { feed: false }],
    ['feed not in the guide', { ...base, t: 'feed', fid: 'f2', amount: 1 }],
    ['feed of an impossible amount', { ...base, t: 'feed', fid: 'f1', amount: 10001 }],
    ['feed of nothing and no bag', { ...base, t: 'feed', fid: 'f1', amount: 0 }],
    ['feed of a negative amount with a bag', { ...base, t: 'feed', fid: 'f1', amount: -5, bag: true }],
    ['feed of an amount that is text', { ...base, t: 'feed', fid: 'f1', amount: '1e9' }],
    ['a problem without a picture', { ...base, t: 'problem', kind: 'fence' }],
    ['a treatment with treatments off', { ...base, t: 'treat', uids: ['u1'], product: 'Wormer' }, { treat: false }],
    ['a treatment of an animal not in the guide', { ...base, t: 'treat', uids: ['u1', 'u2'], product: 'Wormer' }],
    ['a treatment without a product', { ...base, t: 'treat', uids: ['u1'], product: '  ' }],
    ['a treatment of no animal', { ...base, t: 'treat', uids: [], product: 'Wormer' }],
  ];
  test.each(cases)('%s', (_name, item, perms) => {
    const out = run([item], link(perms));
    expect(out.skipped).toBe(1);
    expect(out.events).toEqual([]);
    expect(out.pictures).toEqual([]);
  });

  test('impossible egg and milk numbers keep the check-off and drop the numbers', () => {
    for (const extra of [{ eggs: 2001 }, { eggs: -1 }, { eggs: 5, broken: 9999 }, { milk: 0 }, { milk: 501 }, { eggs: Number.NaN }]) {
      const out = run([{ ...base, t: 'done', cid: 'c1', ...extra }]);
      expect(out.events.map((e) => e.kind)).toEqual(['chore.done']);
    }
  });

  test('a problem kind or urgency the farm does not know falls back; hostile text stays text and is cut', () => {
    const out = run([{ ...base, t: 'problem', kind: '__proto__', urgency: 'asap', where: '<b>'.repeat(200), note: 'n'.repeat(5000), photo: JPEG }]);
    expect(out.events[0]!.data).toMatchObject({ kind: 'other', urgency: 'today' });
    expect((out.events[0]!.data.where as string).length).toBe(200);
    expect((out.events[0]!.data.note as string).length).toBe(2000 + ' (sitter: Sam)'.length);
  });

  test('a picture that is not a checked JPEG is not stored and names no picture', () => {
    const out = run([{ ...base, t: 'done', cid: 'c1', photo: 'data:image/svg+xml;base64,PHN2Zz4=' }]);
    expect(out.events[0]!.data.photo).toBeNull();
    expect(out.pictures).toEqual([]);
  });

  test('the event time is the report time in UTC', () => {
    const out = run([{ ...base, at: '2026-12-11T08:30+02:00', t: 'call' }]);
    expect(out.events[0]!.at).toBe('2026-12-11T06:30:00.000Z');
  });

  test('the count adds up over a mixed batch', () => {
    const out = run([{ ...base, t: 'call' }, 'x', { ...base, id: 'item02', t: 'done', cid: 'zz' }, { ...base, id: 'item03', t: 'done', cid: 'c1' }]);
    expect(out.skipped).toBe(2);
    expect(out.events.map((e) => e.id)).toEqual(['sit-item01-0', 'sit-item01-1', 'sit-item03-0']);
  });
});

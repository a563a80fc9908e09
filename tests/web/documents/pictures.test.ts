import { describe, expect, test } from 'vitest';
import { rebuildState } from '../../../web/core/log/rebuild-state';
import type { LogEvent } from '../../../web/core/log/event';
import type { NewRecord } from '../../../web/core/log/new-record';
import { mySubmissions } from '../../../web/documents/pictures/my-submissions';
import { reviewLine, reviewRecords, waitingSummary } from '../../../web/documents/pictures/review-model';
import { addTags, sendRecords, type SendInput } from '../../../web/documents/pictures/send-model';
import { esc } from '../../../web/core/kit/escape';
import { HOSTILE } from '../../support/hostile';
import { ev } from '../core/support/events';

const AT = '2026-11-02T10:00:00.000Z';

function farm(...more: LogEvent[]) {
  return rebuildState([
    ev('device.set', { dev: 'pc', kind: 'pc' }, 'pc', '2026-01-01T00:00:00.000Z'),
    ev('person.set', { pid: 'k', name: 'Ada', role: 'youth', active: true }, 'pc', AT),
    ev('person.set', { pid: 'b', name: 'Ben', role: 'youth', active: true }, 'pc', AT),
    ev('unit.add', { uid: 'g1', kind: 'animal', species: 'goat', name: 'Daisy', tag: 'D1', status: 'active' }, 'pc', AT),
    ev('unit.add', { uid: 'g2', kind: 'animal', species: 'goat', name: '', tag: 'T-9', status: 'active' }, 'pc', AT),
    ev('unit.add', { uid: 'r1', kind: 'animal', species: 'rabbit', name: 'Bun', status: 'active' }, 'pc', AT),
    ...more,
  ]);
}

const base: SendInput = {
  kind: 'fun', uid: null, more: [], pids: [], tags: [], note: '', tagText: '', ear: 'L', by: 'k',
  parentMode: false, today: '2026-11-02', photo: 'ph1', picId: 'p1', subId: 's1',
};

const kinds = (records: NewRecord[]) => records.map((r) => r.kind);

describe('sending a picture', () => {
  test.each([
    ['fun picture of two animals', { uid: 'g1', more: ['g2', 'g1'] }, ['unit.photo', 'unit.photo', 'pic.add'], "📸 Their new picture is up!", null],
    ['fun picture of one animal, Ben tagged', { uid: 'g2', pids: ['b', 'k'] }, ['unit.photo', 'pic.add'], "📸 T-9's new picture is up! (Ben tagged)", null],
    ['fun picture of nobody but Ben', { pids: ['b'] }, ['pic.add'], null, '📸 Sent - Ben tagged'],
    ['other picture', { kind: 'other', uid: 'g1' }, ['unit.photo', 'pic.add'], null, '📸 Sent'],
    ['head shot from a child', { kind: 'official', uid: 'g1' }, ['photo.submit'], null, 'Sent - a parent will check it'],
    ['tag picture from a child', { kind: 'tag', uid: 'g1', tagText: 'X' }, ['photo.submit'], null, 'Sent - a parent will check it'],
    ['head shot from a parent', { kind: 'official', uid: 'g1', parentMode: true }, ['unit.photo'], null, "Daisy's head shot is set"],
    ['tag picture from a parent, new tag', { kind: 'tag', uid: 'g1', tagText: ' D2 ', parentMode: true }, ['unit.photo', 'unit.edit'], null, "Daisy's tag picture is on the record"],
    ['tag picture from a parent, same tag', { kind: 'tag', uid: 'g1', tagText: 'D1', parentMode: true }, ['unit.photo'], null, "Daisy's tag picture is on the record"],
    ['rabbit right ear from a parent', { kind: 'tag', uid: 'r1', ear: 'R', tagText: 'R5', parentMode: true }, ['unit.photo', 'unit.edit'], null, "Bun's right ear picture is on the record"],
    ['head shot from a parent without an animal', { kind: 'official', parentMode: true }, ['photo.submit'], null, 'Sent - a parent will check it'],
  ] as const)('%s', (_name, change, expected, cheer, toast) => {
    const result = sendRecords(farm(), { ...base, ...change, more: [...(('more' in change) ? change.more : [])], pids: [...(('pids' in change) ? change.pids : [])] } as SendInput);
    expect(kinds(result.records)).toEqual(expected);
    expect(result.cheer).toBe(cheer);
    expect(result.toast).toBe(toast);
  });

  test('fun and other pictures carry the right slots, and the rabbit right ear its own', () => {
    const state = farm();
    expect(sendRecords(state, { ...base, uid: 'g1' }).records[0]?.data).toMatchObject({ uid: 'g1', slot: 'fun', photo: 'ph1', by: 'k' });
    expect(sendRecords(state, { ...base, kind: 'other', uid: 'g1' }).records[0]?.data).toMatchObject({ slot: 'gallery', kid: true, caption: 'From Ada' });
    const ear = sendRecords(state, { ...base, kind: 'tag', uid: 'r1', ear: 'R', tagText: 'R5', parentMode: true }).records;
    expect(ear.map((r) => r.data)).toEqual([{ uid: 'r1', photo: 'ph1', slot: 'id2', keepOld: true }, { uid: 'r1', fields: { tag2: 'R5' } }]);
    expect(sendRecords(state, { ...base, kind: 'tag', uid: 'r1', ear: 'R' }).records[0]?.data).toMatchObject({ kind: 'tag', ear: 'R' });
    expect(sendRecords(state, { ...base, kind: 'tag', uid: 'g1' }).records[0]?.data).not.toHaveProperty('ear');
  });

  test('tags are lower case without "#", split at commas, without repeats, twelve at most', () => {
    expect(addTags([], '#Goats, Fun ,goats,,#')).toEqual(['goats', 'fun']);
    const twelve = Array.from({ length: 12 }, (_, i) => `t${i}`);
    expect(addTags(twelve, 'thirteen')).toEqual(twelve);
    expect(addTags([], 'x'.repeat(50))[0]).toHaveLength(30);
  });
});

describe('reviewing pictures', () => {
  const sub = (id: string, minutesAgo: number, by = 'k', kind = 'tag', extra: Record<string, unknown> = {}) =>
    ev('photo.submit', { id, kind, photo: `ph-${id}`, uid: 'g1', by, tag: 'D9', ...extra }, 'h1', new Date(Date.parse(AT) - minutesAgo * 60_000).toISOString());

  test('the strip shows the oldest eight of ten and counts those waiting over two days', () => {
    const subs = Array.from({ length: 10 }, (_, i) => sub(`s${i}`, i * 600));
    const summary = waitingSummary(farm(...subs), Date.parse(AT));
    expect(summary.count).toBe(10);
    expect(summary.shown.map((s) => s.id)).toEqual(['s9', 's8', 's7', 's6', 's5', 's4', 's3', 's2']);
    expect(summary.late).toBe(5);
  });

  test('the review lines name the sender and the animal', () => {
    const state = farm(sub('a', 5), sub('b', 5, '', 'official', { uid: 'nope' }));
    expect(reviewLine(state, state.photoSubs.get('a')!)).toBe('📥 Ada sent a tag picture of Daisy');
    expect(reviewLine(state, state.photoSubs.get('b')!)).toBe('📥 A helper sent an official head shot');
  });

  test('approving writes the review and the picture; turning down the reason, which the child then sees', () => {
    const state = farm(sub('a', 5));
    const s = state.photoSubs.get('a')!;
    const ok = reviewRecords(state, s, { use: 'record', uid: 'g1', change: true, reason: '', by: 'p', today: '2026-11-02' });
    expect(ok.map((r) => [r.kind, r.data])).toEqual([
      ['photo.review', { id: 'a', ok: true, as: 'tag', uid: 'g1', by: 'p', to: 'k', reason: '' }],
      ['unit.photo', { uid: 'g1', photo: 'ph-a', slot: 'id', keepOld: true }],
      ['unit.edit', { uid: 'g1', fields: { tag: 'D9', tagFrom: '2026-11-02' } }],
    ]);
    expect(reviewRecords(state, s, { use: 'record', uid: null, change: false, reason: '', by: 'p', today: '' })).toEqual([]);
    const back = reviewRecords(state, s, { use: 'back', uid: 'g1', change: false, reason: ' blurry ', by: 'p', today: '' });
    const after = farm(sub('a', 5), ev('photo.review', back[0]!.data, 'pc', AT));
    expect(mySubmissions(after, 'k', 'h1')).toContain('✗ Not this one: blurry');
  });

  test.each(HOSTILE.slice(0, 3))('hostile text shows as text in the child\'s list: %s', (evil) => {
    const state = farm(ev('photo.submit', { id: 'x', kind: 'tag', photo: evil, uid: 'g1', by: 'k' }, 'h1', AT),
      ev('photo.review', { id: 'x', ok: false, reason: evil }, 'pc', AT));
    const html = mySubmissions(state, 'k', 'h1');
    expect(html).not.toMatch(/<script|<svg|<img src=x/);
    expect(html).toContain(esc(`✗ Not this one: ${evil}`));
    expect(html).toContain(`data-pic="${esc(evil)}"`);
  });
});

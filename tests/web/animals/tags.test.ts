import { describe, expect, test } from 'vitest';
import { nextTag, tagInUse, tagNumber, type TagProposal } from '../../../web/animals/tags';
import { ev, stateOf } from '../core/support/events';

const AT = '2026-05-01T10:00:00.000Z';
const farmSet = (data: Record<string, unknown>) => ev('farm.set', data, 'pc', AT);

describe('the next number', () => {
  const sb = stateOf(farmSet({ herdPrefix: 'SB', nextSeq: { 'goat-2026': 4 } }));

  test('goat kids of one birth in 2026: V4, V5, V6 with the year note', () => {
    const tags = [0, 1, 2].map((k) => nextTag(sb, 'goat', '2026-03-10', k));
    expect(tags.map((t) => t?.tag)).toEqual(['V4', 'V5', 'V6']);
    expect(tags[0]).toEqual({ tag: 'V4', seqKey: 'goat-2026', seqUsed: 4, note: 'Left ear V4 (2026 = V), right ear SB' });
  });

  test('saving the birth with those tags moves the counter to 7', () => {
    const proposal = nextTag(sb, 'goat', '2026-03-10')!;
    const seqUsed = Math.max(...['V4', 'V5', 'V6'].map((t) => tagNumber(t, proposal) ?? 0));
    const after = stateOf(...sb.log, ev('birth', { birthId: 'h1', dam: 'd', date: '2026-03-10', alive: 3, seqKey: proposal.seqKey, seqUsed }, 'pc', AT));
    expect(after.farm.nextSeq['goat-2026']).toBe(7);
    expect(nextTag(after, 'goat', '2026-08-01')?.tag).toBe('V7');
  });

  test.each([
    ['a goat of 2025 draws on its own year', 'goat', '2025-06-01', { tag: 'T1', seqKey: 'goat-2025', seqUsed: 1, note: 'Left ear T1 (2025 = T), right ear SB' }],
    ['a rabbit without a counter', 'rabbit', '2026-01-01', { tag: 'SB1', seqKey: 'rabbit', seqUsed: 1, note: "Left ear (Right ear is the registrar's)" }],
    ['a sheep: the date plays no part', 'sheep', '', { tag: 'SB1', seqKey: 'sheep', seqUsed: 1, note: '' }],
    ['a species without a pack', 'llama', '2026-01-01', null],
    ['a goat year before the letters', 'goat', '2018-12-31', null],
    ['a goat year after the letters', 'goat', '2033-01-01', null],
    ['a goat without a readable date', 'goat', 'soon', null],
  ])('%s', (_name, species, date, proposal) => {
    expect(nextTag(sb, species, date)).toEqual(proposal);
  });

  test('a goat note without a herd prefix names only the left ear', () => {
    expect(nextTag(stateOf(), 'goat', '2031-01-01')?.note).toBe('Left ear A1 (2031 = A)');
  });
});

describe('proposals pass over tags animals already carry', () => {
  const add = (uid: string, species: string, tag: string, more: Record<string, unknown> = {}) =>
    ev('unit.add', { uid, species, tag, ...more }, 'pc', AT);
  const goatsFrom4 = farmSet({ herdPrefix: 'SB', nextSeq: { 'goat-2026': 4 } });
  test.each([
    ['the counter\'s tag on a goat: the next free one', [goatsFrom4, add('g1', 'goat', 'V4')], 'goat', ['V5', 'V6', 'V7']],
    ['a run of used tags and a gap', [goatsFrom4, add('g1', 'goat', 'V4'), add('g2', 'goat', 'V5'), add('g3', 'goat', 'V7')], 'goat', ['V6', 'V8', 'V9']],
    ['compared as the save compares: " v5 " is V5', [goatsFrom4, add('g1', 'goat', ' v5 ')], 'goat', ['V4', 'V6', 'V7']],
    ['sold, removed and outside animals and other species leave their tags free', [
      goatsFrom4,
      add('g1', 'goat', 'V4'), ev('unit.status', { uid: 'g1', status: 'sold', date: '2026-04-01' }, 'pc', AT),
      add('g2', 'goat', 'V5'), ev('unit.remove', { uid: 'g2' }, 'pc', AT),
      add('g3', 'goat', 'V6', { status: 'reference' }),
      add('s1', 'sheep', 'V4'),
    ], 'goat', ['V4', 'V5', 'V6']],
    ['another year\'s letter is another tag', [goatsFrom4, add('g1', 'goat', 'T4')], 'goat', ['V4', 'V5', 'V6']],
    ['a herd prefix holding a digit: 2B5 and 2b7 taken', [
      farmSet({ herdPrefix: '2B', nextSeq: { cattle: 5 } }), add('c1', 'cattle', '2B5'), add('c2', 'cattle', '2b7'),
    ], 'cattle', ['2B6', '2B8', '2B9']],
    ['a tag below the counter changes nothing', [farmSet({ herdPrefix: '2B', nextSeq: { cattle: 5 } }), add('c1', 'cattle', '2B4')], 'cattle', ['2B5', '2B6', '2B7']],
  ])('%s', (_name, events, species, expected) => {
    const state = stateOf(...events);
    const proposals = [0, 1, 2].map((k) => nextTag(state, species, '2026-03-10', k)!);
    expect(proposals.map((p) => p.tag)).toEqual(expected);
    // Each is one the save takes, and its number is the one it shows.
    expect(proposals.map((p) => tagInUse(state, species, p.tag))).toEqual([null, null, null]);
    expect(proposals.map((p) => tagNumber(p.tag, proposals[0]!))).toEqual(proposals.map((p) => p.seqUsed));
  });

  test('a goat\'s note names the free tag it proposes', () => {
    const state = stateOf(goatsFrom4, add('g1', 'goat', 'V4'));
    expect(nextTag(state, 'goat', '2026-03-10')).toEqual({ tag: 'V5', seqKey: 'goat-2026', seqUsed: 5, note: 'Left ear V5 (2026 = V), right ear SB' });
  });
});

describe('the number in a tag given by hand', () => {
  const proposal = (tag: string, seqUsed: number): TagProposal => ({ tag, seqKey: 'k', seqUsed, note: '' });
  test.each([
    ['A12', null, 12],
    ['#7b', null, 7],
    ['no digits', null, null],
    ['', null, null],
    // A herd prefix that holds digits: the number is the one after it.
    ['2B5', proposal('2B1', 1), 5],
    ['2b12', proposal('2B1', 1), 12],
    ['2B', proposal('2B1', 1), null],
    ['X9', proposal('2B1', 1), 9],
    ['V12', proposal('V4', 4), 12],
    [' v3 ', proposal('V4', 4), 3],
    // Without a prefix the leading text is passed over.
    ['A12', proposal('12', 12), 12],
  ])('%j with %j reads %j', (tag, p, n) => {
    expect(tagNumber(tag, p)).toBe(n);
  });

  test.each([
    ['tags A12 and A15 raise a lower counter to 16', 3, ['A12', 'A15'], 16],
    ['a higher counter stays', 20, ['A12', 'A15'], 20],
    ['tags without digits leave it', 3, ['Red', 'Blue'], 3],
  ])('a birth: %s', (_name, counter, tags, after) => {
    const before = stateOf(farmSet({ nextSeq: { rabbit: counter } }));
    const numbers = tags.map((t) => tagNumber(t, nextTag(before, 'rabbit', '2026-05-01'))).filter((x) => x !== null);
    const data = { birthId: 'h1', dam: 'd', date: '2026-05-01', seqKey: 'rabbit', ...(numbers.length ? { seqUsed: Math.max(...numbers) } : {}) };
    expect(stateOf(...before.log, ev('birth', data, 'pc', AT)).farm.nextSeq.rabbit).toBe(after);
  });
});

describe('tags in use', () => {
  const goat = (uid: string, tag: string, more: Record<string, unknown> = {}) =>
    ev('unit.add', { uid, species: 'goat', tag, ...more }, 'pc', AT);
  const s = stateOf(
    goat('g1', 'V4 ', { name: 'Daisy' }),
    goat('g2', 'V5'),
    goat('g3', 'V6'), ev('unit.status', { uid: 'g3', status: 'sold', date: '2026-04-01' }, 'pc', AT),
    goat('g4', 'V7'), ev('unit.remove', { uid: 'g4' }, 'pc', AT),
    goat('g5', 'V8', { status: 'reference' }),
    ev('unit.add', { uid: 'r1', species: 'rabbit', tag: 'V9' }, 'pc', AT),
  );
  test.each([
    ['v4 against "V4 " on an active goat', 'v4', undefined, 'Daisy'],
    ['the tag when it has no name', ' V5', undefined, 'V5'],
    ['the animal being edited', 'V4', 'g1', null],
    ['a sold goat', 'V6', undefined, null],
    ['a removed goat', 'V7', undefined, null],
    ['an outside animal', 'V8', undefined, null],
    ['another species', 'V9', undefined, null],
    ['an empty tag', '  ', undefined, null],
  ])('%s', (_name, tag, ignore, name) => {
    expect(tagInUse(s, 'goat', tag, ignore)).toBe(name);
  });
});

import { describe, expect, test } from 'vitest';
import type { LogEvent } from '../../../web/core/log/event';
import type { NewRecord } from '../../../web/core/log/new-record';
import {
  closeMoveOutChore, editGrazeEvents, moveInEvents, moveOutRecord, removeGrazeEvents, typedSize, wholeDays, type MoveIn,
} from '../../../web/places/grazing/grazing-records';
import { ev, stateOf } from '../core/support/events';

const AT = '2026-06-01T10:00:00.000Z';

function replayed(base: LogEvent[], records: readonly NewRecord[]) {
  return stateOf(...base, ...records.map((r) => ev(r.kind, r.data as Record<string, unknown>, 'pc', '2026-06-20T12:00:00.000Z')));
}

test.each([
  ['', null], ['0', null], [' 7 ', 7], ['-3', undefined], ['2.5', undefined], ['abc', undefined], ['1e3', undefined],
])('planned days / rest target %j read as %s (undefined: refused)', (typed, days) => {
  expect(wholeDays(typed)).toBe(days);
});

test.each([
  ['', null], [' 2.5 ', 2.5], ['2,5', 2.5], ['12000', 12000], ['0.125', 0.125], ['12,000', 12000], ['1,250,000', 1250000],
  ['0', undefined], ['-3', undefined], ['abc', undefined], ['1e3', undefined],
])('paddock size %j read as %s (undefined: refused)', (typed, size) => {
  expect(typedSize(typed)).toBe(size);
});

describe('moving in', () => {
  const base = [
    ev('unit.add', { uid: 'flock', kind: 'group', species: 'sheep', name: 'Flock', count: 10, location: 'A' }, 'pc', AT),
    ev('paddock.set', { loc: 'A' }, 'pc', AT),
    ev('paddock.set', { loc: 'Farm › B' }, 'pc', AT),
    ev('chore.set', { cid: 'chA', title: 'Move Flock from A', every: 'one', start: '2026-06-08' }, 'pc', AT),
    ev('graze.set', { gid: 'gA', loc: 'A', uids: ['flock'], date: '2026-06-01', days: 7, heads: { sheep: 10 }, cid: 'chA' }, 'pc', AT),
  ];
  const s = stateOf(...base);
  let n = 0;
  const newId = () => `id${++n}`;
  const move = (more: Partial<MoveIn>): MoveIn => ({
    loc: 'Farm › B', uids: ['flock'], date: '2026-06-20', days: 5, next: '', heads: { sheep: 10 }, label: '', note: '', chore: true, by: null, ...more,
  });

  test('the whole flock: its stay on A closes, its chore is ticked off, then the new stay, the move and the new chore', () => {
    const { evs, notes } = moveInEvents(s, move({}), 'Flock', newId);
    expect(evs.map((e) => e.kind)).toEqual(['graze.set', 'chore.done', 'graze.set', 'unit.edit', 'chore.set']);
    expect(notes).toEqual([]);
    const next = replayed(base, evs);
    expect(next.grazes.get('gA')!.out).toBe('2026-06-20');
    expect(next.units.get('flock')!.location).toBe('Farm › B');
    const chore = [...next.chores.values()].find((c) => c.cid !== 'chA')!;
    expect([chore.title, chore.start, chore.every, chore.uid, chore.loc]).toEqual(['Move Flock from B', '2026-06-25', 'one', 'flock', 'Farm › B']);
    expect(closeMoveOutChore(next, next.grazes.get('gA')!, null)).toEqual([]);
  });

  test('part of the flock: the stay splits, no chore without planned days', () => {
    const { evs, notes } = moveInEvents(s, move({ heads: { sheep: 4 }, days: null }), 'Flock', newId);
    expect(evs.map((e) => e.kind)).toEqual(['graze.split', 'graze.set', 'unit.edit']);
    expect(notes).toEqual(['Split: 4 moved to B, 6 still on A']);
  });

  test('moving out to another place moves the animals; just a date out leaves them', () => {
    const g = s.grazes.get('gA')!;
    expect(moveOutRecord(s, g, '2026-06-20', '', null).map((e) => e.kind)).toEqual(['graze.set', 'chore.done']);
    const next = replayed(base, moveOutRecord(s, g, '2026-06-20', 'Barn', null));
    expect(next.units.get('flock')!.moves).toEqual([{ date: '2026-06-20', from: 'A', to: 'Barn' }]);
  });

  test.each([
    ['planned days taken away: the chore goes', { days: null, out: null }, true, [['graze.set'], ['chore.set', { cid: 'chA', gone: true }]]],
    ['a new date in moves the chore', { days: 7, out: null, date: '2026-06-03' }, true, [['graze.set'], ['chore.set', { cid: 'chA', start: '2026-06-10' }]]],
    ['a date out leaves the chore', { days: 7, out: '2026-06-05' }, true, [['graze.set']]],
    ['not a parent editor: the chore is left', { days: null, out: null }, false, [['graze.set']]],
  ])('correcting: %s', (_what, fix, parent, want) => {
    const evs = editGrazeEvents(s, s.grazes.get('gA')!, { date: '2026-06-01', heads: { sheep: 10 }, label: '', note: '', ...fix }, parent);
    expect(evs.map((e, i) => (i === 0 ? [e.kind] : [e.kind, e.data]))).toEqual(want);
  });

  test('removing a move marks its open chore gone', () => {
    expect(removeGrazeEvents(s, s.grazes.get('gA')!, true).map((e) => e.data)).toEqual([{ gid: 'gA', removed: true }, { cid: 'chA', gone: true }]);
  });
});

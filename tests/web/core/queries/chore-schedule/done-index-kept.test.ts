import { expect, test } from 'vitest';
import { applyNewEvents, rebuildState } from '../../../../../web/core/log/rebuild-state';
import { doneIndex } from '../../../../../web/core/queries/chore-schedule/done-index';
import { lateDoneToday } from '../../../../../web/chores/home/items';
import { atMin, ev, stateOf } from '../../support/events';

// The check-off index is kept through saves that cannot change a check-off, extended by new
// check-offs and narrowed by take-backs: always as a fresh index of the same log.
const STAMP = '2026-03-10T08:00:00.000Z';
let minute = 0;
const e = (kind: string, data: Record<string, unknown>) => ev(kind, data, 'pc', atMin(STAMP, (minute += 1)));

test('saves of other kinds keep the index, check-offs extend it, a take-back narrows it', () => {
  const state = stateOf(
    e('chore.set', { cid: 'c1', name: 'Feed hens', every: 'day' }),
    e('chore.done', { cid: 'c1', date: '2026-03-09', by: 'p1' }),
    e('chore.done', { cid: 'c1', date: '2026-03-10', by: 'p1' }),
  );
  const fresh = () => {
    const again = rebuildState(state.log);
    return [doneIndex(again), lateDoneToday(again, '2026-03-10')];
  };
  const kept = doneIndex(state);
  lateDoneToday(state, '2026-03-10');
  const saves = [
    e('chore.note', { cid: 'c1', date: '2026-03-10', note: 'All fed' }),
    e('chore.timer', { cid: 'c1', date: '2026-03-10', sid: 's1', end: Date.parse(STAMP) + 600_000, msg: 'Water' }),
    e('pic.add', { id: 'p1', photo: 'ph1', uids: [] }),
    e('problem.report', { id: 'pr1', text: 'Fence down', urgency: 'soon' }),
    // A check-off made now for an earlier day: in the index and, after the one made this morning for yesterday, in the day's late list.
    e('chore.done', { cid: 'c1', date: '2026-03-05', by: 'p1' }),
    e('chore.cheer', { cid: 'c1', date: '2026-03-10' }),
  ];
  for (const save of saves) {
    applyNewEvents(state, [save]);
    expect([doneIndex(state), lateDoneToday(state, '2026-03-10')], save.kind).toEqual(fresh());
    expect(doneIndex(state), `${save.kind} made the index again`).toBe(kept);
  }
  expect(lateDoneToday(state, '2026-03-10').map((item) => item.date)).toEqual(['2026-03-09', '2026-03-05']);
  applyNewEvents(state, [e('chore.undo', { cid: 'c1', date: '2026-03-09' })]);
  expect([doneIndex(state), lateDoneToday(state, '2026-03-10')]).toEqual(fresh());
  expect(doneIndex(state)).toBe(kept);
});

test('take-backs take their check-offs out in place, and a chore whose latest left has the one a fresh index finds', () => {
  // Made in this order: 03-09 and 03-08 at one moment (the latest: the first made of equal times
  // counts, not the earlier due day), then 03-07 before it and 03-06 at the same moment again.
  const at = (time: string) => `2026-03-10T${time}:00.000Z`;
  const state = stateOf(
    e('chore.set', { cid: 'c1', name: 'Feed hens', every: 'day' }),
    e('chore.done', { cid: 'c1', date: '2026-03-09', by: 'p1', at: at('09:00') }),
    e('chore.done', { cid: 'c1', date: '2026-03-08', by: 'p1', at: at('09:00') }),
    e('chore.done', { cid: 'c1', date: '2026-03-07', by: 'p1', at: at('07:00') }),
    e('chore.done', { cid: 'c1', date: '2026-03-06', by: 'p1', at: at('09:00') }),
    e('chore.done', { cid: 'c2', date: '2026-03-09', by: 'p1', at: at('08:00') }),
  );
  const fresh = () => {
    const again = rebuildState(state.log);
    return [doneIndex(again), lateDoneToday(again, '2026-03-10')];
  };
  const kept = doneIndex(state);
  lateDoneToday(state, '2026-03-10');
  expect(kept.last.get('c1')?.date).toBe('2026-03-09');
  const saves = [
    [e('chore.undo', { cid: 'c1', date: '2026-03-09' })],
    // A day never checked off: nothing leaves.
    [e('chore.undo', { cid: 'c1', date: '2026-03-01' })],
    // Taken back and checked off again in one save.
    [e('chore.undo', { cid: 'c1', date: '2026-03-07' }), e('chore.done', { cid: 'c1', date: '2026-03-07', by: 'p2', at: at('10:00') })],
    [e('chore.undo', { cid: 'c1', date: '2026-03-07' })],
    // The chore's only check-off.
    [e('chore.undo', { cid: 'c2', date: '2026-03-09' })],
  ];
  for (const save of saves) {
    applyNewEvents(state, save);
    expect([doneIndex(state), lateDoneToday(state, '2026-03-10')], save.map((s) => s.data.date).join()).toEqual(fresh());
    expect(doneIndex(state)).toBe(kept);
  }
  expect(kept.last.get('c1')?.date).toBe('2026-03-08');
  expect(kept.last.has('c2')).toBe(false);
  expect(lateDoneToday(state, '2026-03-10').map((item) => item.date)).toEqual(['2026-03-06', '2026-03-08']);
});

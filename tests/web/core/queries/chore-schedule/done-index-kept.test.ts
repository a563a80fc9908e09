import { expect, test } from 'vitest';
import { applyNewEvents, rebuildState } from '../../../../../web/core/log/rebuild-state';
import { doneIndex } from '../../../../../web/core/queries/chore-schedule/done-index';
import { lateDoneToday } from '../../../../../web/chores/home/items';
import { atMin, ev, stateOf } from '../../support/events';

// The check-off index is kept through saves that cannot change a check-off, extended by new
// check-offs and made again after a take-back: always as a fresh index of the same log.
const STAMP = '2026-03-10T08:00:00.000Z';
let minute = 0;
const e = (kind: string, data: Record<string, unknown>) => ev(kind, data, 'pc', atMin(STAMP, (minute += 1)));

test('saves of other kinds keep the index, check-offs extend it, a take-back makes it again', () => {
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
  expect(doneIndex(state)).not.toBe(kept);
});

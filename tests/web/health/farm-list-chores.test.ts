// The farm's reminder list kept across saves follows its planned move-outs: a chore that takes a
// move-out's place, and an animal renamed in a move-out's title; an animal's own entries leave them.
import { expect, test } from 'vitest';
import type { LogEvent } from '../../../web/core/log/event';
import { applyNewEvents } from '../../../web/core/log/rebuild-state';
import { registerService } from '../../../web/core/shell/service-registry';
import type { AppState } from '../../../web/core/state/app-state';
import { farmTasks } from '../../../web/health/care';
import { moveOutTasks } from '../../../web/places/pastures/move-out';
import { atMin, ev, stateOf } from '../core/support/events';

registerService('moveOutTasks', moveOutTasks);

const BASE = '2026-06-01T08:00:00.000Z';
const at = (minutes: number): string => atMin(BASE, minutes);
const moves = (state: AppState): string[] =>
  farmTasks(state, '2026-06-10').filter((t) => t.mid === 'pasture_move').map((t) => `${t.key} ${t.title}`);

const farmWithMoveChore = (cid: string): AppState => stateOf(
  ev('unit.add', { uid: 'u1', kind: 'animal', species: 'goat', name: 'Nell' }, 'pc', at(0)),
  ev('chore.set', { cid: 'c1', title: 'Move the goats', every: 'daily' }, 'pc', at(1)),
  ev('graze.set', { gid: 'g1', loc: 'Farm › North', uids: ['u1'], date: '2026-06-01', days: 5, heads: { goat: 1 }, cid }, 'pc', at(2)),
);

test.each<[string, string, Record<string, unknown>[], string[]]>([
  ['the move chore taken away brings the move-out back', 'c1', [{ kind: 'chore.set', cid: 'c1', gone: true }],
    ['pasture|g1|2026-06-06 Move Nell from North']],
  ['a move chore made for the grazing takes the move-out away', 'c2', [{ kind: 'chore.set', cid: 'c2', title: 'Move', every: 'daily' }], []],
  ['an animal renamed is renamed in the move-out', 'none', [{ kind: 'unit.edit', uid: 'u1', fields: { name: 'Bella' } }],
    ['pasture|g1|2026-06-06 Move Bella from North']],
  ['the animal\'s eggs, weight and note leave the move-out as it was', 'none',
    [{ kind: 'weight', uid: 'u1', date: '2026-06-09', kg: 40 }, { kind: 'note', uid: 'u1', date: '2026-06-09', text: 'ok' }],
    ['pasture|g1|2026-06-06 Move Nell from North']],
])('%s', (_, cid, saves, expected) => {
  const state = farmWithMoveChore(cid);
  moves(state);
  let after = state;
  saves.forEach(({ kind, ...data }, i) => {
    const save: LogEvent = ev(kind as string, data, 'pc', at(3 + i));
    after = applyNewEvents(after, [save]);
    expect(moves(after)).toEqual(moves(stateOf(...after.log)));
  });
  expect(moves(after)).toEqual(expected);
});

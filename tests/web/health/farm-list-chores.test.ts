// The farm's reminder list kept across saves still follows a chore that takes a planned move-out's place.
import { expect, test } from 'vitest';
import { applyNewEvents } from '../../../web/core/log/rebuild-state';
import { registerService } from '../../../web/core/shell/service-registry';
import { farmTasks } from '../../../web/health/care';
import { moveOutTasks } from '../../../web/places/pastures/move-out';
import { atMin, ev, stateOf } from '../core/support/events';

registerService('moveOutTasks', moveOutTasks);

const BASE = '2026-06-01T08:00:00.000Z';
const at = (minutes: number): string => atMin(BASE, minutes);
const moves = (state: ReturnType<typeof stateOf>): string[] =>
  farmTasks(state, '2026-06-10').filter((t) => t.mid === 'pasture_move').map((t) => t.key);

test.each([
  ['the move chore taken away brings the move-out back', { cid: 'c1', gone: true }, ['pasture|g1|2026-06-06']],
  ['a move chore made for the grazing takes the move-out away', { cid: 'c2', title: 'Move the goats', every: 'daily' }, []],
])('%s', (_, chore, expected) => {
  const state = stateOf(
    ev('unit.add', { uid: 'u1', kind: 'animal', species: 'goat', name: 'Nell' }, 'pc', at(0)),
    ev('chore.set', { cid: 'c1', title: 'Move the goats', every: 'daily' }, 'pc', at(1)),
    ev('graze.set', { gid: 'g1', loc: 'Farm › North', uids: ['u1'], date: '2026-06-01', days: 5, heads: { goat: 1 }, cid: chore.cid === 'c1' ? 'c1' : 'c2' }, 'pc', at(2)),
  );
  moves(state);
  const after = applyNewEvents(state, [ev('chore.set', chore, 'pc', at(3))]);
  expect(moves(after)).toEqual(moves(stateOf(...after.log)));
  expect(moves(after)).toEqual(expected);
});

import { expect, test } from 'vitest';
import { registerService } from '../../../web/core/shell/service-registry';
import type { Graze } from '../../../web/core/state/types/pastures';
import { farmTasks } from '../../../web/health/care';
import { add, done, farm, rec } from './care-farms';

// The pastures' planned move-outs, as the pastures subsystem offers them through its service.
const graze = { gid: 'G1', loc: 'north › back', uids: ['gone', 'g2', 'g1'], date: '2026-05-20', days: 10, heads: { sheep: 2, goat: 5 } } as unknown as Graze;
registerService('moveOutTasks', () => [
  { g: graze, due: '2026-05-30', key: 'pasture|G1|2026-05-30', title: 'Move Goats from back' },
  { g: graze, due: '2026-06-09', key: 'pasture|G1|2026-06-09', title: 'Move later' },
]);

test('a planned move-out due by the date is a task of the first animal there, under the species with most heads', () => {
  const state = farm(add('g1', { species: 'goat' }), add('g2', { species: 'goat' }), add('g3', { species: 'goat' }));
  const moves = (date: string, uid?: string) => farmTasks(state, date, { uid }).filter((t) => t.mid === 'pasture_move');
  expect(moves('2026-06-01')).toEqual([{
    key: 'pasture|G1|2026-05-30', mid: 'pasture_move', uid: 'g2', species: 'goat', title: 'Move Goats from back', detail: '',
    kind: 'task', category: 'pasture', due: '2026-05-30', late: '2026-05-30', critical: false, group: 'pasture|G1|2026-05-30',
    why: 'Moved in May 20 + 10 planned days (your number, 🌱 Pastures)',
  }]);
  expect(moves('2026-05-29')).toEqual([]);
  expect(moves('2026-06-01', 'g1').map((t) => t.key)).toEqual(['pasture|G1|2026-05-30']);
  expect(moves('2026-06-01', 'g3')).toEqual([]);
  const snoozed = farm(...state.log, rec('task.snooze', { key: 'pasture|G1|2026-05-30', until: '2026-06-02' }));
  expect(farmTasks(snoozed, '2026-06-01').filter((t) => t.mid === 'pasture_move')).toEqual([]);
  expect(farmTasks(snoozed, '2026-06-01', { uid: 'g1' }).filter((t) => t.mid === 'pasture_move')).toHaveLength(1);
  const marked = farm(...state.log, done('pasture|G1|2026-05-30', '2026-06-01'));
  expect(farmTasks(marked, '2026-06-01', { uid: 'g1' }).filter((t) => t.mid === 'pasture_move')).toEqual([]);
});

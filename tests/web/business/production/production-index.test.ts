import { expect, test } from 'vitest';
import type { LogEvent } from '../../../../web/core/log/event';
import { applyNewEvents, rebuildState } from '../../../../web/core/log/rebuild-state';
import type { AppState } from '../../../../web/core/state/app-state';
import { productionIndex } from '../../../../web/business/production/production-index';
import { farm, on } from './support';

// The egg and milk index is kept across saves that can't change an entry, and made again after those
// that can; either way it answers what a fresh index of a replay answers.
const eggs = (date: string, count: number): LogEvent =>
  on(date, 'eggs', { uid: 'hens', date, count, broken: 0, slot: 'am', by: 'p1', cid: 'c1' });
const milk = (date: string, lb: number): LogEvent => on(date, 'milk', { uid: 'doe', date, lb, unit: 'lb', slot: 'am', by: 'p1', cid: 'c2' });

const answers = (state: AppState) => {
  const index = productionIndex(state);
  return { eggs: index.eggsOf('hens').map((e) => [e.date, e.count]), milk: index.milkOf('doe').map((m) => [m.date, m.lb]), sources: index.milkSources() };
};

test.each([
  ['a weight', () => on('2026-05-03', 'weight', { uid: 'doe', date: '2026-05-03', kg: 40 }), true],
  ['a money entry', () => on('2026-05-03', 'money.set', { mid: 'm1', date: '2026-05-03', kind: 'expense', category: 'feed', amount: 12.5 }), true],
  ['eggs of an earlier day', () => eggs('2026-04-30', 7), false],
  ['milk', () => milk('2026-05-03', 3.5), false],
  ['a take-back of the day the eggs came with', () => on('2026-05-03', 'chore.undo', { cid: 'c1', date: '2026-05-02' }), false],
])('after %s: kept or made again as it can change, and answering as a replay does', (_name, make, kept) => {
  const state = farm(eggs('2026-05-01', 10), milk('2026-05-01', 4), eggs('2026-05-02', 12));
  const before = productionIndex(state);
  answers(state);
  applyNewEvents(state, [make()]);
  expect(productionIndex(state) === before).toBe(kept);
  expect(answers(state)).toEqual(answers(rebuildState(state.log)));
});

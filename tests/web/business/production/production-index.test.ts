import { expect, test } from 'vitest';
import { atMin, ev } from '../../core/support/events';
import type { LogEvent } from '../../../../web/core/log/event';
import { applyNewEvents, rebuildState } from '../../../../web/core/log/rebuild-state';
import type { AppState } from '../../../../web/core/state/app-state';
import { productionIndex } from '../../../../web/business/production/production-index';
import { farm, on } from './support';
import { seededRandom } from '../../../support/seeded-random';

// The egg and milk index is kept across saves that can't change an entry, takes in the entries saved
// after it was made, and is made again after a take-back; either way it answers what a fresh index of
// a replay answers.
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
  ['eggs of an earlier day', () => eggs('2026-04-30', 7), true],
  ['milk', () => milk('2026-05-03', 3.5), true],
  ['a take-back of the day the eggs came with', () => on('2026-05-03', 'chore.undo', { cid: 'c1', date: '2026-05-02' }), false],
])('after %s: kept or made again as it can change, and answering as a replay does', (_name, make, kept) => {
  const state = farm(eggs('2026-05-01', 10), milk('2026-05-01', 4), eggs('2026-05-02', 12));
  const before = productionIndex(state);
  answers(state);
  applyNewEvents(state, [make()]);
  expect(productionIndex(state) === before).toBe(kept);
  expect(answers(state)).toEqual(answers(rebuildState(state.log)));
});

/** Everything the index answers, records named by their dates and amounts. */
const everything = (state: AppState, uids: readonly string[]) => {
  const index = productionIndex(state);
  const eggLine = (e: { date: string; count: number | null }) => `${e.date} ${e.count}`;
  const milkLine = (m: { date: string; lb: number | null }) => `${m.date} ${m.lb}`;
  return {
    eggs: index.eggs.map(eggLine),
    milk: index.milk.map(milkLine),
    eggsOf: uids.map((uid) => index.eggsOf(uid).map(eggLine)),
    milkOf: uids.map((uid) => index.milkOf(uid).map(milkLine)),
    sources: index.milkSources(),
  };
};

test('egg and milk saves of any date, one after another, are taken in as a fresh index would have them', () => {
  // Saved now, in the order made, for days that come in any order: before, between and on the days stored.
  const random = seededRandom(11);
  const uids = ['hens', 'ducks', 'doe', 'cow'];
  const state = farm(eggs('2026-05-10', 10), milk('2026-05-10', 4), eggs('2026-05-12', 12), milk('2026-05-12', 5));
  let stamp = 0;
  for (let save = 0; save < 60; save++) {
    const uid = uids[random(uids.length)]!;
    const date = `2026-05-${String(5 + random(12)).padStart(2, '0')}`;
    const at = atMin('2026-06-01T08:00:00.000Z', (stamp += 1));
    const record = save % 3 === 0
      ? ev('eggs', { uid, date, count: save, broken: 0, slot: 'am', by: 'p1', cid: 'c1' }, 'pc', at)
      : ev('milk', { uid, date, lb: save, unit: 'lb', slot: 'pm', by: 'p1', cid: 'c2' }, 'pc', at);
    // Asked between saves, as pages do, so the lists kept per unit and the sources are made on the way.
    if (save % 4 === 0) everything(state, uids);
    applyNewEvents(state, [record]);
    expect(everything(state, uids), `after save ${save}`).toEqual(everything(rebuildState(state.log), uids));
  }
});

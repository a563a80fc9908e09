import { expect, test } from 'vitest';
import { applyNewEvents, rebuildState } from '../../../../web/core/log/rebuild-state';
import type { AppState } from '../../../../web/core/state/app-state';
import { dayFeedings } from '../../../../web/chores/checkoff/day-feedings';
import { feedIndex } from '../../../../web/places/feed/feed-index';
import { feedOnHand } from '../../../../web/places/feed/on-hand';
import { bagSpans, scoopCheck } from '../../../../web/places/feed/bags';
import { atMin, ev, stateOf } from '../../core/support/events';
import { seededRandom } from '../../../support/seeded-random';

// Feedings, bag openings, purchases and counts saved one after another, for days in any order (before,
// between and on the days already fed, for a feed fed before and one never fed), and chore days taken
// back with the feedings and bags saved with them, are filed as a fresh
// index of a replay files them: the feedings, bags, purchases and counts in order, the fed days and the
// purchases with their running sums, the feed on hand, the bags' spans and each chore day's feedings.
const STAMP = '2025-02-01T08:00:00.000Z';
let minute = 0;
const e = (kind: string, data: Record<string, unknown>) => ev(kind, data, 'pc', atMin(STAMP, (minute += 1)));

const FEEDS = ['f', 'g', 'new'];
const DATES = ['2025-03-02', '2025-03-04', '2025-03-05', '2025-03-07', '2025-03-09', '2025-03-10'];
const CHORES = ['c1', 'c2'];

function everything(state: AppState) {
  return {
    feeds: FEEDS.map((fid) => feedIndex(state, fid)),
    onHand: FEEDS.map((fid) => feedOnHand(state, fid, '2025-03-11')),
    bags: FEEDS.map((fid) => [bagSpans(state, fid), scoopCheck(state, fid)]),
    chores: CHORES.map((cid) => DATES.map((date) => dayFeedings(state, cid, date).map((log) => log.id))),
  };
}

test('feedings, bag openings, purchases and counts of any day, saved one at a time, are filed as a fresh index files them', () => {
  const state = stateOf(
    e('farm.set', { feedModes: { ration: true, log: true, recount: true, cost: true } }),
    e('feed.set', { fid: 'f', name: 'Pellets', unit: 'lb', bagSize: 50 }),
    e('feed.set', { fid: 'g', name: 'Hay', unit: 'bale' }),
    e('feed.buy', { fid: 'f', date: '2025-03-01', bags: 10, size: 50, price: 100 }),
    // Paid for, with nothing bought: it is not among the paid purchases.
    e('feed.buy', { fid: 'f', date: '2025-03-01', bags: 0, size: 50, price: 30 }),
    ...['a', 'b', 'c'].map((uid) => e('unit.add', { uid, species: 'goat', name: uid.toUpperCase() })),
    e('ration.set', { rid: 'r', fid: 'f', uids: ['a', 'b', 'c'], perHead: 2, active: true }),
    e('feed.log', { fid: 'f', date: '2025-03-04', amount: 5, cid: 'c1' }),
    e('feed.log', { fid: 'f', date: '2025-03-07', amount: 1, uid: 'a' }),
    e('feed.bag', { fid: 'f', date: '2025-03-05', by: 'p1' }),
  );
  const random = seededRandom(5);
  everything(state);
  // Taken in where it stands, not made again.
  const kept = feedIndex(state, 'f');
  let takenBack = 0;
  for (let save = 0; save < 60; save++) {
    const data: Record<string, unknown> = { fid: FEEDS[random(FEEDS.length)]!, date: DATES[random(DATES.length)]!, amount: 1 + random(4) / 2 };
    // Some name an animal (the others then stay on their ration that day), some come with a chore.
    if (random(2) === 0) data.uid = ['a', 'b', 'c'][random(3)];
    if (random(3) === 0) data.cid = CHORES[random(CHORES.length)];
    // Every sixth save takes back a chore's day, with the feedings and bags saved with it; every fourth
    // opens a bag instead, on the same day and feed; every fifth buys feed, some of it with no price or
    // no amount; every seventh counts what is left.
    const before = state.feedLogs.length + state.feedBags.length;
    if (save % 6 === 5) {
      applyNewEvents(state, [e('chore.undo', { cid: CHORES[random(CHORES.length)], date: data.date })]);
      if (state.feedLogs.length + state.feedBags.length < before) takenBack += 1;
    } else if (save % 4 === 3) applyNewEvents(state, [e('feed.bag', { fid: data.fid, date: data.date, by: 'p1', ...(data.cid ? { cid: data.cid } : {}) })]);
    else if (save % 5 === 4) applyNewEvents(state, [e('feed.buy', { fid: data.fid, date: data.date, bags: random(3), size: 50, price: random(3) * 12.5 })]);
    else if (save % 7 === 6) applyNewEvents(state, [e('feed.count', { fid: data.fid, date: data.date, amount: 40 + random(20) })]);
    else applyNewEvents(state, [e('feed.log', data)]);
    expect(everything(state), `after save ${save}`).toEqual(everything(rebuildState(state.log)));
    expect(feedIndex(state, 'f')).toBe(kept);
  }
  expect(takenBack, 'take-backs that removed feedings or bags').toBeGreaterThan(2);
});

test('a ration, the heads it feeds or the feed settings changed between feedings are worked out again over the filed feedings, as a fresh index has them', () => {
  const state = stateOf(
    e('farm.set', { feedModes: { ration: true, log: true, recount: true, cost: true } }),
    e('feed.set', { fid: 'f', name: 'Pellets', unit: 'lb', bagSize: 50 }),
    e('feed.set', { fid: 'g', name: 'Hay', unit: 'bale' }),
    e('feed.buy', { fid: 'f', date: '2025-03-01', bags: 10, size: 50, price: 100 }),
    e('unit.add', { uid: 'a', species: 'goat', name: 'A' }),
    e('unit.add', { uid: 'b', species: 'goat', name: 'B' }),
    e('unit.add', { uid: 'h', kind: 'group', species: 'chicken', name: 'Hens', count: 12 }),
    e('ration.set', { rid: 'r', fid: 'f', uids: ['a', 'b', 'h'], perHead: 2, active: true, from: '2025-03-01' }),
    e('feed.log', { fid: 'f', date: '2025-03-04', amount: 5, cid: 'c1' }),
    e('feed.log', { fid: 'f', date: '2025-03-05', amount: 1, uid: 'a' }),
    e('chore.done', { cid: 'c1', date: '2025-03-04', by: 'p1' }),
  );
  const random = seededRandom(11);
  // Saves that change what the rations give a day, and saves of other kinds that change nothing of it.
  const changes: Array<() => ReturnType<typeof e>> = [
    () => e('ration.set', { rid: 'r', perHead: 1 + random(4) }),
    () => e('ration.set', { rid: ['r2', 'r3'][random(2)], fid: FEEDS[random(FEEDS.length)], uids: [['a'], ['b', 'h'], ['a', 'zz']][random(3)], perHead: 3, active: random(3) > 0, offDate: DATES[random(DATES.length)] }),
    () => e('ration.set', { rid: 'r', active: random(2) === 0, offDate: DATES[random(DATES.length)] }),
    () => e('unit.edit', { uid: 'h', fields: { count: random(20) } }),
    () => e('group.count', { uid: 'h', delta: random(5) - 2, date: DATES[random(DATES.length)], reason: 'count' }),
    () => e('unit.status', { uid: ['a', 'b'][random(2)], status: ['sold', 'active'][random(2)], date: '2025-03-06', reason: '', note: '' }),
    () => e('unit.add', { uid: `n${random(1000)}`, species: 'goat', name: 'New' }),
    () => e('unit.edit', { uid: ['a', 'h'][random(2)], fields: { name: `Renamed ${random(9)}` } }),
    () => e('farm.set', { feedModes: { ration: random(2) === 0, log: true, recount: true, cost: true } }),
    () => e('treat', { uid: 'a', date: '2025-03-06', med: 'Wormer' }),
  ];
  everything(state);
  const kept = feedIndex(state, 'f');
  for (let save = 0; save < 60; save++) {
    // Between the changes, feedings keep being saved and filed.
    const feeding = save % 3 === 2;
    const data: Record<string, unknown> = { fid: FEEDS[random(FEEDS.length)]!, date: DATES[random(DATES.length)]!, amount: 1 + random(4) / 2 };
    if (random(2) === 0) data.uid = ['a', 'b', 'h'][random(3)];
    applyNewEvents(state, [feeding ? e('feed.log', data) : changes[random(changes.length)]!()]);
    expect(everything(state), `after save ${save}`).toEqual(everything(rebuildState(state.log)));
    expect(feedIndex(state, 'f'), `save ${save} made the index again`).toBe(kept);
  }
  // A take-back takes its feedings out of the index in place, as a fresh one has them.
  const feedings = state.feedLogs.length;
  applyNewEvents(state, [e('chore.undo', { cid: 'c1', date: '2025-03-04' })]);
  expect(state.feedLogs.length).toBe(feedings - 1);
  expect(everything(state)).toEqual(everything(rebuildState(state.log)));
  expect(feedIndex(state, 'f')).toBe(kept);
});

test("a feed's fed days are worked out again when anything they read changed, even with its rations' totals the same", () => {
  const state = stateOf(
    e('farm.set', { feedModes: { ration: false, log: true, recount: true, cost: true } }),
    e('feed.set', { fid: 'f', name: 'Pellets', unit: 'lb', bagSize: 50 }),
    e('feed.buy', { fid: 'f', date: '2025-03-01', bags: 10, size: 50, price: 100 }),
    e('unit.add', { uid: 'g1', kind: 'group', species: 'chicken', name: 'Hens', count: 10 }),
    e('unit.add', { uid: 'g2', kind: 'group', species: 'chicken', name: 'Pullets', count: 10 }),
    e('unit.add', { uid: 'a', species: 'goat', name: 'A' }),
    e('ration.set', { rid: 'r', fid: 'f', uids: ['g1', 'g2', 'a'], perHead: 1, active: true, from: '2025-03-01' }),
    e('feed.log', { fid: 'f', date: '2025-03-04', amount: 5 }),
    // Every feeding of the day names an animal: that day takes the other animals' rations besides.
    e('feed.log', { fid: 'f', date: '2025-03-05', amount: 3, uid: 'g1' }),
  );
  everything(state);
  const kept = feedIndex(state, 'f');
  const saves: Array<[string, Array<ReturnType<typeof e>>]> = [
    ['the farm starts feeding by ration', [e('farm.set', { feedModes: { ration: true, log: true, recount: true, cost: true } })]],
    ['a new name changes nothing the fed days read', [e('unit.edit', { uid: 'g1', fields: { name: 'Layers' } })]],
    // 21 heads a day either way, but the named day's other animals have 5 heads left, not 10.
    ['heads moved between two groups of one ration', [e('unit.edit', { uid: 'g1', fields: { count: 15 } }), e('unit.edit', { uid: 'g2', fields: { count: 5 } })]],
    ['an animal of the ration sold', [e('unit.status', { uid: 'a', status: 'sold', date: '2025-03-06', reason: '', note: '' })]],
    ['the farm stops feeding by ration', [e('farm.set', { feedModes: { ration: false, log: true, recount: true, cost: true } })]],
  ];
  for (const [name, save] of saves) {
    applyNewEvents(state, save);
    expect(everything(state), name).toEqual(everything(rebuildState(state.log)));
    expect(feedIndex(state, 'f'), name).toBe(kept);
  }
});

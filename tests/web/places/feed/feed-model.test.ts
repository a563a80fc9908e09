import { describe, expect, test } from 'vitest';
import type { LogEvent } from '../../../../web/core/log/event';
import { applyNewEvents, rebuildState } from '../../../../web/core/log/rebuild-state';
import { bagSpans, bagSummary, scoopCheck } from '../../../../web/places/feed/bags';
import { addDays } from '../../../../web/core/dates';
import { dailyUse } from '../../../../web/places/feed/daily-use';
import { usualScoops } from '../../../../web/places/feed/feeding-chores';
import { measurePlural, measureText } from '../../../../web/places/feed/measures';
import { feedOnHand } from '../../../../web/places/feed/on-hand';
import { amountText } from '../../../../web/places/feed/amount-text';
import { feedCard } from '../../../../web/places/feed/feed-card';
import { packWord } from '../../../../web/places/feed/pack-word';
import { scoopGridStart } from '../../../../web/places/feed/scoop-grid';
import { roundScoop } from '../../../../web/places/feed/bags';
import { ev, stateOf } from '../../core/support/events';

// A feed of 50 lb bags first bought on 2025-03-01, looked at on 2025-03-11.
let minute = 0;
const at = (date: string): string => {
  minute += 1;
  return `${date}T12:${String(minute % 60).padStart(2, '0')}:00.000Z`;
};
const e = (kind: string, data: Record<string, unknown>, date = '2025-02-01'): LogEvent => ev(kind, data, 'pc', at(date));
const FEED = e('feed.set', { fid: 'f', name: 'Pellets', unit: 'lb', bagSize: 50 });
const BUY = e('feed.buy', { fid: 'f', date: '2025-03-01', bags: 10, size: 50, price: 100 });
const goats = ['a', 'b', 'c', 'd', 'e'].map((uid) => e('unit.add', { uid, species: 'goat', name: uid.toUpperCase() }));
const RATION = e('ration.set', { rid: 'r', fid: 'f', uids: ['a', 'b', 'c', 'd', 'e'], perHead: 2, active: true });
const logsOn = e('farm.set', { feedModes: { ration: true, log: true, recount: true, cost: true } });
const base = [FEED, BUY, ...goats, RATION];

describe('feed on hand', () => {
  test.each([
    ['a ration only', [], { onHand: 390, perDay: 10, daysLeft: 39, runOut: '2025-04-19', since: '2025-02-28' }],
    ['a recount restarts the estimate', [e('feed.count', { fid: 'f', date: '2025-03-05', amount: 120 })], { onHand: 60, since: '2025-03-05', basis: 'counted Mar 5' }],
    ['two feedings naming animals leave the others on their ration', [logsOn,
      e('feed.log', { fid: 'f', date: '2025-03-11', amount: 1, uid: 'a' }), e('feed.log', { fid: 'f', date: '2025-03-11', amount: 1, uid: 'b' })],
    { onHand: 390 - 2 - 6 + 10 }],
    ['a feeding without an animal is the whole day', [logsOn,
      e('feed.log', { fid: 'f', date: '2025-03-11', amount: 1, uid: 'a' }), e('feed.log', { fid: 'f', date: '2025-03-11', amount: 3 })],
    { onHand: 390 - 4 + 10 }],
    ['a ration switched off counts up to its off date', [e('ration.set', { rid: 'r', active: false, offDate: '2025-03-05' })],
      { onHand: 450, perDay: 0, daysLeft: null, low: false }],
    ['costs off', [e('farm.set', { feedModes: { cost: false } })], { costPerUnit: null, costPerDay: null }],
    ['the cost of the year', [], { costPerUnit: 0.2, costPerDay: 2, costPerHeadMonth: 12, heads: 5 }],
  ])('%s', (_name, more, expected) => {
    const state = stateOf(...base, ...(more as LogEvent[]));
    expect(feedOnHand(state, 'f', '2025-03-11')).toMatchObject(expected);
  });

  test('no ration and no feedings: no use a day, never low', () => {
    const state = stateOf(FEED, BUY);
    expect(feedOnHand(state, 'f', '2025-03-11')).toMatchObject({ onHand: 500, perDay: 0, daysLeft: null, low: false });
  });

  test('before the first purchase there is no start; an unknown feed has no estimate', () => {
    const state = stateOf(...base);
    expect(feedOnHand(state, 'f', '2025-02-20')).toMatchObject({ onHand: 0, since: null, basis: 'no purchases yet', bought: 0 });
    expect(feedOnHand(state, 'x', '2025-03-11')).toBeNull();
  });
});

describe('scoops and bags', () => {
  const SCOOP = e('feed.set', { fid: 'f', per: { name: 'scoop', size: 2 } });
  const chore = (cid: string, uid: string) => e('chore.set', { cid, title: 'Feed the goats', every: 'daily', uid, fid: 'f', start: '2025-01-01' });

  test('the most frequent count, the later one between equals', () => {
    const state = stateOf(...base, chore('c1', 'a'),
      ...[3, 3, 4, 4].map((n, i) => e('feed.log', { fid: 'f', date: `2025-03-0${i + 1}`, amount: n * 2, n, cid: 'c1' })));
    expect(usualScoops(state, state.chores.get('c1')!)).toEqual({ n: 4, from: 'usual' });
  });

  test('without counts, the ration in scoops shared by the daily chores', () => {
    const state = stateOf(FEED, SCOOP, e('unit.add', { uid: 'a', species: 'goat' }),
      e('ration.set', { rid: 'r', fid: 'f', uids: ['a'], perHead: 6, active: true }), chore('c1', 'a'), chore('c2', 'a'));
    expect(usualScoops(state, state.chores.get('c1')!)).toEqual({ n: 2, from: 'ration' });
  });

  const bag = (date: string) => e('feed.bag', { fid: 'f', date }, date);
  const fed = (date: string, data: Record<string, unknown>) => e('feed.log', { fid: 'f', date, ...data }, date);

  test.each([
    ['20 scoops and 5 lb by weight', [fed('2025-03-02', { n: 20, amount: 40 }), fed('2025-03-03', { amount: 5 })], { perScoop: 2.25, ok: true, why: '' }],
    ['mostly by weight', [fed('2025-03-02', { n: 5, amount: 10 }), fed('2025-03-03', { amount: 30 })], { ok: false, why: 'mostly logged by weight' }],
    ['nothing counted', [fed('2025-03-02', { amount: 3 })], { ok: false, why: 'nothing was counted from it' }],
  ])('a span: %s', (_name, logs, expected) => {
    const state = stateOf(FEED, SCOOP, bag('2025-03-01'), ...(logs as LogEvent[]), bag('2025-03-10'));
    expect(bagSpans(state, 'f').at(-1)).toMatchObject({ from: '2025-03-01', to: '2025-03-10', days: 9, ...expected });
  });

  test('a span with a feeding chore that was due but not logged is not used', () => {
    const state = stateOf(FEED, SCOOP, e('unit.add', { uid: 'a', species: 'goat' }),
      e('chore.set', { cid: 'c1', title: 'Feed the goat', every: 'daily', uid: 'a', fid: 'f', start: '2025-03-01' }),
      bag('2025-03-01'), ...['03-01', '03-02', '03-04'].map((d) => fed(`2025-${d}`, { n: 6, amount: 12, cid: 'c1' })),
      e('chore.skip', { cid: 'c1', date: '2025-03-05' }), bag('2025-03-06'));
    expect(bagSpans(state, 'f')[0]).toMatchObject({ missed: 1, ok: false, why: '1 day with a feeding not logged' });
  });

  test('a span kept between saves: a skipped day excuses the missed feeding, a check-off keeps the spans', () => {
    const state = stateOf(FEED, SCOOP, e('unit.add', { uid: 'a', species: 'goat' }),
      e('chore.set', { cid: 'c1', title: 'Feed the goat', every: 'daily', uid: 'a', fid: 'f', start: '2025-03-01' }),
      bag('2025-03-01'), ...['03-01', '03-02', '03-04', '03-05'].map((d) => fed(`2025-${d}`, { n: 6, amount: 12, cid: 'c1' })), bag('2025-03-06'));
    expect(bagSpans(state, 'f')[0]).toMatchObject({ missed: 1, ok: false });
    const kept = bagSpans(state, 'f');
    applyNewEvents(state, [e('chore.done', { cid: 'c1', date: '2025-03-06', by: 'p1' }, '2025-03-06')]);
    expect(bagSpans(state, 'f')).toBe(kept);
    applyNewEvents(state, [e('chore.skip', { cid: 'c1', date: '2025-03-03' }, '2025-03-06')]);
    expect(bagSpans(state, 'f')[0]).toMatchObject({ missed: 0, ok: true, why: '' });
    expect(bagSpans(state, 'f')).toEqual(bagSpans(rebuildState(state.log), 'f'));
  });

  test('each span counts the missed feedings of its own days, across many bags and two chores', () => {
    const fedOn = ['03-02', '03-03', '03-05', '03-09', '03-12', '03-13', '03-14', '03-20'];
    const state = stateOf(FEED, SCOOP, e('unit.add', { uid: 'a', species: 'goat' }),
      e('chore.set', { cid: 'c1', title: 'Feed the goat', every: 'daily', uid: 'a', fid: 'f', start: '2025-03-02' }),
      e('chore.set', { cid: 'c2', title: 'Feed the goat', every: 'days', n: 3, uid: 'a', fid: 'f', start: '2025-03-04' }),
      ...['03-01', '03-04', '03-05', '03-11', '03-18', '03-25'].map((d) => bag(`2025-${d}`)),
      ...fedOn.map((d) => fed(`2025-${d}`, { n: 6, amount: 12, cid: 'c1' })),
      fed('2025-03-10', { n: 6, amount: 12, cid: 'c2' }), e('chore.skip', { cid: 'c1', date: '2025-03-16' }));
    // c1 is missed on 03-04, 03-06..08, 03-10, 03-11, 03-15, 03-17..19, 03-21..24 (03-16 skipped); c2
    // (every third day from 03-04) on 03-04, 03-07, 03-13, 03-16, 03-19, 03-22.
    expect(bagSpans(state, 'f').map((s) => [s.from, s.missed])).toEqual([
      ['2025-03-01', 0], ['2025-03-04', 1], ['2025-03-05', 4], ['2025-03-11', 5], ['2025-03-18', 6],
    ]);
  });

  test('an opening on a text that is no day ends no span with days missed', () => {
    const state = stateOf(FEED, SCOOP, e('unit.add', { uid: 'a', species: 'goat' }),
      e('chore.set', { cid: 'c1', title: 'Feed the goat', every: 'daily', uid: 'a', fid: 'f', start: '2025-03-01' }),
      bag('2025-03-01'), bag('2025-03-05'), e('feed.bag', { fid: 'f', date: '2025-3-7' }), bag('2025-03-09'));
    expect(bagSpans(state, 'f').map((s) => [s.from, s.to, s.missed])).toEqual([
      ['2025-03-01', '2025-03-05', 4], ['2025-03-05', '2025-03-09', 4], ['2025-03-09', '2025-3-7', 0],
    ]);
  });

  test('a feeding saved with the new bag counts for the new bag', () => {
    const same = '2025-03-10T12:00:00.000Z';
    const state = stateOf(FEED, SCOOP, bag('2025-03-01'), fed('2025-03-02', { n: 20, amount: 40 }),
      ev('feed.bag', { fid: 'f', date: '2025-03-10' }, 'pc', same), ev('feed.log', { fid: 'f', date: '2025-03-10', n: 7, amount: 14 }, 'pc', same),
      bag('2025-03-20'));
    expect(bagSpans(state, 'f').map((s) => s.scoops)).toEqual([20, 7]);
  });

  // Spans of 21, 19.2 and 20.8 scoops out of 50 lb bags: 2.38, 2.6 and 2.4 lb a scoop.
  const threeBags = [bag('2025-03-01'), fed('2025-03-02', { n: 21, amount: 1 }), bag('2025-03-10'),
    fed('2025-03-11', { n: 50 / 2.6, amount: 1 }), bag('2025-03-20'), fed('2025-03-21', { n: 50 / 2.4, amount: 1 }), bag('2025-03-30')];
  test.each([
    ['agree within the band', { name: 'scoop', size: 2.5 }, null, 'agree'],
    ['ask when far off', { name: 'scoop', size: 2 }, null, 'ask'],
    ['kept when refused before', { name: 'scoop', size: 2 }, 2.4, 'kept'],
    ['the band edge agrees', { name: 'scoop', size: 2.4 / 1.1 }, null, 'agree'],
  ])('the check: %s', (_name, per, perNo, verdict) => {
    const state = stateOf(FEED, e('feed.set', { fid: 'f', per, ...(perNo ? { perNo } : {}) }), ...threeBags);
    expect(scoopCheck(state, 'f')).toMatchObject({ state: verdict, suggest: 2.4 });
  });

  test.each([
    [[], 'start'], [[bag('2025-03-01')], 'wait'],
  ])('before two bags', (events, verdict) => {
    expect(scoopCheck(stateOf(FEED, SCOOP, ...(events as LogEvent[])), 'f').state).toBe(verdict);
  });

  // Three bags counted by the scoop (25, 20 and 25 scoops of 2, 2.5 and 2 lb), then 24 logged by weight.
  const openedOn = (k: number): string => addDays('2024-01-01', 5 * k);
  const longHistory = (counted: boolean): LogEvent[] => [
    ...Array.from({ length: 28 }, (_, k) => bag(openedOn(k))),
    ...[25, 20, 25].map((n, k) => fed(addDays(openedOn(k), 1), counted ? { n, amount: 1 } : { amount: 1 })),
    ...Array.from({ length: 24 }, (_, k) => fed(addDays(openedOn(k + 3), 1), { amount: 40 })),
  ];

  test('the scoop check reaches back past many bags logged by weight to the last ones counted', () => {
    const state = stateOf(FEED, SCOOP, ...longHistory(true));
    expect(scoopCheck(state, 'f')).toMatchObject({ state: 'agree', suggest: 2, bags: [25, 20, 25] });
    expect(bagSpans(state, 'f').at(-1)).toMatchObject({ from: openedOn(26), to: openedOn(27), why: 'nothing was counted from it' });
    expect(bagSummary(state, 'f')).toEqual({ days: 5, bags: 3, last: openedOn(27) });
  });

  test('with nothing ever counted, the check says why the last bag was skipped', () => {
    const state = stateOf(FEED, SCOOP, ...longHistory(false));
    expect(scoopCheck(state, 'f')).toMatchObject({ state: 'skipped', why: 'nothing was counted from it' });
    expect(bagSummary(state, 'f')).toEqual({ days: 5, bags: 3, last: openedOn(27) });
  });

  test.each([[23.4, 23], [2.44, 2.4], [0.456, 0.46]])('roundScoop(%s) = %s', (x, r) => expect(roundScoop(x)).toBe(r));
});

describe('daily use', () => {
  test('with a feeding chore, a day it was due but not logged is out of the amount and the days', () => {
    const days = ['03-01', '03-02', '03-03', '03-05', '03-06', '03-07'].map((d) => `2025-${d}`);
    const state = stateOf(FEED, e('unit.add', { uid: 'a', species: 'goat' }),
      e('chore.set', { cid: 'c1', title: 'Feed the goat', every: 'daily', uid: 'a', fid: 'f', start: '2025-03-01' }),
      ...days.map((date) => e('feed.log', { fid: 'f', date, amount: 4, cid: 'c1', uid: 'a' }, date)));
    expect(dailyUse(state, 'f', 'a', '2025-03-07')).toMatchObject({ avg: 4, okDays: 6, days: 7, byChore: true, need: 0 });
  });

  test('without feeding chores, the days with feedings over the window\'s days', () => {
    const days = ['03-01', '03-02', '03-04', '03-05', '03-07'].map((d) => `2025-${d}`);
    const state = stateOf(FEED, ...goats, RATION, ...days.map((date) => e('feed.log', { fid: 'f', date, amount: 14 }, date)));
    expect(dailyUse(state, 'f', null, '2025-03-07')).toMatchObject({ avg: 10, okDays: 5, days: 7, byChore: false, ration: 10, heads: 5, perHead: 2 });
  });

  test('too few days asks for more', () => {
    const state = stateOf(FEED, e('feed.log', { fid: 'f', date: '2025-03-01', amount: 4 }));
    expect(dailyUse(state, 'f', null, '2025-03-07')).toMatchObject({ avg: null, need: 4 });
  });
});

describe('words', () => {
  test.each([['scoop', 2, 'scoops'], ['half', 2, 'halves'], ['pony', 2, 'ponies'], ['lb', 2, 'lb'], ['oats', 2, 'oats'], ['scoop', 1, 'scoop']])(
    'measurePlural(%s, %s)', (word, n, plural) => expect(measurePlural(word, n)).toBe(plural));

  test('amounts in a measure and in bags', () => {
    const feed = { fid: 'f', name: 'Hay', unit: 'lb' as const, bagSize: 50, lowDays: 7, active: true, per: { name: 'flake', size: 5 }, perNo: null };
    expect(measureText(feed, 2, 'per')).toBe('2 flakes (10 lb)');
    expect(measureText(feed, 0.5, 'bag')).toBe('0.5 bales (25 lb)');
    expect(measureText(feed, 3, 'unit')).toBe('3 lb');
    expect(amountText(390, 'lb', 50)).toBe('390 lb (7.8 bags)');
  });

  // Round bales of hay are bales wherever the card, its history and the dialogs count them.
  test.each([
    ['Round bales', null, 'bale'],
    ['Grass hay', null, 'bale'],
    ['Straw', null, 'bale'],
    ['Pellets', { name: 'round bale', size: 800 }, 'bale'],
    ['Pellets', { name: 'scoop', size: 2 }, 'bag'],
    ['Shaylee mix', null, 'bag'],
  ])('%s with measure %o comes in %ss', (name, per, word) => {
    const hay = e('feed.set', { fid: 'h', name, unit: 'lb', bagSize: 800, ...(per ? { per } : {}) });
    const buy = e('feed.buy', { fid: 'h', date: '2025-03-01', bags: 3, size: 800, price: 0 });
    const state = stateOf(hay, buy);
    const feed = state.feeds.get('h')!;
    const card = feedCard(state, 'h', true, '2025-03-02');
    expect(card).toContain(`<b>2,400 lb (3 ${word}s)</b>`);
    expect(card).toContain(`Bought 3 ${word}s × 800 lb`);
    expect(measureText(feed, 0.5, 'bag')).toBe(`0.5 ${word}s (400 lb)`);
    expect(packWord(feed)).toBe(word);
  });

  test.each([[2, 1], [48, 42], [20, 16]])('the grid for %s starts at %s', (n, first) => expect(scoopGridStart(n)).toBe(first));

  test.each([
    ['a new measure size drops the refusal', { per: { name: 'scoop', size: 3 } }, null],
    ['the same size sent with the refusal keeps it', { per: { name: 'scoop', size: 2 }, perNo: 2.4 }, 2.4],
    ['a rename keeps it', { name: 'Goat pellets' }, 2.4],
  ])('%s', (_name, change, perNo) => {
    const state = stateOf(FEED, e('feed.set', { fid: 'f', per: { name: 'scoop', size: 2 }, perNo: 2.4 }), e('feed.set', { fid: 'f', ...change }));
    expect(state.feeds.get('f')!.perNo).toBe(perNo);
  });
});

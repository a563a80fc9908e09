import fc from 'fast-check';
import { expect, test } from 'vitest';
import { applyNewEvents, rebuildState } from '../../../web/core/log/rebuild-state';
import { isActive } from '../../../web/core/queries/units';
import { NOT_UNIT_KINDS } from '../../../web/core/queries/unit-kinds';
import type { AppState } from '../../../web/core/state/app-state';
import { NOT_MONEY_ROW_KINDS } from '../../../web/business/money/period-summary';
import { NOT_TREATED_UNIT_KINDS } from '../../../web/health/withdrawal/checks';
import { NOT_FEED_STOCK_KINDS } from '../../../web/core/queries/feed-kinds';
import { headOf } from '../../../web/places/feed/heads';
import { SPANS_UNCHANGED_BY } from '../../../web/places/feed/bags';
import { AT, randomEvent, SEED } from './support/random-events';

// Figures kept per state skip the rebuild for kinds said never to change what they read; an append of
// such a kind, whatever its data, must leave that part of the state as it was.

/** The units without their health entries, which a day's health record adds to (figures never keep them). */
const unitsApartFromHealth = (state: AppState) => [...state.units].map(([uid, { health: _entries, ...unit }]) => [uid, unit]);

const CASES: Array<[string, readonly string[], (state: AppState) => unknown]> = [
  ['the animals and groups, the chores and the farm settings', NOT_UNIT_KINDS,
    (state) => structuredClone([unitsApartFromHealth(state), [...state.chores], state.farm])],
  ['the treatments, and which animals are active and of what species', NOT_TREATED_UNIT_KINDS, (state) => [
    structuredClone(state.treatments),
    [...state.units.values()].map((unit) => [unit.uid, isActive(unit), unit.species]),
  ]],
  ['the feed entries, feeds, rations, the heads they feed and the feed settings', NOT_FEED_STOCK_KINDS, (state) => structuredClone([
    state.feedLogs, state.feedBags, state.feedBuys, state.feedCounts, [...state.feeds], [...state.rations], state.farm.feedModes,
    [...state.units.values()].map((unit) => [unit.uid, isActive(unit), headOf(unit)]),
  ])],
  ['the feedings, bags, feeds, rations, chores, skipped chore days and the farm\'s hemisphere', SPANS_UNCHANGED_BY, (state) => structuredClone([
    state.feedLogs, state.feedBags, [...state.feeds], [...state.rations], [...state.chores], [...state.choreSkip], state.farm.hemisphere,
  ])],
  ['the money entries, priced feed purchases, feeds, rations and animals', NOT_MONEY_ROW_KINDS,
    (state) => structuredClone([[...state.money], state.feedBuys, [...state.feeds], state.rations, unitsApartFromHealth(state)])],
];

test.each(CASES)('appends of the kinds said to leave %s leave them', (_what, kinds, read) => {
  fc.assert(
    fc.property(fc.array(randomEvent(kinds), { minLength: 1, maxLength: 6 }), (items) => {
      const state = rebuildState(SEED);
      const before = read(state);
      applyNewEvents(state, items.map((item, i) => ({ id: `z${i}`, at: AT, ...item })));
      expect(read(state)).toEqual(before);
    }),
    { numRuns: 500 },
  );
});

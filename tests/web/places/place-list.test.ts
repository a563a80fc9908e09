import { describe, expect, test } from 'vitest';
import { eggKindLabel } from '../../../web/animals/egg-kinds';
import { animalsAt, isInside, normPath, placeList, samePlace } from '../../../web/core/queries/place-list';
import { ev, stateOf } from '../core/support/events';

const AT = '2026-05-01T10:00:00.000Z';

describe('place paths', () => {
  test.each([
    ['  barn  ›aisle a ', 'barn › aisle a'],
    ['Barn›Stall\t1', 'Barn › Stall 1'],
    ['', ''],
  ])('%j is written %j', (typed, path) => {
    expect(normPath(typed)).toBe(path);
  });

  test.each([
    ['barn  ›aisle a', 'Barn › Aisle A', true, true],
    ['Barn › Stall 1', 'Barn', false, true],
    ['Barn 2', 'Barn', false, false],
    ['Barn', 'Barn › Stall 1', false, false],
    ['BARN › stall 1', 'barn', false, true],
  ])('%j and %j: same %s, inside %s', (p, place, same, inside) => {
    expect([samePlace(p, place), isInside(p, place)]).toEqual([same, inside]);
  });
});

describe('the place list and who is where', () => {
  const unit = (uid: string, location: string, more: Record<string, unknown> = {}) =>
    ev('unit.add', { uid, species: 'goat', location, ...more }, 'pc', AT);
  const s = stateOf(
    ev('farm.set', { locations: ['barn  ›aisle a', 'Stall 10', 'Old shed', 'Barn'], locOff: ['old SHED'] }, 'pc', AT),
    unit('u1', 'Barn › Aisle A'),
    unit('u2', 'Stall 2'),
    unit('u3', 'barn'),
    unit('u4', 'Barn › Aisle A › Stall 1'),
    unit('u5', 'Old shed'),
    unit('sold', 'Sold pen'), ev('unit.status', { uid: 'sold', status: 'sold' }, 'pc', AT),
    unit('gone', 'Typo pen'), ev('unit.remove', { uid: 'gone' }, 'pc', AT),
    unit('u6', 'Barn 2'),
    ev('chore.set', { cid: 'c1', title: 'Water', loc: 'Well house' }, 'pc', AT),
    ev('chore.set', { cid: 'c2', title: 'Old', loc: 'Gone place', gone: true }, 'pc', AT),
  );

  test('the farm\'s list, then units, then chores; the first form wins; numbers sort as numbers', () => {
    expect(placeList(s)).toEqual([
      'Barn', 'barn › aisle a', 'Barn › Aisle A › Stall 1', 'Barn 2', 'Old shed', 'Stall 2', 'Stall 10', 'Well house',
    ]);
  });

  test.each([
    ['Barn', false, ['u3']],
    ['Barn', true, ['u1', 'u3', 'u4']],
    ['BARN › AISLE A', false, ['u1']],
    ['Sold pen', false, []],
    ['Nowhere', true, []],
  ])('at %j (inner places too: %s)', (place, deep, uids) => {
    expect(animalsAt(s, place, deep).map((u) => u.uid).sort()).toEqual(uids);
  });
});

test.each([
  ['duck', 'Ducks'],
  ['coturnix', 'Coturnix quail'],
  ['silkie', 'Silkie'],
  ['', ''],
])('egg kind %j reads %j', (code, label) => {
  expect(eggKindLabel(code)).toBe(label);
});

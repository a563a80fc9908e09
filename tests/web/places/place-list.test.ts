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
      'Barn', 'barn › aisle a', 'Barn › Aisle A › Stall 1', 'Barn 2', 'Old shed', 'Sold pen', 'Stall 2', 'Stall 10',
      'Typo pen', 'Well house',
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

describe('a place typed anywhere is kept as a place of the farm', () => {
  const add = (uid: string, location: string, dev = 'pc', at = AT) => ev('unit.add', { uid, species: 'goat', location }, dev, at);
  const move = (uid: string, location: string, dev = 'pc', at = AT) => ev('unit.edit', { uid, fields: { location } }, dev, at);
  const devices = [ev('device.set', { dev: 'pc', kind: 'pc' }, 'pc', AT), ev('device.set', { dev: 'kid', kind: 'phone' }, 'kid', AT)];
  const LATE = '2026-11-02T10:00:00.000Z';

  test.each([
    ['typed on the Add page, its animals moved away', [add('a', 'Pen 1'), add('b', 'Pen 2'), move('a', 'Barn'), move('b', 'Barn')], ['Barn', 'Pen 1', 'Pen 2']],
    ['its animals sold', [add('a', 'Pen 1'), ev('unit.status', { uid: 'a', status: 'sold' }, 'pc', AT)], ['Pen 1']],
    ['named by a chore later gone', [ev('chore.set', { cid: 'c', loc: 'Well' }, 'pc', AT), ev('chore.set', { cid: 'c', gone: true }, 'pc', AT)], ['Well']],
    ['named by a problem report', [ev('problem.report', { id: 'p', photo: 'ph', where: 'Gate  ›east' }, 'pc', AT)], ['Gate › east']],
    ['named by a machine', [ev('equip.set', { eid: 'm', name: 'Mower', location: 'Shed' }, 'pc', AT)], ['Shed']],
    ['a second form of a kept place adds nothing', [ev('farm.set', { locations: ['Pen 1'] }, 'pc', AT), add('a', 'pen  1'), move('a', 'Barn')], ['Barn', 'Pen 1']],
    ['a removed place stays removed when its animals leave', [add('a', 'Pen 1'), ev('farm.set', { locOff: ['Pen 1'] }, 'pc', AT), move('a', 'Barn')], ['Barn']],
    ['a child\'s phone adds none', [...devices, ev('farm.set', { locations: ['Barn'] }, 'pc', LATE), add('a', 'Barn', 'pc', LATE), move('a', 'Kid pen', 'kid', LATE), move('a', 'Barn', 'kid', LATE)], ['Barn']],
  ])('%s', (_what, events, places) => {
    expect(placeList(stateOf(...events))).toEqual(places);
  });

  test('a renamed place does not come back under its old name', () => {
    const s = stateOf(
      add('a', 'Pen 1'),
      ev('unit.status', { uid: 'a', status: 'sold' }, 'pc', AT),
      add('b', 'Pen 1'),
      ev('farm.set', { locations: ['Pen A'] }, 'pc', AT),
      move('b', 'Pen A'),
    );
    expect(placeList(s)).toEqual(['Pen A']);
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

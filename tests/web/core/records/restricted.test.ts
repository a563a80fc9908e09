import { describe, expect, test } from 'vitest';
import type { AppState } from '../../../../web/core/state/app-state';
import { AFTER, BEFORE, DEVICES, T, atMin, ev, stateOf } from './support/fixture';

// Every unit and record a helper's event could touch, made by the farm PC.
const SETUP = [
  ...DEVICES,
  ev('unit.add', { uid: 'a', species: 'equine' }, 'pc', T),
  ev('unit.add', { uid: 'fl', kind: 'group', count: 10, batch: {} }, 'pc', atMin(T, 1)),
  ev('unit.add', { uid: 'g', kind: 'group', count: 5 }, 'pc', atMin(T, 2)),
  ev('procday.set', { id: 'd1', uid: 'fl' }, 'pc', atMin(T, 3)),
  ev('processor.set', { id: 'p1', name: 'County Meats' }, 'pc', atMin(T, 4)),
];

type Case = [kind: string, data: Record<string, unknown>, applied: (s: AppState) => boolean, beforeCutoff: boolean];

// beforeCutoff: whether a helper's event is applied before the cut-off (false for parent-only kinds).
const CASES: Case[] = [
  ['unit.remove', { uid: 'a' }, (s) => s.units.get('a')!.removedAt !== null, true],
  ['batch.start', { uid: 'g' }, (s) => s.units.get('g')!.batch !== undefined, true],
  ['batch.set', { uid: 'fl', hatchery: 'X' }, (s) => s.units.get('fl')!.batch!.hatchery === 'X', true],
  ['batch.proc', { uid: 'fl', birds: 2 }, (s) => s.units.get('fl')!.count === 8, true],
  ['horse.set', { uid: 'a', turnout: 'North' }, (s) => s.units.get('a')!.horse?.turnout === 'North', true],
  ['board.charge', { uid: 'a', id: 'c', amount: 5 }, (s) => (s.units.get('a')!.horse?.charges?.length ?? 0) > 0, true],
  ['horse.paper', { uid: 'a', id: 'pp' }, (s) => (s.units.get('a')!.horse?.papers.length ?? 0) > 0, true],
  ['treat.dryok', { tid: 't' }, (s) => s.dryOk.has('t'), true],
  ['processor.set', { id: 'p2', name: 'Other' }, (s) => s.processors.has('p2'), true],
  ['unit.toproc', { uid: 'a', pid: 'p1' }, (s) => s.units.get('a')!.toProc != null, true],
  ['procday.set', { id: 'd1', uid: 'fl', removed: true }, (s) => !s.procDays.has('d1'), true],
  ['treat', { tid: 't' }, (s) => s.treatments.length > 0, true],
  ['myprod.set', { id: 'm', name: 'Wormer' }, (s) => s.myProducts.has('m'), true],
  ['birth.edit', { birthId: 'none' }, () => false, false],
  ['mitem.set', { id: 'i', title: 'Eggs' }, (s) => s.moneyItems.has('i'), false],
  ['snapshot', { month: '2026-10', data: { eggs: 1 } }, (s) => s.snapshots.has('2026-10'), false],
  ['med.ack', { ids: ['x'] }, (s) => s.medAcked.has('x'), false],
];

describe('a helper device\'s events', () => {
  test.each(CASES)('%s: refused from the cut-off on', (kind, data, applied, beforeCutoff) => {
    expect(applied(stateOf(...SETUP, ev(kind, data, 'h', BEFORE)))).toBe(beforeCutoff);
    expect(applied(stateOf(...SETUP, ev(kind, data, 'h', AFTER)))).toBe(false);
    expect(applied(stateOf(...SETUP, ev(kind, data, 'pc', AFTER)))).toBe(kind !== 'birth.edit');
  });

  test('after the cut-off a helper may still add or change a processing day', () => {
    const s = stateOf(...SETUP, ev('procday.set', { id: 'd1', uid: 'fl', done: true }, 'h', AFTER),
      ev('procday.set', { id: 'd2', uid: 'fl' }, 'h', AFTER));
    expect([s.procDays.get('d1')!.done, s.procDays.has('d2')]).toEqual([true, true]);
  });
});

import { describe, expect, test } from 'vitest';
import { applyNewEvents, rebuildState } from '../../../web/core/log/rebuild-state';
import type { AppState } from '../../../web/core/state/app-state';
import { foldedGrowth, perState } from '../../../web/core/state/per-state';
import type { LogEvent } from '../../../web/core/log/event';
import { ev, stateOf } from './support/events';

interface EggTotal {
  total: number;
  folded: number[];
}

const eggsIn = (state: AppState): number => state.eggs.reduce((sum, e) => sum + e.count, 0);

const AT = '2026-05-01T10:00:00.000Z';
const add = (uid: string) => ev('unit.add', { uid, species: 'goat', tag: uid }, 'pc', AT);
const sale = ev('unit.status', { uid: 'A2', status: 'sold', date: '2026-05-01' }, 'pc', '2026-05-01T11:00:00.000Z');

/** A memo of the active animals' tags, with the states it was built for. */
function tagsMemo() {
  const builtFor: AppState[] = [];
  const tags = perState((state) => {
    builtFor.push(state);
    return [...state.units.values()].filter((u) => u.status === 'active').map((u) => u.tag).sort();
  });
  return { tags, builtFor };
}

describe('a value kept per farm state', () => {
  test('asked again for the same state: built once, the same value', () => {
    const { tags, builtFor } = tagsMemo();
    const state = stateOf(add('A1'), add('A2'));
    const first = tags(state);
    expect(tags(state)).toBe(first);
    expect(first).toEqual(['A1', 'A2']);
    expect(builtFor).toEqual([state]);
  });

  test.each([
    ['an event applied in place', (s: AppState) => applyNewEvents(s, [add('A3')]), ['A1', 'A3']],
    ['a rebuild of the grown log', (s: AppState) => rebuildState([...s.log, add('A3')]), ['A1', 'A3']],
    ['a void, which rebuilds', (s: AppState) => applyNewEvents(s, [ev('rec.void', { id: sale.id }, 'pc', AT)]), ['A1', 'A2']],
  ])('after %s: built again with the new records', (_name, change, after) => {
    const { tags, builtFor } = tagsMemo();
    const state = stateOf(add('A1'), add('A2'), sale);
    expect(tags(state)).toEqual(['A1']);
    const next = change(state);
    expect(tags(next)).toEqual(after);
    expect(tags(next)).toEqual(after);
    expect(builtFor).toHaveLength(2);
  });

  test('two states never share a value', () => {
    const { tags } = tagsMemo();
    const one = stateOf(add('A1'));
    const two = stateOf(add('B1'));
    expect([tags(one), tags(two), tags(one)]).toEqual([['A1'], ['B1'], ['A1']]);
  });

  test.each([
    ['only kinds it is unchanged by', ['note'], true, 1, []],
    ['a kind it extends with', ['note', 'unit.add'], true, 1, ['unit.add']],
    ['a kind its extension refuses', ['unit.status'], false, 2, ['unit.status']],
  ])('an append of %s: kept, extended or built again', (_name, kinds, extends_, builds, offered) => {
    const builtFor: AppState[] = [];
    const seen: string[] = [];
    const count = perState(
      (state) => {
        builtFor.push(state);
        return { units: state.units.size };
      },
      {
        unchangedBy: ['note'],
        extend: (value, state, added) => {
          seen.push(...added.map((e) => e.kind));
          if (!extends_) return false;
          value.units = state.units.size;
          return true;
        },
      },
    );
    const state = stateOf(add('A1'), add('A2'));
    const first = count(state);
    const events = kinds.map((kind, i) =>
      kind === 'note' ? ev('note', { uid: 'A1', date: '2026-05-01', text: 'ok' }, 'pc', AT) : kind === 'unit.add' ? add(`N${i}`) : sale,
    );
    applyNewEvents(state, events);
    const after = count(state);
    expect(builtFor).toHaveLength(builds);
    expect(seen).toEqual(offered);
    expect(after.units).toBe(state.units.size);
    if (builds === 1) expect(after).toBe(first);
  });

  test.each([
    ['only other kinds', ['note', 'unit.add'], 1],
    ['a kind it is changed by', ['note', 'unit.status'], 2],
  ])('figures changed only by named kinds, after an append of %s: kept or built again', (_name, kinds, builds) => {
    const builtFor: AppState[] = [];
    const sold = perState(
      (state) => {
        builtFor.push(state);
        return [...state.units.values()].filter((u) => u.status === 'sold').map((u) => u.uid);
      },
      { changedBy: ['unit.status'] },
    );
    const state = stateOf(add('A1'), add('A2'));
    expect(sold(state)).toEqual([]);
    applyNewEvents(state, kinds.map((kind, i) =>
      kind === 'note' ? ev('note', { uid: 'A1', date: '2026-05-01', text: 'ok' }, 'pc', AT) : kind === 'unit.add' ? add(`N${i}`) : sale));
    expect(sold(state)).toEqual(builds === 2 ? ['A2'] : []);
    expect(builtFor).toHaveLength(builds);
  });

  /** The total of the eggs, folded entry by entry; `made.builds` counts the times it is made afresh. */
  function eggTotal(retake?: (value: EggTotal, state: AppState, taking: readonly LogEvent[]) => void) {
    const made = { builds: 0 };
    const eggs = perState(
      (state): EggTotal => {
        made.builds += 1;
        return { total: eggsIn(state), folded: [state.eggs.length] };
      },
      foldedGrowth<EggTotal>(['note'], ['chore.undo'], (state) => [state.eggs], (value, _, entry: { count: number }) => {
        value.total += entry.count;
      }, retake),
    );
    return { eggs, made };
  }

  test('figures folded from lists that only grow: new entries folded in whatever kind came, built again after a take-back', () => {
    const { eggs, made } = eggTotal();
    const egg = (count: number, cid = 'c1') => ev('eggs', { uid: 'A1', date: '2026-05-01', count, cid }, 'pc', AT);
    const state = stateOf(add('A1'), egg(3));
    const first = eggs(state);
    const saves: Array<[string, ReturnType<typeof ev>[], number]> = [
      ['a kind it is unchanged by', [ev('note', { uid: 'A1', date: '2026-05-01', text: 'ok' }, 'pc', AT)], 3],
      ['a kind that adds nothing to the list', [ev('pic.add', { id: 'p1', photo: 'ph1' }, 'pc', AT)], 3],
      ['new entries among other kinds', [egg(2, 'c2'), ev('chore.cheer', { cid: 'c1', date: '2026-05-01' }, 'pc', AT), egg(4, 'c2')], 9],
    ];
    for (const [name, events, total] of saves) {
      applyNewEvents(state, events);
      expect(eggs(state), name).toBe(first);
      expect(first.total, name).toBe(total);
    }
    expect(made.builds).toBe(1);
    applyNewEvents(state, [ev('chore.undo', { cid: 'c2', date: '2026-05-01' }, 'pc', AT)]);
    expect(eggs(state).total).toBe(3);
    expect(made.builds).toBe(2);
  });

  test('with a way to work out again what take-backs took, a save of take-backs only keeps the figures; with anything new among them they are built again', () => {
    const retaken: string[][] = [];
    const { eggs, made } = eggTotal((value, state, taking) => {
      retaken.push(taking.map((e) => e.kind));
      value.total = eggsIn(state);
    });
    const egg = (count: number, cid: string) => ev('eggs', { uid: 'A1', date: '2026-05-01', count, cid }, 'pc', AT);
    const undo = (cid: string) => ev('chore.undo', { cid, date: '2026-05-01' }, 'pc', AT);
    const state = stateOf(add('A1'), egg(3, 'c1'), egg(2, 'c2'), egg(4, 'c3'));
    const first = eggs(state);
    // A kind the figures are unchanged by rides along without being handed over.
    applyNewEvents(state, [undo('c2'), ev('note', { uid: 'A1', date: '2026-05-01', text: 'ok' }, 'pc', AT), undo('c9')]);
    expect(eggs(state)).toBe(first);
    expect(first.total).toBe(7);
    expect(retaken).toEqual([['chore.undo', 'chore.undo']]);
    applyNewEvents(state, [undo('c3'), egg(5, 'c4')]);
    expect(eggs(state)).not.toBe(first);
    expect(eggs(state).total).toBe(8);
    expect([made.builds, retaken.length]).toEqual([2, 1]);
  });
});

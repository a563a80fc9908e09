import { describe, expect, test } from 'vitest';
import { applyNewEvents, rebuildState } from '../../../web/core/log/rebuild-state';
import type { AppState } from '../../../web/core/state/app-state';
import { perState } from '../../../web/core/state/per-state';
import { ev, stateOf } from './support/events';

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
});

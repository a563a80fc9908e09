import { describe, expect, test } from 'vitest';
import { after, ev, farmDevices, stateOf } from './support/replay';

describe('paddocks', () => {
  test('one paddock per place path, whatever its spelling; loc as last sent, cleaned', () => {
    const state = stateOf(
      ev('paddock.set', { loc: 'Back 40 › Upper', m2: 5000, rest: 20.6 }, 'pc', after(1)),
      ev('paddock.set', { loc: 'back 40 › upper', notes: 'wet' }, 'pc', after(2)),
      ev('paddock.set', { loc: '  Back  40 ›Upper', m2: '' }, 'pc', after(3)),
    );
    expect([...state.paddocks.keys()]).toEqual(['back 40 › upper']);
    expect(state.paddocks.get('back 40 › upper')).toMatchObject({ loc: 'Back 40 › Upper', m2: null, rest: 21, notes: 'wet', on: true, unit: 'ac', at: after(1) });
  });

  test('a rename takes whole path prefixes only, in paddocks, spells and grass checks', () => {
    const state = stateOf(
      ev('paddock.set', { loc: 'Barn' }, 'pc', after(1)),
      ev('paddock.set', { loc: 'Barn › Stall 1', m2: 10 }, 'pc', after(2)),
      ev('paddock.set', { loc: 'Barnyard' }, 'pc', after(3)),
      ev('paddock.set', { loc: 'Stable › Stall 1', m2: 99 }, 'pc', after(4)),
      ev('graze.set', { gid: 'g1', loc: 'barn › Stall 1', date: '2026-11-01', next: 'Barnyard' }, 'pc', after(5)),
      ev('graze.set', { gid: 'g2', loc: 'Barnyard', date: '2026-11-01', next: 'BARN' }, 'pc', after(6)),
      ev('grass.check', { id: 'c1', loc: 'Barn › Stall 1', date: '2026-11-01' }, 'pc', after(7)),
      ev('paddock.rename', { from: 'Barn', to: 'Stable' }, 'pc', after(8)),
    );
    expect([...state.paddocks.values()].map((p) => p.loc).sort()).toEqual(['Barnyard', 'Stable', 'Stable › Stall 1']);
    expect(state.paddocks.get('stable › stall 1')?.m2).toBe(10); // replaced the one already there
    expect(state.grazes.get('g1')).toMatchObject({ loc: 'Stable › Stall 1', next: 'Barnyard' });
    expect(state.grazes.get('g2')).toMatchObject({ loc: 'Barnyard', next: 'Stable' });
    expect(state.grassChecks.get('c1')?.loc).toBe('Stable › Stall 1');
  });

  test('a helper may not set or rename paddocks after the cut-off', () => {
    const state = stateOf(...farmDevices(), ev('paddock.set', { loc: 'Barn' }, 'pc', after(1)),
      ev('paddock.set', { loc: 'Field' }, 'h1', after(2)), ev('paddock.rename', { from: 'Barn', to: 'X' }, 'h1', after(3)));
    expect([...state.paddocks.keys()]).toEqual(['barn']);
  });
});

describe('grazing spells', () => {
  const spell = (data: Record<string, unknown> = {}, dev = 'pc', at = after(1)) =>
    ev('graze.set', { gid: 'g', loc: 'Hill', date: '2026-11-01', heads: { goat: 6, sheep: 2.4, pig: 0 }, uids: ['a', 'b', 'c'], ...data }, dev, at);

  test('a split moves the heads and animals taken to a new spell that is closed on its day out', () => {
    const state = stateOf(spell(), ev('graze.split', { gid: 'g', nid: 'n', out: '2026-11-05', heads: { goat: 4, sheep: 9 }, uids: ['a'], label: 'Kids', by: 'p1' }, 'h1', after(2)));
    expect(state.grazes.get('g')).toMatchObject({ out: null, heads: { goat: 2 }, uids: ['b', 'c'] });
    expect(state.grazes.get('n')).toMatchObject({
      loc: 'Hill', date: '2026-11-01', out: '2026-11-05', heads: { goat: 4, sheep: 2 }, uids: ['a'], label: 'Kids', split: 'g', next: '', cid: null, by: 'p1', dev: 'h1',
    });
  });

  test.each([
    ['taking everything closes the spell instead', { heads: { goat: 10, sheep: 2 }, uids: ['a', 'b', 'c'] }, { out: '2026-11-05' }, false],
    ['keeping none of the animals and no heads left closes it', { heads: { goat: 6, sheep: 2 }, keep: [] }, { out: '2026-11-05' }, false],
    ['taking nothing is ignored', { heads: { cow: 3 } }, { out: null }, false],
    ['a split dated before the day in is ignored', { heads: { goat: 1 }, out: '2026-10-31' }, { out: null, heads: { goat: 6, sheep: 2 } }, false],
    ['a split to an existing spell id is ignored', { heads: { goat: 1 }, nid: 'g' }, { heads: { goat: 6, sheep: 2 } }, false],
  ])('%s', (_name, data, expected, splitMade) => {
    const state = stateOf(spell(), ev('graze.split', { gid: 'g', nid: 'n', out: '2026-11-05', ...data }, 'pc', after(2)));
    expect(state.grazes.get('g')).toMatchObject(expected);
    expect(state.grazes.has('n')).toBe(splitMade);
  });

  test('a closed spell cannot be split', () => {
    const state = stateOf(spell({ out: '2026-11-03' }), ev('graze.split', { gid: 'g', nid: 'n', out: '2026-11-05', heads: { goat: 1 } }, 'pc', after(2)));
    expect(state.grazes.has('n')).toBe(false);
  });

  test('a helper may only fill an empty out or cid of another device\'s spell, and not remove it', () => {
    const state = stateOf(...farmDevices(), spell(),
      ev('graze.set', { gid: 'g', out: '2026-11-09', cid: 'move', label: 'changed', days: 3 }, 'h1', after(2)),
      ev('graze.set', { gid: 'g', out: '2026-11-10', cid: 'other' }, 'h1', after(3)),
      ev('graze.set', { gid: 'g', removed: true }, 'h1', after(4)));
    expect(state.grazes.get('g')).toMatchObject({ out: '2026-11-09', cid: 'move', label: '', days: null });
  });

  test('a helper changes and removes its own spell within 24 hours; the parent any time', () => {
    const state = stateOf(...farmDevices(), spell({}, 'h1'), spell({ gid: 'p' }, 'h1'),
      ev('graze.set', { gid: 'g', days: 4.4, heads: { goat: 3 } }, 'h1', after(60)),
      ev('graze.set', { gid: 'p', removed: true }, 'pc', after(3000)));
    expect(state.grazes.get('g')).toMatchObject({ days: 4, heads: { goat: 3 } });
    expect(state.grazes.has('p')).toBe(false);
  });
});

describe('grass checks', () => {
  test('height below 0 stores null; a change keeps what it leaves out', () => {
    const state = stateOf(
      ev('grass.check', { id: 'c', loc: 'Hill', date: '2026-11-01', cm: 12, cond: 'lush', note: 'n' }, 'pc', after(1)),
      ev('grass.check', { id: 'c', cm: -1 }, 'pc', after(2)),
      ev('grass.check', { id: 'x', loc: 'Hill' }, 'pc', after(3)),
    );
    expect(state.grassChecks.get('c')).toMatchObject({ loc: 'Hill', date: '2026-11-01', cm: null, cond: 'lush', note: 'n', at: after(1) });
    expect(state.grassChecks.has('x')).toBe(false);
  });

  test('a helper changes or removes only its own check, within 24 hours', () => {
    const check = (id: string, dev: string) => ev('grass.check', { id, loc: 'Hill', date: '2026-11-01', cm: 5 }, dev, after(1));
    const state = stateOf(...farmDevices(), check('mine', 'h1'), check('old', 'h1'), check('theirs', 'h2'),
      ev('grass.check', { id: 'mine', cm: 7 }, 'h1', after(30)),
      ev('grass.check', { id: 'old', removed: true }, 'h1', after(24 * 60 + 1)),
      ev('grass.check', { id: 'theirs', removed: true }, 'h1', after(30)));
    expect(state.grassChecks.get('mine')?.cm).toBe(7);
    expect([...state.grassChecks.keys()]).toEqual(['mine', 'old', 'theirs']);
  });
});

import { describe, expect, it } from 'vitest';
import { seededRandom } from '../../../../web/shared/seeded-random';
import { sortNearlySorted } from '../../../../web/shared/sorted/nearly-sorted';

interface Entry {
  key: number;
  tag: number;
}

const byKey = (a: Entry, b: Entry): number => a.key - b.key;
const entries = (keys: number[]): Entry[] => keys.map((key, tag) => ({ key, tag }));
// The stable sort the engine gives, as the measure.
const expected = (list: Entry[]): Entry[] => [...list].sort(byKey);

describe('sortNearlySorted', () => {
  it.each([
    ['empty', []],
    ['one', [4]],
    ['in order', [1, 2, 2, 3, 9]],
    ['reversed', [5, 4, 3, 2, 1]],
    ['late entries tie with kept ones before and after', [1, 3, 3, 2, 3, 1, 3, 4, 3]],
    ['all equal', [7, 7, 7, 7]],
    ['a late entry smaller than everything', [2, 3, 4, 5, 0]],
  ])('%s: sorted and stable', (_name, keys) => {
    const list = entries(keys);
    const before = [...list];
    expect(sortNearlySorted(list, byKey)).toEqual(expected(list));
    expect(list).toEqual(before);
  });

  it('matches a stable sort on mostly ordered lists with late entries and ties', () => {
    const random = seededRandom(91);
    for (let round = 0; round < 200; round++) {
      const size = Math.floor(random() * 300);
      const keys: number[] = [];
      for (let i = 0; i < size; i++) {
        const late = random() < 0.1;
        keys.push(late ? Math.floor(random() * i) : Math.floor(i / 3));
      }
      const list = entries(keys);
      expect(sortNearlySorted(list, byKey)).toEqual(expected(list));
    }
  });
});

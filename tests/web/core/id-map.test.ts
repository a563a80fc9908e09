import { describe, expect, test } from 'vitest';
import { IdMap } from '../../../web/core/log/id-map';

/** A small seeded generator, so a failure repeats. */
function generator(seed: number): () => number {
  let s = seed >>> 0;
  return () => {
    s = (Math.imul(s, 1664525) + 1013904223) >>> 0;
    return s / 2 ** 32;
  };
}

const ODD_KEYS = ['', ' ', 'é', '🐄', '🐄🐖', '\u0000', 'a\nb', 'constructor', '__proto__', 'l080q8w0-pc7a1b-0006-8owh'];

describe('IdMap', () => {
  test.each([
    ['pre-sized', 5000],
    ['growing from empty', 0],
  ])('answers as a Map does through thousands of sets, adds and lookups (%s)', (_name, expected) => {
    const random = generator(42);
    const map = new IdMap<number>(expected);
    const plain = new Map<string, number>();
    const key = (): string => (random() < 0.05 ? ODD_KEYS[Math.floor(random() * ODD_KEYS.length)]! : `k${Math.floor(random() * 3000).toString(36)}`);
    for (let i = 0; i < 20_000; i++) {
      const k = key();
      const roll = random();
      if (roll < 0.4) {
        map.set(k, i);
        plain.set(k, i);
      } else if (roll < 0.8) {
        const added = map.add(k, i);
        expect(added).toBe(!plain.has(k));
        if (added) plain.set(k, i);
      } else {
        expect(map.get(k)).toBe(plain.get(k));
        expect(map.has(k)).toBe(plain.has(k));
      }
      expect(map.size).toBe(plain.size);
    }
    expect([...map.entries()]).toEqual([...plain.entries()]);
  });

  test('keys that differ only past their hash still tell apart, and missing keys answer nothing', () => {
    const map = new IdMap<string>();
    for (const k of ODD_KEYS) map.set(k, `v${k}`);
    for (const k of ODD_KEYS) expect(map.get(k)).toBe(`v${k}`);
    expect(map.get('missing')).toBeUndefined();
    expect(map.has('🐖')).toBe(false);
    expect(map.size).toBe(ODD_KEYS.length);
  });
});

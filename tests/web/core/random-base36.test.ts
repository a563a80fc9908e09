import { expect, test } from 'vitest';
import { randomBase36 } from '../../../web/core/log/random-base36';

test('every byte value below the cut maps evenly, and bytes at or above it are drawn again', () => {
  // Feed every byte value 0..255 once: an unbiased draw uses 0..251 (7 of each character) only.
  let next = 0;
  const fill = (bytes: Uint8Array) => bytes.map(() => next++ % 256);
  const text = randomBase36(252 * 3, fill);
  const counts = new Map<string, number>();
  for (const ch of text) counts.set(ch, (counts.get(ch) ?? 0) + 1);
  expect(counts.size).toBe(36);
  expect(new Set(counts.values())).toEqual(new Set([21]));
});

test('a run of rejected bytes is drawn again until the text is long enough', () => {
  let calls = 0;
  const fill = (bytes: Uint8Array) => bytes.map(() => (calls++ < 40 ? 255 : 35));
  expect(randomBase36(6, fill)).toBe('zzzzzz');
});

test('the platform source gives text of the asked length in 0-9a-z', () => {
  expect(randomBase36(20)).toMatch(/^[0-9a-z]{20}$/);
});

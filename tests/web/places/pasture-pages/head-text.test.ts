import { expect, test } from 'vitest';
import { headText } from '../../../../web/places/pasture-pages/head-text';

// A paddock's head by species: one head reads in the singular.
test.each([
  [{ goat: 1 }, '🐐 1 goat'],
  [{ goat: 2, sheep: 1 }, '🐐 2 goats · 🐑 1 sheep'],
  [{ cattle: 1, swine: 3 }, '🐄 1 head of cattle · 🐖 3 swine'],
  [{ equine: 1, poultry: 0 }, '🐴 1 horse or donkey'],
  [{ yak: 1 }, '🏷 1 yak'],
])('%o reads %s', (heads, words) => {
  expect(headText(heads)).toBe(words);
});

import { expect, test } from 'vitest';
import { fitStampLine, stampLayout, stampLines } from '../../../web/documents/camera/stamp-lines';
import { addWords } from '../../../web/documents/voice/voice-field';

test.each([
  [4000, 3000, { width: 1600, height: 1200, font: 48 }],
  [600, 400, { width: 600, height: 400, font: 16 }],
  [3000, 4000, { width: 1200, height: 1600, font: 48 }],
  [200, 100, { width: 200, height: 100, font: 14 }],
  [5000, 1, { width: 1600, height: 1, font: 14 }],
])('a %i by %i photo', (w, h, expected) => {
  expect(stampLayout(w, h, 2)).toMatchObject(expected);
});

test('the band holds two paddings and the lines', () => {
  expect(stampLayout(4000, 3000, 2)).toMatchObject({ pad: 29, lineHeight: 60, band: 2 * 29 + 2 * 60 });
  expect(stampLayout(4000, 3000, 0).band).toBe(0);
});

/** Fits while at most `n` characters (code points) wide. */
const upTo = (n: number) => (text: string) => Array.from(text).length <= n;

test.each([
  ['Feed the goats', 20, 'Feed the goats'],
  ['Feed the goats', 10, 'Feed the …'],
  ['Feed the goats', 11, 'Feed the …'],
  ['Hi there', 1, 'Hi …'],
  ['🐐🐐🐐🐐🐐🐐🐐🐐', 5, '🐐🐐🐐…'],
  ['👨‍👩‍👧 family chores', 6, '👨‍👩‍👧 fa…'],
  ['Café ✓ done', 6, 'Café…'],
])('%s in %i characters: %s', (line, room, fitted) => {
  const fits = (t: string) => Array.from(new Intl.Segmenter(undefined, { granularity: 'grapheme' }).segment(t)).length <= room;
  expect(fitStampLine(line, fits)).toBe(fitted);
});

test('a cut never leaves half an emoji or a lone surrogate', () => {
  const fitted = fitStampLine('✓ Gather eggs 🥚🥚🥚🥚🥚🥚', upTo(16));
  expect(fitted).not.toMatch(/[\uD800-\uDBFF](?![\uDC00-\uDFFF])|(?<![\uD800-\uDBFF])[\uDC00-\uDFFF]/);
  expect(fitted.endsWith('…')).toBe(true);
});

test.each([
  ['Feed the goats', 'Sam', ['✓ Feed the goats', /^Sam · .+/]],
  ['⚠ Problem', null, ['⚠ Problem', /^[^·]+$/]],
])('stamp lines of %s by %s', (title, who, [first, second]) => {
  const lines = stampLines(title as string, who, Date.parse('2024-06-10T15:04:00Z'));
  expect(lines[0]).toBe(first);
  expect(lines[1]).toMatch(second as RegExp);
  expect(lines[1]).toMatch(/2024/);
});

test.each([
  ['fed hay ', 'and water', 'fed hay And water'],
  ['', 'done', 'Done'],
  ['  ', 'ok', 'Ok'],
])('%j + %j', (before, words, after) => {
  expect(addWords(before, words)).toBe(after);
});

import { expect, test } from 'vitest';
import { lastExportLine } from '../../../web/sync/update/guard-dialog';

const NOW = Date.parse('2026-06-10T12:00:00.000Z');
const ago = (days: number, hours = 0): string => new Date(NOW - days * 86_400_000 - hours * 3_600_000).toISOString();

test('no export yet is a warning', () => {
  expect(lastExportLine(null, NOW)).toEqual({ text: 'No export from this device yet.', warn: true });
});

test.each([
  [0, 2, 'today', false],
  [1, 0, 'yesterday', false],
  [30, 0, '30 days ago', false],
  [31, 0, '31 days ago', true],
  [30, 23, '30 days ago', false],
])('an export %d days and %d hours ago: "%s", warning %s', (days, hours, words, warn) => {
  const line = lastExportLine({ at: ago(days, hours), to: '/home/ann/Documents/Barnlow Exports/x' }, NOW);
  expect(line.warn).toBe(warn);
  expect(line.text).toMatch(new RegExp(`^Last export from this device: .+ \\(${words}\\) - /home/ann/Documents/Barnlow Exports/x$`));
});

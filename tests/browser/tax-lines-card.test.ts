import { expect, test } from 'vitest';
import { readFileSync } from 'node:fs';
import { join } from 'node:path';
import { useHarness } from './support/harness';
import { openSettingsCards } from './support/settings-cards';

// The year-end lines card drawn from the Settings cards with the real store and host.
const run = useHarness('tests/browser/fixtures/settings-cards-harness.ts', { host: true, styles: true });

const logLines = (): Array<{ kind: string; data: Record<string, unknown> }> =>
  readFileSync(join(run.host!.dataFolder, 'barnlow-log.jsonl'), 'utf8').trim().split('\n').map((l) => JSON.parse(l));
const taxLines = () => logLines().filter((l) => l.kind === 'farm.set').at(-1)?.data.taxLines;

test('feed left off the totals, a line of the farm\'s own cut to 80 characters, then back to the usual', async () => {
  const errors: string[] = [];
  const page = await openSettingsCards(run, { viewport: { width: 1100, height: 900 }, errors });
  await page.click('#taxLinesCard summary:text("Expenses")');
  // The save draws the cards again; the next choice waits for that, or the new drawing would take
  // away the box it opens.
  await page.$eval('#taxLinesCard', (card) => card.setAttribute('data-drawn-before', ''));
  await page.selectOption('select[data-key="expense|feed"]', { label: 'Leave it off the totals' });
  await expect.poll(taxLines).toEqual({ 'expense|feed': '-' });
  await page.waitForSelector('#taxLinesCard:not([data-drawn-before])');

  await page.selectOption('select[data-key="expense|farrier / hoof care"]', '__own');
  await page.click('.ylOwn input');
  const own = 'Line 32 - Hoof care and trimming of every goat, sheep and horse on the place, all year long'.padEnd(90, '.');
  await page.keyboard.type(own);
  await page.click('.ylOwn button');
  await expect.poll(taxLines).toEqual({ 'expense|feed': '-', 'expense|farrier / hoof care': own.slice(0, 80) });
  await expect.poll(() => page.$eval('select[data-key="expense|farrier / hoof care"]', (s) => (s as HTMLSelectElement).value)).toBe(own.slice(0, 80));
  expect(await page.$eval('select[data-key="expense|feed"]', (s) => (s as HTMLSelectElement).value)).toBe('-');

  await page.selectOption('select[data-key="expense|feed"]', '');
  await expect.poll(taxLines).toEqual({ 'expense|farrier / hoof care': own.slice(0, 80) });
  await page.click('#ylReset');
  await expect.poll(taxLines).toEqual({});
  expect(errors).toEqual([]);
});

import { expect, test } from 'vitest';
import { readFileSync } from 'node:fs';
import { join } from 'node:path';
import { useHarness } from './support/harness';
import { openSettingsCards } from './support/settings-cards';

// The processing card of Settings with the real store and host: a list emptied and saved, then the
// starter list brought back.
const run = useHarness('tests/browser/fixtures/settings-cards-harness.ts', { host: true, styles: true });

const lastFarmSet = (): Record<string, unknown> | undefined =>
  readFileSync(join(run.host!.dataFolder, 'barnlow-log.jsonl'), 'utf8').trim().split('\n').map((l) => JSON.parse(l) as { kind: string; data: Record<string, unknown> })
    .filter((l) => l.kind === 'farm.set').at(-1)?.data;

test('an emptied checklist saves empty; "Back to the starter list" restores it', async () => {
  const errors: string[] = [];
  const page = await openSettingsCards(run, { viewport: { width: 1100, height: 900 }, errors });
  await page.waitForSelector('#procSettings');
  expect(await page.textContent('#procSettings')).toContain('Rabbits (on the farm) 17 items · the starter list');
  await page.click('#procSettings [data-pedit="rabbit"]');
  for (const field of await page.locator('#procSettings [data-pitem]').all()) {
    await field.click();
    await page.keyboard.press('Control+A');
    await page.keyboard.press('Backspace');
  }
  await page.click('#procSettings [data-pe="save"]');
  await expect.poll(lastFarmSet).toEqual({ procLists: { rabbit: [] } });
  await expect.poll(() => page.textContent('#procSettings')).toContain('Rabbits (on the farm) 0 items · your own list');
  await page.click('#procSettings [data-pedit="rabbit"]');
  await page.click('#procSettings [data-pe="starter"]');
  expect(await page.textContent('.modal h2')).toBe('Back to the starter list?');
  await page.click('.modal #mSave');
  await expect.poll(lastFarmSet).toEqual({ procLists: {} });
  await expect.poll(() => page.textContent('#procSettings')).toContain('Rabbits (on the farm) 17 items · the starter list');
  expect(errors).toEqual([]);
});

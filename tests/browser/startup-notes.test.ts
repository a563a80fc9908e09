import { expect, test } from 'vitest';
import { useDist } from './support/dist';
import { agreeToTerms } from './support/settings-run';

// What the start-up tells in the built program, with the real host's commands behind it.
const dist = useDist({ host: true });

test('damaged lines of a farm that still has to agree to the terms are told after the gate, not under it', async () => {
  dist.plantRecords(['{"id":"x1","at":"2026-05-01T10:00:00.000Z","dev":"pc","kind":"farm.set","data":{"name":"Hill Farm"}}', 'not a record', '{"cut":']);
  const page = await dist.open('#/today');
  await page.waitForSelector('.termsgate');
  expect(await page.locator('.toast').count()).toBe(0);
  await agreeToTerms(page, 'Ann');
  expect(await page.locator('.termsgate').count()).toBe(0);
  expect(await page.textContent('.toast')).toBe('2 damaged lines were skipped; your record file was not changed');
});

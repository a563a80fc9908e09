import { expect, test } from 'vitest';
import type { Page } from 'playwright-core';
import { useDist } from './support/dist';
import { agreeToTerms } from './support/settings-run';

// How often the start draws the farm, in the built program with the real host's commands behind it:
// a big farm's first page costs seconds, so a draw nobody sees is time the family waits for nothing.
const dist = useDist({ host: true });

const line = (id: string, kind: string, data: Record<string, unknown>) =>
  JSON.stringify({ id, at: '2026-05-01T10:00:00.000Z', dev: 'pc9', kind, data });

/** Counts every page header the pages put in, and notes the count when the start is done. */
function countDraws(page: Page): Promise<unknown> {
  return page.addInitScript(() => {
    const w = window as unknown as { __draws: number; __drawsAtReady?: number };
    w.__draws = 0;
    new MutationObserver((records) => {
      for (const record of records) {
        if (record.type === 'attributes') {
          if (document.documentElement.dataset.ready === '1') w.__drawsAtReady ??= w.__draws;
          continue;
        }
        for (const node of record.addedNodes) {
          if (node instanceof Element && (node.matches('header.top') || node.querySelector('header.top'))) w.__draws++;
        }
      }
    }).observe(document, { childList: true, subtree: true, attributes: true, attributeFilter: ['data-ready'] });
  });
}

const drawsAtReady = (page: Page) =>
  page.evaluate(() => (window as unknown as { __drawsAtReady?: number }).__drawsAtReady ?? null);

test('a farm that agreed to the terms is drawn once when it starts, with its records', async () => {
  dist.plantRecords([line('t1', 'terms.ok', { v: 1, by: 'Mum' }), line('f1', 'farm.set', { name: 'Hill Farm' })]);
  const page = await dist.open('#/today', undefined, countDraws);
  await page.waitForSelector('html[data-ready="1"]', { state: 'attached' });
  expect(await drawsAtReady(page)).toBe(1);
  expect(await page.locator('.termsgate').count()).toBe(0);
  expect(await page.textContent('#app header.top')).toContain('Hill Farm');
});

test('a farm still to agree is drawn under the gate, and once more when the services start after it', async () => {
  dist.plantRecords([line('f1', 'farm.set', { name: 'Hill Farm' })]);
  const page = await dist.open('#/today', undefined, countDraws);
  await page.waitForSelector('.termsgate');
  expect(await page.textContent('#app header.top')).toContain('Hill Farm');
  expect(await page.evaluate(() => (window as unknown as { __draws: number }).__draws)).toBe(1);
  await agreeToTerms(page, 'Ann');
  expect(await page.locator('.termsgate').count()).toBe(0);
  // The agreement saved is a change (one draw), the services' start another.
  expect(await drawsAtReady(page)).toBeGreaterThanOrEqual(2);
});

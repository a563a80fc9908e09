import type { Page } from 'playwright-core';
import type { HarnessRun } from './harness';
import { HOST_BRIDGE_SHIM } from './host-adapter';

/**
 * Opens the Settings cards harness (tests/browser/fixtures/settings-cards-harness.ts) on the real
 * host, loads the records and draws the cards. Page errors go to `errors` when given.
 */
export async function openSettingsCards(
  run: HarnessRun,
  options: { viewport?: { width: number; height: number }; errors?: string[] } = {},
): Promise<Page> {
  const page = await run.browser.newPage(options.viewport ? { viewport: options.viewport } : {});
  if (options.errors) page.on('pageerror', (e) => options.errors!.push(String(e)));
  await page.addInitScript(HOST_BRIDGE_SHIM);
  await page.goto(`${run.server.url}/index.html`);
  await page.waitForSelector('html[data-ready="1"]', { state: 'attached' });
  await page.evaluate('store.loadRecords().then(() => drawSettingsCards())');
  return page;
}

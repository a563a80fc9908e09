import { expect, test } from 'vitest';
import { readFileSync } from 'node:fs';
import { join } from 'node:path';
import { STARTED, useDist } from './support/dist';
import { repoRoot } from '../../scripts/version.mjs';

const dist = useDist();

test('the built page runs its bundle under the policy and draws the frame', async () => {
  const errors: string[] = [];
  const page = await dist.browser.newPage();
  page.on('pageerror', (e) => errors.push(String(e)));
  await page.goto(`${dist.server.url}/index.html`);
  await page.waitForSelector(STARTED, { state: 'attached' });
  expect(await page.title()).toBe('Barnlow Farm Manager');
  expect(await page.textContent('header.top .brand b')).toBe('Barnlow');
  expect(await page.locator('nav.wide a').count()).toBe(12);
  expect(await page.evaluate(() => document.documentElement.dataset.theme)).toBe('light');
  expect(errors).toEqual([]);
});

test('an inline script is refused by the policy', async () => {
  const page = await dist.open();
  const ran = await page.evaluate(() => {
    const s = document.createElement('script');
    s.textContent = 'window.__inlineRan = true;';
    document.body.append(s);
    return (window as unknown as { __inlineRan?: boolean }).__inlineRan === true;
  });
  expect(ran).toBe(false);
});

test('the built pages carry the version written in the VERSION file', async () => {
  const version = readFileSync(join(repoRoot, 'VERSION'), 'utf8').trim();
  const page = await dist.open();
  // Written as text so the test runner leaves the page's own module import alone.
  const shown = await page.evaluate(`import(document.querySelector('script[src]').src).then((m) => m.APP_VERSION)`);
  expect(shown).toBe(version);
});

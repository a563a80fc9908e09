import { afterAll, beforeAll, expect, test } from 'vitest';
import type { Browser } from 'playwright-core';
import { join } from 'node:path';
import { launchChromium } from './support/chromium';
import { serveFolder, type StaticServer } from './support/static-server';
import { repoRoot } from '../../scripts/version.mjs';

let browser: Browser;
let server: StaticServer;

beforeAll(async () => {
  server = await serveFolder(join(repoRoot, 'dist'));
  browser = await launchChromium();
});

afterAll(async () => {
  await browser?.close();
  await server?.close();
});

test('the built page runs its bundle under the policy and draws the frame', async () => {
  const page = await browser.newPage();
  const errors: string[] = [];
  page.on('pageerror', (e) => errors.push(String(e)));
  await page.goto(`${server.url}/index.html`);
  await page.waitForSelector('html[data-ready="1"]');
  expect(await page.title()).toBe('Barnlow Farm Manager');
  expect(await page.textContent('header.top .brand b')).toBe('Barnlow');
  expect(await page.locator('nav.wide a').count()).toBe(12);
  expect(await page.evaluate(() => document.documentElement.dataset.theme)).toBe('light');
  expect(errors).toEqual([]);
});

test('an inline script is refused by the policy', async () => {
  const page = await browser.newPage();
  await page.goto(`${server.url}/index.html`);
  await page.waitForSelector('html[data-ready="1"]');
  const ran = await page.evaluate(() => {
    const s = document.createElement('script');
    s.textContent = 'window.__inlineRan = true;';
    document.body.append(s);
    return (window as unknown as { __inlineRan?: boolean }).__inlineRan === true;
  });
  expect(ran).toBe(false);
});

import { afterAll, beforeAll, expect, test } from 'vitest';
import type { Browser } from 'playwright-core';
import { join } from 'node:path';
import { launchChromium } from './support/chromium';
import { serveFolder, type StaticServer } from './support/static-server';
import { HOST_BRIDGE_SHIM, startHostAdapter, type HostAdapter } from './support/host-adapter';
import { repoRoot } from '../../scripts/version.mjs';

let browser: Browser;
let server: StaticServer;
let host: HostAdapter;

beforeAll(async () => {
  host = await startHostAdapter();
  server = await serveFolder(join(repoRoot, 'dist'), undefined, host.url);
  browser = await launchChromium();
});

afterAll(async () => {
  await browser?.close();
  await server?.close();
  await host?.close();
});

test('a page reaches the real command layer through hostBridge', async () => {
  const page = await browser.newPage();
  await page.addInitScript(HOST_BRIDGE_SHIM);
  await page.goto(`${server.url}/index.html`);
  const answers = await page.evaluate(async () => {
    const bridge = (window as unknown as { hostBridge: { invoke: (n: string, a?: object) => Promise<unknown> } })
      .hostBridge;
    const settle = (p: Promise<unknown>) => p.then((v) => ({ ok: v }), (e) => ({ err: e }));
    return {
      unknown: await settle(bridge.invoke('Load_log')),
      badArgs: await settle(bridge.invoke('open_tel', { number: 5 })),
    };
  });
  expect(answers.unknown).toEqual({ err: 'Command Load_log not found' });
  expect(answers.badArgs).toEqual({
    err: 'invalid args `number` for command `open_tel`: invalid type: integer `5`, expected a string',
  });
});

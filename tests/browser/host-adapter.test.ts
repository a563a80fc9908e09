import { afterAll, beforeAll, expect, test } from 'vitest';
import { join } from 'node:path';
import { useDist } from './support/dist';
import { HOST_BRIDGE_SHIM, type HostAdapter } from './support/host-adapter';
import { repoRoot } from '../../scripts/version.mjs';

const dist = useDist({ host: true });
const host = (): HostAdapter => dist.host!;

test('a page reaches the real command layer through hostBridge', async () => {
  const page = await dist.browser.newPage();
  await page.addInitScript(HOST_BRIDGE_SHIM);
  await page.goto(`${dist.server.url}/index.html`);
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

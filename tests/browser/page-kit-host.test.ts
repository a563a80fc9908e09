import { expect, test } from 'vitest';
import { useHarness } from './support/harness';
import { HOST_BRIDGE_SHIM } from './support/host-adapter';

// The page kit's trouble log against the real diagnostic log commands.
declare const kit: typeof import('../../web/core/kit');

const run = useHarness('tests/browser/fixtures/store-harness.ts', { host: true });

async function logLines(): Promise<string[]> {
  const text = (await run.host!.invoke('diag_read')) as string;
  return text.split('\n').map((l) => l.replace(/^\d\d:\d\d:\d\d\.\d\d\d /, ''));
}

test('a repeated trouble line within a minute reaches the log once; errors and rejections are logged', async () => {
  const page = await run.browser.newPage();
  await page.addInitScript(HOST_BRIDGE_SHIM);
  await page.clock.install();
  await page.goto(`${run.server.url}/index.html`);
  await page.waitForSelector('html[data-ready="1"]');
  await page.evaluate(() => {
    kit.installTroubleListeners();
    kit.troubleLog('sync: no answer');
    kit.troubleLog('sync: no answer');
    kit.troubleLog('other');
    kit.troubleLog('sync: no answer');
    kit.troubleLog('x'.repeat(700));
  });
  await page.clock.runFor(61_000);
  await page.evaluate(() => {
    kit.troubleLog('x'.repeat(700));
    const button = document.createElement('button');
    button.id = 'boom';
    button.addEventListener('click', () => {
      throw new Error('boom');
    });
    document.body.append(button);
    // eslint-disable-next-line @typescript-eslint/no-floating-promises -- a rejection nobody handles is what this test shows
    void Promise.reject(new Error('nope'));
  });
  await page.click('#boom');
  await expect
    .poll(async () => (await logLines()).filter((l) => l.startsWith('unhandled') || l.startsWith('error')).length, {
      timeout: 5000,
    })
    .toBe(2);
  const lines = await logLines();
  expect(lines.filter((l) => l === 'sync: no answer')).toHaveLength(2);
  expect(lines.filter((l) => l === 'other')).toHaveLength(1);
  expect(lines.filter((l) => l === 'x'.repeat(600))).toHaveLength(2);
  expect(lines).toContain('unhandled: nope');
  expect(lines.some((l) => /^error: (Uncaught )?Error: boom @ [^ ]*:\d+$/.test(l))).toBe(true);
  expect(await page.evaluate(() => kit.readTroubleLog())).toContain('sync: no answer');
});

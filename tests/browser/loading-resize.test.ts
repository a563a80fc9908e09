import { expect, test } from 'vitest';
import { generateLog } from '../../bench/replay-workload';
import { STARTED, useDist } from './support/dist';
import { HOST_BRIDGE_SHIM } from './support/host-adapter';

// While a big farm's records load, nothing draws a farm: resizing the window across the wide and
// narrow layouts, or following a route, leaves the loading notice in place.
const dist = useDist({ host: true });

test('a window resized across the layouts while the records load keeps the loading notice, never an empty farm', async () => {
  dist.plantRecords(generateLog(60_000).trimEnd().split('\n'));
  const page = await dist.browser.newPage({ viewport: { width: 1100, height: 800 } });
  try {
    await page.addInitScript(HOST_BRIDGE_SHIM);
    await page.goto(`${dist.server.url}/index.html#/today`, { waitUntil: 'commit' });
    await page.waitForSelector('.loading');
    await page.setViewportSize({ width: 390, height: 800 });
    await page.evaluate(() => new Promise((resolve) => requestAnimationFrame(() => setTimeout(resolve, 50))));
    await page.evaluate(() => (location.hash = '#/animals'));
    const during = await page.evaluate(() => ({
      loading: document.querySelector('#app .loading') !== null,
      ready: document.documentElement.dataset.ready === '1',
      text: document.querySelector('#app')?.textContent ?? '',
    }));
    // The load outlasts the resize (the notice still there, or the start already done), never a welcome.
    expect(during.loading || during.ready).toBe(true);
    expect(during.loading).toBe(!during.ready);
    expect(during.text).not.toContain('Welcome to Barnlow');
    await page.waitForSelector(STARTED, { state: 'attached', timeout: 120_000 });
    expect(await page.textContent('#app')).not.toContain('Welcome to Barnlow');
  } finally {
    await page.close();
  }
});

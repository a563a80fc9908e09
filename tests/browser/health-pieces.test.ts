import { expect, test } from 'vitest';
import type { Page } from 'playwright-core';
import { useHarness } from './support/harness';

// The treatment hint under a note box and the terms gate's button, in a real browser.
type Health = {
  treatmentHint: typeof import('../../web/health/rules/treatment-hint').treatmentHint;
  termsGate: typeof import('../../web/health/terms/terms-gate').termsGate;
};
declare const health: Health;

const run = useHarness('tests/browser/fixtures/health-harness.ts', {
  body: '<div id="app"><textarea id="note"></textarea><div id="hint"></div></div>',
  styles: true,
});

async function open(): Promise<Page> {
  const page = await run.browser.newPage();
  await page.goto(`${run.server.url}/index.html`);
  await page.waitForSelector('html[data-ready="1"]', { state: 'attached' });
  return page;
}

test('a note that names a treatment offers to record it, with its dose; other text hides the hint', async () => {
  const page = await open();
  await page.evaluate(() => {
    const w = window as unknown as { recorded: unknown[] };
    w.recorded = [];
    health.treatmentHint(document.querySelector('#hint')!, document.querySelector('#note')!, (m) => w.recorded.push({ key: m.key, dose: m.dose }));
  });
  expect(await page.isHidden('#hint')).toBe(true);
  await page.click('#note');
  await page.keyboard.type('Gave 3cc of LA 200');
  expect(await page.textContent('#hint')).toBe(
    '💉 This sounds like a treatment (LA-200 (oxytetracycline)). Record it as one so the meat / milk withdrawal is tracked. Record a treatment instead');
  await page.click('#hint button');
  expect(await page.evaluate(() => (window as unknown as { recorded: unknown[] }).recorded)).toEqual([{ key: 'oxytetracycline', dose: '3 cc' }]);
  await page.fill('#note', '');
  await page.keyboard.type('Trimmed her hooves');
  expect([await page.isHidden('#hint'), await page.innerHTML('#hint')]).toEqual([true, '']);
});

test('the gate passes at once for an agreed device; its button waits for the agreement, and one that fails can be tried again', async () => {
  const page = await open();
  expect(await page.evaluate(() => health.termsGate(1, async () => {}, false).then(() => document.querySelectorAll('.termsgate').length))).toBe(0);

  await page.evaluate(() => {
    const w = window as unknown as { tries: string[]; finish: () => void; fail: () => void; passed: boolean };
    w.tries = [];
    w.passed = false;
    // eslint-disable-next-line @typescript-eslint/no-floating-promises -- the gate stays open while the test answers it
    void health.termsGate(0, (name) => new Promise<void>((resolve, reject) => {
      w.tries.push(name);
      w.finish = resolve;
      w.fail = () => reject(new Error('disk full'));
    }), false).then(() => { w.passed = true; });
  });
  await page.keyboard.type('  Ann ');
  await page.check('#tgOk');
  await page.click('#tgGo');
  expect(await page.isDisabled('#tgGo')).toBe(true);
  await page.evaluate(() => (window as unknown as { fail: () => void }).fail());
  await page.waitForFunction(() => !(document.querySelector('#tgGo') as HTMLButtonElement).disabled);
  expect(await page.locator('.termsgate').count()).toBe(1);

  await page.click('#tgGo');
  await page.evaluate(() => (window as unknown as { finish: () => void }).finish());
  await page.waitForFunction(() => (window as unknown as { passed: boolean }).passed);
  expect(await page.locator('.termsgate').count()).toBe(0);
  expect(await page.evaluate(() => (window as unknown as { tries: string[] }).tries)).toEqual(['Ann', 'Ann']);
});

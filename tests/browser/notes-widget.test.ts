import { expect, test } from 'vitest';
import { useHarness } from './support/harness';

// The notes widget on a helper phone of a farm whose parent is a PC, in the browser copy.
declare const store: typeof import('../../web/core/store/records') &
  typeof import('../../web/core/store/device-prefs') & {
    state: () => import('../../web/core/state/app-state').AppState;
  };
declare const kit: typeof import('../../web/core/kit');

const run = useHarness('tests/browser/fixtures/store-harness.ts');

const HOSTILE = '<img src=x onerror="window.__owned=1">';
const HOUR = 3_600_000;

test('a note can be changed and taken off only while this device may still change it; names show as text', async () => {
  const page = await run.browser.newPage();
  const start = Date.parse('2026-11-10T12:00:00.000Z');
  await page.clock.install({ time: start });
  await page.goto(`${run.server.url}/index.html`);
  await page.waitForSelector('html[data-ready="1"]');
  await page.evaluate(async (hostile) => {
    await store.loadRecords();
    const me = store.deviceId();
    const at = '2026-11-01T00:00:00.000Z';
    await store.mergeEvents([
      { id: 'a1', at, dev: 'pc1', kind: 'device.set', data: { dev: 'pc1', kind: 'pc' } },
      { id: 'a2', at, dev: me, kind: 'device.set', data: { dev: me, kind: 'phone' } },
      { id: 'a3', at, dev: 'pc1', kind: 'person.set', data: { pid: 'p1', name: hostile, role: 'youth' } },
      { id: 'a4', at, dev: 'pc1', kind: 'unit.add', data: { uid: 'u1', kind: 'animal', species: 'goat', name: 'Daisy' } },
      { id: 'a5', at, dev: 'pc1', kind: 'health', data: { uid: 'u1', hid: 'h1', date: '2026-11-01', text: 'Limping' } },
      { id: 'a6', at, dev: 'pc1', kind: 'health.note', data: { uid: 'u1', hid: 'h1', note: 'Parent note', by: null } },
    ]);
    store.setDevicePrefs({ person: 'p1' });
    await store.appendEvents({ kind: 'health.note', data: { uid: 'u1', hid: 'h1', note: 'Mine', by: 'p1' } });
  }, HOSTILE);

  const open = () =>
    page.evaluate(() => {
      kit.noteHistory({
        title: 'Notes',
        kind: 'health.note',
        key: { uid: 'u1', hid: 'h1' },
        first: { label: 'Check', text: 'Limping' },
        log: () => store.state().units.get('u1')!.health[0]!.log ?? [],
      });
    });
  const notes = () => page.locator('.phist .plog1').allTextContents();

  await open();
  // Only this device's own note carries Change and ✕; the parent's doesn't.
  expect(await page.locator('.pnEd').count()).toBe(1);
  expect((await notes()).some((t) => t.includes(HOSTILE) && t.includes('Mine'))).toBe(true);
  expect(await page.locator('.modal img').count()).toBe(0);

  // A new note half typed stays in its box while an old one is changed.
  await page.fill('#snN', 'Swelling down');
  await page.click('.pnEd');
  await page.fill('.pnT', 'Mine, changed');
  await page.click('.pnS');
  await expect.poll(() => notes()).toContainEqual(expect.stringContaining('Mine, changed'));
  expect(await page.inputValue('#snN')).toBe('Swelling down');
  expect((await notes()).some((t) => t.includes('(changed)'))).toBe(true);

  // A day later the buttons are gone, and a change sent anyway is refused by the replay.
  await page.evaluate(() => kit.closeModal());
  await page.clock.setSystemTime(start + 25 * HOUR);
  await open();
  expect(await page.locator('.pnEd, .pnX').count()).toBe(0);
  const kept = await page.evaluate(async () => {
    const log = () => store.state().units.get('u1')!.health[0]!.log!;
    const mine = log().find((e) => e.text === 'Mine, changed')!;
    await store.appendEvents({ kind: 'health.note', data: { uid: 'u1', hid: 'h1', edit: mine.id, removed: true } });
    return log().map((e) => e.text);
  });
  expect(kept).toEqual(['Parent note', 'Mine, changed']);

  // Within the day, ✕ takes it off.
  await page.evaluate(() => kit.closeModal());
  await page.evaluate(() => store.appendEvents({ kind: 'health.note', data: { uid: 'u1', hid: 'h1', note: 'Late one', by: 'p1' } }));
  await open();
  await page.click('.pnX');
  await expect.poll(() => notes()).not.toContainEqual(expect.stringContaining('Late one'));
  expect(await page.evaluate(() => (window as unknown as { __owned?: number }).__owned)).toBeUndefined();
});

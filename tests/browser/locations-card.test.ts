import { expect, test } from 'vitest';
import { readFileSync } from 'node:fs';
import { join } from 'node:path';
import type { Page } from 'playwright-core';
import { useHarness } from './support/harness';
import { openSettingsCards } from './support/settings-cards';
import { openModals } from './support/dialogs';

// The Locations card drawn from the Settings cards with the real store and host: places added,
// a numbered set inside, renamed, removed and brought back, by key presses.
declare const store: typeof import('../../web/core/store/records') & { state: () => import('../../web/core/state/app-state').AppState };

const run = useHarness('tests/browser/fixtures/settings-cards-harness.ts', { host: true, styles: true });

const logLines = (): Array<{ kind: string; data: Record<string, unknown> }> =>
  readFileSync(join(run.host!.dataFolder, 'barnlow-log.jsonl'), 'utf8').trim().split('\n').map((l) => JSON.parse(l));
const rows = (page: Page): Promise<string[]> => page.locator('#locCard .locRow a').allTextContents();

async function typeAndAdd(page: Page, name: string): Promise<void> {
  await page.click('#locNew');
  await page.keyboard.type(name);
  await page.keyboard.press('Enter');
}

test('add, nest a numbered set, rename, remove and bring back', async () => {
  const errors: string[] = [];
  const page = await openSettingsCards(run, { viewport: { width: 1100, height: 900 }, errors });

  await typeAndAdd(page, 'Barn');
  await page.waitForFunction(() => document.querySelectorAll('#locCard .locRow').length === 1);
  await typeAndAdd(page, '  pasture   10 ');
  await page.waitForFunction(() => document.querySelectorAll('#locCard .locRow').length === 2);
  expect(await rows(page)).toEqual(['📍 Barn', '📍 pasture 10']);
  // "›" in the name is refused with the notice, and nothing is written.
  await typeAndAdd(page, 'Barn › Loft');
  await page.waitForSelector('.modal h2:text("Use + Inside")');
  await page.click('.modal #mSave');
  expect(logLines()).toHaveLength(2);

  // A numbered set inside Barn, the preview kept current while typing.
  await page.click('[data-in="Barn"]');
  await page.check('input[name="inHow"][value="set"]');
  await page.selectOption('#inKind', 'pen');
  expect(await page.inputValue('#inSetName')).toBe('Pen');
  await page.fill('#inTo', '');
  await page.click('#inTo');
  await page.keyboard.type('101');
  expect(await page.textContent('#inPrev')).toBe('Barn › Pen 1 … Pen 101');
  await page.click('#mSave');
  await page.waitForSelector('.modal.stacked h2:text("The set")');
  await page.click('.modal.stacked button[data-a="1"]');
  // The dialog stays with what was typed.
  expect(await page.inputValue('#inTo')).toBe('101');
  await page.fill('#inTo', '');
  await page.click('#inTo');
  await page.keyboard.type('3');
  await page.click('#mSave');
  await page.waitForFunction(() => document.querySelectorAll('#locCard .locRow').length === 5);
  expect(await rows(page)).toEqual(['📍 Barn', '↳ Pen 1', '↳ Pen 2', '↳ Pen 3', '📍 pasture 10']);
  expect(await page.textContent('.toast')).toContain('📍 3 added inside Barn');

  // Rename Barn: the places inside follow, in one append.
  const before = logLines().length;
  await page.click('[data-ren="Barn"]');
  await page.fill('#renName', '');
  await page.click('#renName');
  await page.keyboard.type('Shed');
  await page.click('#mSave');
  await page.waitForFunction(() => store.state().farm.locations?.includes('Shed › Pen 2'));
  expect(await rows(page)).toEqual(['📍 pasture 10', '📍 Shed', '↳ Pen 1', '↳ Pen 2', '↳ Pen 3']);
  expect(logLines().slice(before).map((l) => l.kind)).toEqual(['farm.set']);
  expect(logLines().at(-1)!.data.locTypes).toEqual({ 'Shed › Pen 1': 'pen', 'Shed › Pen 2': 'pen', 'Shed › Pen 3': 'pen' });

  // Remove the inner Pen 2 after the ask; bring it back from the folded list.
  await page.click('[data-rm="Shed › Pen 2"]');
  expect((await openModals(page))[0]).toEqual({ type: 'modal', title: 'Remove Pen 2?', text: "It's kept for its history - Settings › Locations › Removed places brings it back." });
  await page.click('.modal #mSave');
  await page.waitForFunction(() => document.querySelectorAll('#locCard .locRow').length === 4);
  expect(await page.textContent('#locCard details summary')).toBe('Removed places (1) - kept for their history');
  await page.click('#locCard summary');
  await page.click('[data-back="Shed › Pen 2"]');
  await page.waitForFunction(() => document.querySelectorAll('#locCard .locRow').length === 5);
  expect(await page.textContent('.toast')).toContain('Shed › Pen 2 is back');
  expect(await page.locator('#locCard details').count()).toBe(0);
  expect(errors).toEqual([]);
});

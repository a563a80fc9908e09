import { expect, test } from 'vitest';
import { readFileSync } from 'node:fs';
import { join } from 'node:path';
import type { Page } from 'playwright-core';
import { useHarness } from './support/harness';
import { openSettingsCards } from './support/settings-cards';
import { openModals, REFUSABLE_WRITES, refuseWrites, shownRefusal } from './support/dialogs';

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
  // "›" in the name, or a place already there, is refused in the card at the field; nothing is written.
  await typeAndAdd(page, 'Barn › Loft');
  await expect.poll(() => shownRefusal(page, '#locCard')).toEqual({ text: 'To put a place inside another, press + Inside on that place.', focus: 'locNew' });
  await page.fill('#locNew', '');
  await typeAndAdd(page, 'barn');
  await expect.poll(() => shownRefusal(page, '#locCard')).toEqual({ text: 'barn is already there', focus: 'locNew' });
  expect(await openModals(page)).toEqual([]);
  expect(logLines()).toHaveLength(2);
  // A place the host refuses to write: "Couldn't save" with the reason, nothing written.
  await page.evaluate(REFUSABLE_WRITES);
  await refuseWrites(page, 'disk full');
  await page.fill('#locNew', '');
  await typeAndAdd(page, 'Loft');
  await page.waitForSelector('.toast', { hasText: "Couldn't save: disk full" } as never);
  expect(logLines()).toHaveLength(2);
  await refuseWrites(page, null);
  await page.fill('#locNew', '');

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
  await expect.poll(() => shownRefusal(page)).toEqual({ text: 'Type a name and numbers like 1 to 12 (up to 100).', focus: 'inFrom' });
  // The dialog stays with what was typed; a write the host refuses says why there too.
  await refuseWrites(page, 'disk full');
  await page.fill('#inTo', '');
  await page.click('#inTo');
  await page.keyboard.type('3');
  await page.click('#mSave');
  await expect.poll(() => shownRefusal(page).then((r) => r.text)).toBe("Couldn't save: disk full");
  expect(logLines()).toHaveLength(2);
  await refuseWrites(page, null);
  await page.fill('#inTo', '');
  await page.click('#inTo');
  await page.keyboard.type('101');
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

import { beforeEach, expect, test } from 'vitest';
import type { Page } from 'playwright-core';
import { existsSync, readFileSync, rmSync } from 'node:fs';
import { join } from 'node:path';
import { useHarness } from './support/harness';
import { openSettingsCards } from './support/settings-cards';
import { openModals } from './support/dialogs';

// The farm's medicine card as Settings draws it, on the real store and the real host.
declare const store: typeof import('../../web/core/store/records') & { state: () => import('../../web/core/state/app-state').AppState };

const run = useHarness('tests/browser/fixtures/settings-cards-harness.ts', { host: true, styles: true });
const recordFile = () => join(run.host!.dataFolder, 'barnlow-log.jsonl');

function records(): Array<{ kind: string; data: Record<string, unknown> }> {
  return existsSync(recordFile()) ? readFileSync(recordFile(), 'utf8').trim().split('\n').filter(Boolean).map((l) => JSON.parse(l)) : [];
}

beforeEach(() => rmSync(recordFile(), { force: true }));

async function openCard(): Promise<Page> {
  const page = await openSettingsCards(run);
  await page.waitForSelector('#medCard');
  return page;
}

/** Clicks a box and types into it with the keyboard. */
async function typeInto(page: Page, selector: string, text: string): Promise<void> {
  await page.click(selector);
  await page.keyboard.press('Control+A');
  await page.keyboard.type(text);
}

test('a product with a rate of 3 mL per 100 lb is listed; its copy opens without species', async () => {
  const page = await openCard();
  expect(await page.textContent('#medCard')).toContain('None yet.');
  await page.click('#medAdd');
  expect((await openModals(page)).map((m) => m.title)).toEqual(['Add a product to your list']);
  await typeInto(page, '#mpName', 'Wormer');
  await page.click('#mpFor .chip:has-text("Goats")');
  await typeInto(page, '#mpAmt', '3');
  await typeInto(page, '#mpPer', '100');
  await typeInto(page, '#mpMeat', '7');
  await page.click('#mSave');
  await page.waitForSelector('.modal', { state: 'detached' });
  expect(await page.textContent('.toast')).toContain('Wormer is on your list');
  expect(records()).toMatchObject([{
    kind: 'myprod.set',
    data: { name: 'Wormer', species: ['goat'], speciesSet: true, rate: { amt: 3, unit: 'mL', per: 100, perUnit: 'lb' }, meat_days: 7, milk_hours: null },
  }]);
  await page.waitForFunction(() => document.querySelector('#medCard li')?.textContent?.includes('Dose: 3 mL per 100 lb 🧮'));
  expect(await page.textContent('#medCard li')).toContain('For: GoatsDose: 3 mL per 100 lb 🧮Withdrawal: meat 7 days');

  await page.click('#medCard button[data-edit]');
  expect((await openModals(page)).map((m) => m.title)).toEqual(['Your product - Wormer']);
  await page.click('#mpCopy');
  await page.waitForFunction(() => document.querySelector('.modal h2')?.textContent === 'Add a product to your list');
  expect([await page.inputValue('#mpName'), await page.inputValue('#mpAmt'), await page.locator('#mpFor .chip.on').count()]).toEqual(['Wormer', '3', 0]);
});

test.each([
  ['a rate without its per number', '#mpAmt', '3', 'Rate: type both numbers (like 3 mL per 100 lb), or leave both blank'],
  ['a rate amount in exponent form', '#mpAmt', '1e3', 'Rate: type both numbers (like 3 mL per 100 lb), or leave both blank'],
  ['a withdrawal in hexadecimal', '#mpMilk', '0x10', 'Withdrawals are numbers (or leave them blank)'],
  ['an endless withdrawal', '#mpMeat', 'Infinity', 'Withdrawals are numbers (or leave them blank)'],
  ['a negative withdrawal', '#mpEgg', '-1', 'Withdrawals are numbers (or leave them blank)'],
  ['no name', '#mpName', '   ', "Type the product's name"],
])('%s is refused with a toast; the dialog stays and nothing is written', async (_case, box, typed, told) => {
  const page = await openCard();
  await page.click('#medAdd');
  await typeInto(page, '#mpName', 'Wormer');
  await typeInto(page, box, typed);
  await page.click('#mSave');
  await page.waitForSelector('.toast');
  expect(await page.textContent('.toast span')).toBe(told);
  expect(await page.isEnabled('#mSave')).toBe(true);
  expect(records()).toEqual([]);
});

test('dose math: refusing the question writes nothing; accepting turns it on', async () => {
  const page = await openCard();
  await page.focus('#medDose');
  await page.keyboard.press('Space');
  expect(await openModals(page)).toMatchObject([{ title: 'Work out doses' }]);
  await page.click('#mCancel');
  await page.waitForSelector('.modal', { state: 'detached' });
  expect(await page.isChecked('#medDose')).toBe(false);
  expect(records()).toEqual([]);

  await page.focus('#medDose');
  await page.keyboard.press('Space');
  await page.click('.modal #mSave:has-text("Turn it on")');
  await page.waitForFunction(() => store.state().farm.doseCalc === true);
  expect(records().map((e) => [e.kind, e.data])).toEqual([['farm.set', { doseCalc: true }]]);
  expect(await page.textContent('.toast span')).toBe('Dose math is on');
  await page.waitForFunction(() => (document.querySelector('#medDose') as HTMLInputElement | null)?.checked === true);
});

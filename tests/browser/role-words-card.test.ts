import { expect, test } from 'vitest';
import { readFileSync } from 'node:fs';
import { join } from 'node:path';
import { useHarness } from './support/harness';
import { openSettingsCards } from './support/settings-cards';

// The role words card on the real store and the real host: a parent renames the parent devices.
declare const store: typeof import('../../web/core/store/records') & { state: () => import('../../web/core/state/app-state').AppState };
declare const watchRoleWords: () => void;

const run = useHarness('tests/browser/fixtures/settings-cards-harness.ts', { host: true, styles: true });

test('typing own words and saving writes one farm setting and the pages use the new words', async () => {
  const page = await openSettingsCards(run);
  await page.evaluate(() => watchRoleWords());

  await page.focus('#wP');
  await page.selectOption('#wP', '__own');
  await page.click('#wPOne');
  await page.keyboard.type('ranch boss');
  expect(await page.inputValue('#wPMany')).toBe('ranch bosses');
  expect(await page.textContent('#wPrev')).toContain('"Ask a ranch boss to approve it."');
  await page.click('#wSave');
  await page.waitForFunction(() => store.state().farm.words?.parent.one === 'ranch boss');

  const lines = readFileSync(join(run.host!.dataFolder, 'barnlow-log.jsonl'), 'utf8').trim().split('\n');
  expect(lines).toHaveLength(1);
  expect(JSON.parse(lines[0]!)).toMatchObject({
    kind: 'farm.set',
    data: { words: { parent: { one: 'ranch boss', many: 'ranch bosses' }, helper: { one: 'helper', many: 'helpers' } } },
  });
  await page.waitForFunction(() => document.querySelector('#sample')?.textContent === 'Ask a ranch boss to approve it.');
  expect(await page.textContent('.toast')).toContain('Saved - every phone and PC uses the new words after it syncs');
  // Drawn again from the saved state: the typed words are kept in their boxes.
  expect(await page.inputValue('#wPOne')).toBe('ranch boss');
});

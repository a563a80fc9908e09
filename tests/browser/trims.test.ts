import { describe, expect, test } from 'vitest';
import { recordDialogs } from './support/dialogs';
import type { Page } from 'playwright-core';
import { mkdirSync, readFileSync, writeFileSync } from 'node:fs';
import { join } from 'node:path';
import { useHarness } from './support/harness';
import { HOST_BRIDGE_SHIM } from './support/host-adapter';

// The trim dialog, the note offer and the trims card on the real store and the real host.
declare const store: typeof import('../../web/core/store/records') & { state: () => import('../../web/core/state/app-state').AppState };
declare const care: { careSchedule: typeof import('../../web/health/care').careSchedule; drawAnimal: (uid: string) => void; today: () => string };
declare const drawSettingsCards: () => void;

const line = (id: string, kind: string, data: Record<string, unknown>) =>
  JSON.stringify({ id, at: '2026-01-05T12:00:00.000Z', dev: 'pc9', kind, data });

const goat = (uid: string, name: string, location: string) => line(`a-${uid}`, 'unit.add', { uid, kind: 'animal', species: 'goat', sex: 'F', status: 'active', name, location });

function plant(folder: string, lines: string[]): void {
  mkdirSync(folder, { recursive: true });
  writeFileSync(join(folder, 'barnlow-log.jsonl'), lines.map((l) => l + '\n').join(''));
}

function written(folder: string, from: number): Array<{ kind: string; data: Record<string, unknown> }> {
  return readFileSync(join(folder, 'barnlow-log.jsonl'), 'utf8').trim().split('\n').slice(from)
    .map((l) => JSON.parse(l)).map((e) => ({ kind: e.kind, data: e.data }));
}

async function start(page: Page, url: string, then: string): Promise<void> {
  await page.addInitScript(HOST_BRIDGE_SHIM);
  await page.goto(`${url}/index.html`);
  await page.waitForSelector('html[data-ready="1"]', { state: 'attached' });
  await page.evaluate(then);
}

describe('a goat trimmed with the others in the barn', () => {
  const run = useHarness('tests/browser/fixtures/care-harness.ts', { host: true, styles: true });

  test('Tick all at Barn writes one trim per goat there, toasts, and restarts their reminders', async () => {
    const farm = [
      goat('g1', 'Daisy', 'Barn'), goat('g2', 'Bella', 'Barn'), goat('g3', 'Clover', 'Barn'), goat('g4', 'Fern', 'Field'),
      goat('g5', 'Ivy', ''), line('a-s', 'unit.add', { uid: 's1', kind: 'animal', species: 'sheep', name: 'Wooly', location: 'Barn', status: 'active' }),
      line('t1', 'dated', { uid: 'g2', date: '2026-01-02', type: 'trim', d: {} }),
    ];
    plant(run.host!.dataFolder, farm);
    const page = await run.browser.newPage({ viewport: { width: 900, height: 900 } });
    await start(page, run.server.url, 'store.loadRecords().then(() => care.drawAnimal("g1"))');

    expect(await page.textContent('#trimRow')).toBe('Last hoof trim Not recorded yet · every 56 days');
    expect(await page.textContent('.card:nth-of-type(2)')).toContain('Hoof trim · no date');
    await page.click('#aTrim');
    expect(await page.textContent('.modal h2')).toBe('✂ Hoof trim - Daisy');
    expect(await page.locator('.modal label.chk').allTextContents()).toEqual([' Bella · Barn (last Jan 2)', ' Clover · Barn', ' Fern · Field', ' Ivy']);
    expect(await page.locator('.modal [data-tick-at]').allTextContents()).toEqual(['Tick all at Barn', 'Tick all at Field']);
    expect(await page.getAttribute('#trDays', 'placeholder')).toBe('56');
    await page.fill('#trNote', 'all four feet');
    await page.click('text=Tick all at Barn');
    await page.screenshot({ path: '/tmp/care-trim-dialog.png' });
    await page.click('#mSave');
    await page.waitForSelector('.toast');
    const today = await page.evaluate(() => care.today());
    expect(await page.textContent('.toast')).toMatch(/^3 trimmed - their reminders restart from [A-Z][a-z]{2} \d+/);
    expect(written(run.host!.dataFolder, farm.length)).toEqual(['g1', 'g2', 'g3'].map((uid) => ({
      kind: 'dated', data: { uid, date: today, type: 'trim', d: { note: 'all four feet' } },
    })));
    const hoof = await page.evaluate(() => ['g1', 'g2', 'g3', 'g4'].map((uid) => {
      const s = store.state();
      return care.careSchedule(s, s.units.get(uid)!, care.today()).find((t) => t.mid === 'gt_hoof')!.key;
    }));
    expect(hoof).toEqual([`gt_hoof|g1|${today}`, `gt_hoof|g2|${today}`, `gt_hoof|g3|${today}`, 'gt_hoof|g4|base']);
    await page.screenshot({ path: '/tmp/care-after-trim.png' });
  });

  test('an interval typed in the dialog is held in range and saved on the animal; an unreadable one is refused', async () => {
    const farm = [goat('g1', 'Daisy', 'Barn')];
    plant(run.host!.dataFolder, farm);
    const page = await run.browser.newPage();
    await start(page, run.server.url, 'store.loadRecords().then(() => care.drawAnimal("g1"))');
    const native = recordDialogs(page);
    await page.click('#aTrim');
    await page.focus('#trDays');
    await page.keyboard.type('1e');
    await page.click('#mSave');
    await page.waitForSelector('.modal .mrefuse');
    expect(await page.textContent('.modal .mrefuse')).toBe('Type the days as a number from 7 to 730, or leave it blank.');
    expect(native).toEqual([]);
    await page.fill('#trDays', '1000');
    await page.click('#mSave');
    await page.waitForSelector('.toast');
    expect(await page.textContent('.toast')).toMatch(/^Trimmed - next one [A-Z][a-z]{2} \d+ \+ 730 days$/);
    expect(written(run.host!.dataFolder, farm.length).map((e) => [e.kind, e.data.fields ?? e.data.type])).toEqual([
      ['dated', 'trim'], ['unit.edit', { trimDays: 730 }],
    ]);
    expect(await page.textContent('#trimRow')).toMatch(/· every 730 days \(its own\)$/);
  });

  test('a note that reads like a trim offers a trim record, and the offer is gone once it is made', async () => {
    const farm = [goat('g1', 'Daisy', 'Barn'), line('n1', 'note', { uid: 'g1', date: '2026-01-04', text: 'trimmed her back hooves', id: 'n1' })];
    plant(run.host!.dataFolder, farm);
    const page = await run.browser.newPage({ viewport: { width: 900, height: 700 } });
    await start(page, run.server.url, 'store.loadRecords().then(() => care.drawAnimal("g1"))');
    expect(await page.textContent('#health')).toContain("✂ This reads like a hoof trim - it isn't on the trim schedule yet.");
    await page.screenshot({ path: '/tmp/care-note-offer.png' });
    await page.click('text=↪ Make it a trim record');
    await page.waitForSelector('.toast');
    expect(await page.textContent('.toast')).toContain('Trim record added for Jan 4');
    expect(written(run.host!.dataFolder, farm.length)).toMatchObject([
      { kind: 'dated', data: { uid: 'g1', date: '2026-01-04', type: 'trim', d: { note: 'trimmed her back hooves' } } },
    ]);
    await page.waitForFunction(() => !document.querySelector('[data-trim-note]'));
    expect(await page.textContent('#trimRow')).toMatch(/^Last hoof trim Jan 4/);
  });
});

describe('the trims card on Settings', () => {
  const run = useHarness('tests/browser/fixtures/settings-cards-harness.ts', { host: true, styles: true });

  test('800 removes the species entry and a good value is kept', async () => {
    const farm = [
      line('f1', 'farm.set', { trimDays: { goat: 40, dog: 20, sheep: 60 } }),
      goat('g1', 'Daisy', 'Barn'),
      line('a-d', 'unit.add', { uid: 'd1', kind: 'animal', species: 'dog', name: 'Rex', status: 'active' }),
    ];
    plant(run.host!.dataFolder, farm);
    const page = await run.browser.newPage({ viewport: { width: 900, height: 600 } });
    await start(page, run.server.url, 'store.loadRecords().then(() => drawSettingsCards())');
    expect(await page.textContent('#trimCard p')).toBe(
      'How often each kind gets trimmed. Blank = the usual. One animal can have its own (✂ Trim on its page).');
    expect(await page.locator('#trimCard label').allTextContents()).toEqual([
      'Dogs (guardian) - Nail trim every  days (usual 28)',
      'Goats - Hoof trim every  days (usual 56)',
    ]);
    await page.locator('#trimCard').screenshot({ path: '/tmp/care-trims-card.png' });
    await page.fill('#trimDays-goat', '800');
    await page.fill('#trimDays-dog', '21');
    await page.click('#trimSave');
    await page.waitForSelector('.toast');
    expect(await page.textContent('.toast')).toContain('Saved - the reminders use the new days');
    expect(written(run.host!.dataFolder, farm.length)).toEqual([{ kind: 'farm.set', data: { trimDays: { dog: 21, sheep: 60 } } }]);
    await page.waitForFunction(() => (document.querySelector('#trimDays-goat') as HTMLInputElement | null)?.value === '');
  });
});

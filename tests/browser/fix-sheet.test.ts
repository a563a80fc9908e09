import { expect, test } from 'vitest';
import { mkdirSync, writeFileSync } from 'node:fs';
import { join } from 'node:path';
import { localDate, recordsIn } from './support/record-file';
import { REFUSABLE_WRITES, refuseWrites, shownRefusal } from './support/dialogs';
import { useDist } from './support/dist';
import { appVersion } from '../../scripts/version.mjs';

// The ✎ sheet of an entry on a phone-wide window, in the built program with the real host's commands.
const dist = useDist({ host: true });

const line = (id: string, kind: string, data: Record<string, unknown>) =>
  JSON.stringify({ id, at: '2026-05-01T10:00:00.000Z', dev: 'pc', kind, data });

/**
 * Daisy the goat with one weight, on this PC as the farm's parent device (listed with this version,
 * so it adds nothing at start), with last month's snapshot on file (so the timed snapshot adds nothing).
 */
function plantDaisyOnTheParentPc(): void {
  dist.plantRecords([
    line('d1', 'device.set', { dev: 'pc', kind: 'pc', ver: appVersion() }),
    line('t1', 'terms.ok', { v: 1, by: 'Ann' }),
    line('u1', 'unit.add', { uid: 'u1', kind: 'animal', species: 'goat', name: 'Daisy', sex: 'F' }),
    line('w1', 'weight', { uid: 'u1', date: '2026-04-01', kg: 20 }),
  ], { today: localDate(), snapshotBy: 'pc' });
  mkdirSync(dist.host!.dataFolder, { recursive: true });
  writeFileSync(join(dist.host!.dataFolder, 'device-id.txt'), 'pc');
}

test('on a phone the ✎ sheet holds the entry\'s actions inside its box, and its Remove voids the entry', async () => {
  plantDaisyOnTheParentPc();
  const page = await dist.open('#/animal/u1', { width: 390, height: 760 });
  const menu = page.locator('[data-fixmenu="w1"]').first();
  expect(await page.locator('.fixfull').first().isVisible()).toBe(false);
  await menu.scrollIntoViewIfNeeded();
  await menu.click();
  expect(await page.textContent('.fixsheet h2')).toBe('Weight Apr 1 (Daisy)');
  expect(await page.locator('.fixsheet .fixacts button').allTextContents()).toEqual(['✎ Edit', '✕ Remove']);
  const gaps = await page.evaluate(() => {
    const box = document.querySelector('.fixsheet .mbox')!.getBoundingClientRect();
    return [...document.querySelectorAll('.fixsheet .fixacts button')].map((b) => {
      const r = b.getBoundingClientRect();
      return Math.min(r.left - box.left, box.right - r.right);
    });
  });
  for (const gap of gaps) expect(gap).toBeGreaterThanOrEqual(12);

  await page.click('.fixsheet .fixacts button:has-text("Remove")');
  expect(await page.locator('.fixsheet').count()).toBe(0);
  expect(await page.textContent('.modal h2')).toBe('Remove it?');
  await page.click('#mSave');
  await page.waitForSelector('.toast');
  expect(recordsIn(dist.host!.dataFolder).slice(-1).map((e) => [e.kind, e.data])).toEqual([['rec.void', { id: 'w1' }]]);
});

test('a removal or an UNDO that the host refuses to store says so instead of closing quietly', async () => {
  plantDaisyOnTheParentPc();
  const page = await dist.open('#/animal/u1', { width: 1100, height: 760 }, (p) => p.addInitScript(() => {
    const w = window as unknown as { hostBridge: { invoke: (n: string, a?: unknown) => Promise<unknown> }; __refuse?: boolean };
    const forward = w.hostBridge.invoke.bind(w.hostBridge);
    w.hostBridge.invoke = (name, args) => (name === 'append_events' && w.__refuse ? Promise.reject('disk full') : forward(name, args));
  }));
  // A removal the host refuses to store says so too, and leaves the entry as it was.
  await page.evaluate(() => { (window as unknown as { __refuse: boolean }).__refuse = true; });
  await page.locator('[data-fix="del"][data-id="w1"]').first().click();
  await page.click('#mSave');
  await expect.poll(() => page.textContent('.toast').catch(() => null)).toBe("Couldn't save: disk full");
  expect(recordsIn(dist.host!.dataFolder).slice(-1).map((e) => e.kind)).toEqual(['weight']);

  await page.evaluate(() => { (window as unknown as { __refuse: boolean }).__refuse = false; });
  await page.locator('[data-fix="del"][data-id="w1"]').first().click();
  await page.click('#mSave');
  await page.waitForSelector('.toast .undo');
  await page.evaluate(() => { (window as unknown as { __refuse: boolean }).__refuse = true; });
  await page.click('.toast .undo');
  await expect.poll(() => page.textContent('.toast').catch(() => null)).toBe("Couldn't undo it: disk full");
  expect(recordsIn(dist.host!.dataFolder).slice(-1).map((e) => [e.kind, e.data])).toEqual([['rec.void', { id: 'w1' }]]);
});

// The fix form refuses what it cannot read at its field, and shows a write the host refuses in
// the dialog; neither writes anything, and the typed fix is still there to save.
const FIX_REFUSALS = [
  { field: 'fx_kg', typed: 'heavy', text: 'Type a weight, like 5.2 or 12 oz.' },
  { field: 'fx_date', typed: 'last week', text: 'Type the date like 10/25/2026.' },
];

test('the fix form of an entry refuses an unreadable field and a write the host refuses, keeping the dialog', async () => {
  plantDaisyOnTheParentPc();
  const page = await dist.open('#/animal/u1', { width: 1100, height: 760 }, (p) => p.addInitScript(REFUSABLE_WRITES));
  const lines = recordsIn(dist.host!.dataFolder).length;
  await page.locator('[data-fix="edit"][data-id="w1"]').first().click();
  expect(await page.textContent('.modal h2')).toBe('Fix the weight');
  for (const { field, typed, text } of FIX_REFUSALS) {
    const kept = await page.inputValue(`#${field}`);
    await page.fill(`#${field}`, typed);
    await page.click('#mSave');
    await expect.poll(() => shownRefusal(page)).toEqual({ text, focus: field });
    expect(await page.locator('.modal').count()).toBe(1);
    expect(recordsIn(dist.host!.dataFolder)).toHaveLength(lines);
    await page.fill(`#${field}`, kept);
  }
  await page.fill('#fx_kg', '30');
  await refuseWrites(page, 'disk full');
  await page.click('#mSave');
  await expect.poll(() => shownRefusal(page).then((r) => r.text)).toBe("Couldn't save: disk full");
  expect(await page.locator('.modal').count()).toBe(1);
  expect(recordsIn(dist.host!.dataFolder)).toHaveLength(lines);

  await refuseWrites(page, null);
  await page.click('#mSave');
  await page.waitForSelector('.modal', { state: 'detached' });
  expect(recordsIn(dist.host!.dataFolder).slice(lines).map((e) => [e.kind, e.data])).toMatchObject([
    ['rec.void', { id: 'w1' }], ['weight', { uid: 'u1', date: '2026-04-01', kg: 30 / 2.20462 }],
  ]);
});

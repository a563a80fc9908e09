import { expect, test } from 'vitest';
import type { Page } from 'playwright-core';
import { readFileSync } from 'node:fs';
import { join } from 'node:path';
import { useDist } from './support/dist';
import { ANIMALS_FARM, FARM_TODAY } from './fixtures/animals-farm';
import { lastMonthSnapshotLine } from './support/record-file';
import { HOSTILE } from '../support/hostile';
import { openModals, REFUSABLE_WRITES, refuseWrites, shownRefusal } from './support/dialogs';

// The Add page, the animal page and its dialogs in the built program, on the real replay and the
// real host's record file.
const dist = useDist({ host: true });

const extra = (id: string, kind: string, data: Record<string, unknown>) =>
  JSON.stringify({ id, at: '2026-05-20T08:00:00.000Z', dev: 'pc-fixture', kind, data });

const FARM = [
  ...ANIMALS_FARM,
  extra('ap-seq', 'farm.set', { nextSeq: { 'goat-2026': 20 } }),
  lastMonthSnapshotLine(FARM_TODAY),
];

interface Written {
  at: string;
  dev: string;
  kind: string;
  data: Record<string, unknown>;
}

/** The records the pages wrote to the host's record file after the planted ones, less the entry of
 *  this device in the farm's device list that the program appends at start. */
function written(planted = FARM.length): Written[] {
  const lines = readFileSync(join(dist.host!.dataFolder, 'barnlow-log.jsonl'), 'utf8').trim().split('\n');
  const after = lines.slice(planted).map((l) => JSON.parse(l) as Written);
  return after[0]?.kind === 'device.set' && after[0].data.dev === after[0].dev ? after.slice(1) : after;
}


async function open(route: string): Promise<Page> {
  const errors: string[] = [];
  const page = await dist.open(route, { width: 1100, height: 900 }, async (p) => {
    p.on('pageerror', (e) => errors.push(String(e)));
    await p.clock.install({ time: new Date(`${FARM_TODAY}T12:00:00Z`) });
  });
  (page as Page & { errors: string[] }).errors = errors;
  return page;
}

const detail = (page: Page, label: string) => page.locator(`.adetails dt:text-is("${label}") + dd`).textContent();
const history = (page: Page) => page.locator('.timeline .ttext').allTextContents();

test('a goat added by keyboard, opened, edited; History folded stays so after a reload; an outside animal made ours', async () => {
  dist.plantRecords(FARM);
  const page = await open('#/add');
  await page.click('[data-addsp="goat"]');
  expect(await page.locator('[data-kind]').allTextContents()).toEqual(['One animal', 'A kids (Head count only)']);
  await page.click('#fName');
  await page.keyboard.type('Hazel');
  await page.click('#fBirth');
  await page.keyboard.type('05012026');
  expect(await page.inputValue('#fBirth')).toBe('05/01/2026');
  await page.click('#fNext');
  expect(await page.inputValue('#fTag')).toBe('V20');

  await page.selectOption('#fBreedSel', 'Mixed');
  expect(await page.isVisible('#fMix')).toBe(true);
  const rows = page.locator('.mixrow');
  await rows.nth(0).locator('.mB').selectOption('Nubian');
  await rows.nth(1).locator('.mB').selectOption('__new__');
  await rows.nth(1).locator('.mNew').click();
  await page.keyboard.type('Arapawa');
  await page.click('#fMixAdd');
  expect(await rows.count()).toBe(3);
  await rows.nth(2).locator('.mB').selectOption('Boer');
  await page.click('#addSave');

  await expect.poll(() => page.evaluate(() => location.hash)).toMatch(/^#\/animal\//);
  const uid = decodeURIComponent((await page.evaluate(() => location.hash)).slice('#/animal/'.length));
  const added = written();
  expect(added.map((r) => r.kind)).toEqual(['breed.custom', 'unit.add']);
  expect(new Set(added.map((r) => r.at)).size).toBe(1);
  expect(added[0]!.data).toEqual({ species: 'goat', name: 'Arapawa' });
  expect(added[1]!.data).toMatchObject({
    uid, kind: 'animal', species: 'goat', name: 'Hazel', tag: 'V20', seqKey: 'goat-2026', seqUsed: 20, sex: 'F', birth: '2026-05-01',
    breed: 'Mixed', breedMix: [{ breed: 'Nubian', side: 'dam' }, { breed: 'Arapawa', side: 'sire' }, { breed: 'Boer', side: '?' }],
  });
  expect(await page.textContent('.ahead h1')).toBe('♀ Hazel V20');
  expect(await detail(page, 'Breed')).toBe('Mixed: Nubian (Doe side), Arapawa (Buck side), Boer');

  // Edit: one field changed, one record.
  await page.click('#aEdit');
  expect(await page.textContent('.modal h2')).toBe('Edit - Hazel (V20)');
  expect(await page.inputValue('.modal #fBreedSel')).toBe('Mixed');
  await page.click('.modal #fCol');
  await page.keyboard.type('Chamois');
  await page.click('#mSave');
  await page.waitForSelector('.modal', { state: 'detached' });
  expect(written().slice(2).map((r) => [r.kind, r.data])).toEqual([['unit.edit', { uid, fields: { color: 'Chamois' } }]]);
  expect(await detail(page, 'Colour / Variety')).toBe('Chamois');
  expect(await history(page)).toEqual(['Edited: color', 'Added to Barnlow']);

  // History starts shut; opened it stays open, shut again it stays shut, after reloads.
  const historyCard = page.locator('.prof > .card:has(> h3:text-is("History"))');
  expect(await historyCard.getAttribute('class')).toContain('shut');
  await historyCard.locator('h3').click();
  expect(await historyCard.getAttribute('class')).not.toContain('shut');
  await page.reload();
  await page.waitForSelector('#animalPg');
  expect(await historyCard.getAttribute('class')).not.toContain('shut');
  await historyCard.locator('h3').click();
  await page.reload();
  await page.waitForSelector('#animalPg');
  expect(await historyCard.getAttribute('class')).toContain('shut');
  expect(await page.evaluate(() => localStorage.getItem('wbq-fold'))).toBe('{"History":false}');

  // The outside animal from the papers becomes one of ours.
  await page.evaluate(() => (location.hash = '#/animal/g-ref'));
  await page.waitForSelector('#aOurs');
  // An outside animal: only the note, the status and (parents) the edit with it.
  expect(await page.locator('.actbar > *').allTextContents())
    .toEqual(['🏠 This is one of our animals', '✎ Note', 'Edit', 'Change status', '🖨 Print']);
  await page.click('#aOurs');
  expect(await page.inputValue('.modal #fDate')).toBe('06/15/2026');
  await page.fill('.modal #fDate', '');
  await page.click('.modal #fDate');
  await page.keyboard.type('06012026');
  await page.click('#mSave');
  await page.waitForSelector('.modal', { state: 'detached' });
  const ours = written().slice(3);
  expect(ours.map((r) => [r.kind, r.data])).toEqual([
    ['unit.status', { uid: 'g-ref', status: 'active', date: '2026-06-01', reason: 'Came to the farm', note: '' }],
    ['unit.edit', { uid: 'g-ref', fields: { acquired: '2026-06-01' } }],
  ]);
  expect(ours[0]!.at).toBe(ours[1]!.at);
  expect(await page.textContent('.toast')).toBe('Papers Sire is now one of your animals.');
  await historyCard.locator('h3').click();
  expect(await history(page)).toContain('Status: Active (Came to the farm)');
  expect(await page.locator('.actbar > *').allTextContents()).not.toContain('🏠 This is one of our animals');
  await page.evaluate(() => (location.hash = '#/animals'));
  await page.waitForSelector('#animalsPg .arow');
  expect(await page.locator('.arow .anm b').allTextContents()).toContain('Papers Sire');
  expect((page as Page & { errors: string[] }).errors).toEqual([]);
});

test('an unknown animal, and the Add page refusing a nameless, tagless animal with its words', async () => {
  dist.plantRecords(FARM);
  const page = await open('#/animal/nobody');
  expect(await page.textContent('#animalPg')).toBe("That animal isn't here.Back to the list");
  await page.evaluate(() => (location.hash = '#/add'));
  await page.waitForSelector('#addSave');
  await page.click('#addSave');
  await expect.poll(() => shownRefusal(page, '#addPg')).toEqual({ text: 'Give it a name or a tag.', focus: 'fName' });
  expect(await openModals(page)).toEqual([]);
  expect(written()).toEqual([]);
  // A goat the host refuses to write: "Couldn't save" with the reason on the page, as a dialog
  // shows it; the page and what was typed stay, nothing is written, and no toast says otherwise.
  await page.evaluate(REFUSABLE_WRITES);
  await refuseWrites(page, 'disk full');
  await page.click('#fName');
  await page.keyboard.type('Clover');
  await page.click('#addSave');
  await expect.poll(() => shownRefusal(page, '#addPg').then((r) => r.text)).toBe("Couldn't save: disk full");
  expect(written()).toEqual([]);
  expect(await page.locator('.toast').count()).toBe(0);
  expect(await page.evaluate(() => location.hash)).toBe('#/add');
  expect(await page.inputValue('#fName')).toBe('Clover');
  // Taken again once the host takes it: the refusal goes and the goat is written once.
  await refuseWrites(page, null);
  await page.click('#addMore');
  await expect.poll(() => written().length).toBe(1);
  expect(written()[0]!.data).toMatchObject({ kind: 'animal', species: 'rabbit', name: 'Clover' });
  await expect.poll(() => page.locator('#addPg .mrefuse').count()).toBe(0);

  // A nameless hive is numbered after the farm's colonies; "Save + add another" stays for the next one.
  await page.click('[data-addsp="bee"]');
  expect(await page.locator('[data-kind].on').allTextContents()).toEqual(['A hive']);
  expect(await page.inputValue('#fPurpose')).toBe('honey');
  await page.click('#fLoc');
  await page.keyboard.type('Orchard');
  // A change from another device while the form is being filled leaves what was typed.
  expect(await page.evaluate(`(async () => {
    const pages = await import(document.querySelector('script[src]').src);
    const count = pages.appState.log.length;
    await pages.mergeEvents([{ id: 'far-1', at: '2026-01-01T09:00:00.000Z', dev: 'phone-kid', kind: 'person.set', data: { pid: 'zed', name: 'Zed', role: 'youth', active: true } }]);
    while (pages.appState.log.length === count) await new Promise((r) => setTimeout(r, 50));
    await new Promise((r) => requestAnimationFrame(() => setTimeout(r, 100)));
    return pages.appState.log.length - count;
  })()`)).toBe(1);
  expect(await page.inputValue('#fLoc')).toBe('Orchard');
  await page.click('#addMore');
  const ours = (): Written[] => written().filter((r) => r.dev !== 'phone-kid');
  await expect.poll(() => ours().length).toBe(2);
  expect(ours()[1]!.data).toMatchObject({ kind: 'colony', species: 'bee', name: 'Hive 2', purpose: 'honey', location: 'Orchard' });
  expect(await page.evaluate(() => location.hash)).toBe('#/add');
  // The record reaches the file before the fresh form is drawn.
  await expect.poll(() => page.inputValue('#fLoc')).toBe('');
  expect(await page.locator('[data-addsp].on').allTextContents()).toEqual(['Honey bees']);
  expect(await page.textContent('.toast span')).toBe('Added Hive 2');
});

test('an open breeding marked missed after the question; its UNDO says how; hostile words stay text', async () => {
  const hostile = HOSTILE.slice(0, 3).map((text, i) => extra(`ap-h${i}`, 'note', { uid: 'g-daisy', date: '2026-06-0' + (i + 1), text }));
  const farm = [...FARM, ...hostile];
  dist.plantRecords(farm);
  const page = await open('#/animal/g-daisy');
  await page.waitForSelector('#aMiss');
  expect(await page.textContent('#aBred')).toContain('Bred to Max (T4) on Mar 1 · due Jul 29');
  await page.click('#aMiss');
  expect(await page.textContent('.modal p')).toBe('Mark this breeding as missed (Not pregnant)? Her due-date reminders stop.');
  await page.click('#mSave');
  await page.waitForSelector('#aBred', { state: 'detached' });
  expect(written(farm.length).map((r) => [r.kind, r.data])).toEqual([['breed.miss', { bid: 'br-1', date: FARM_TODAY }]]);
  expect(await page.textContent('.toast span')).toBe('Marked missed');
  await page.click('.toast .undo');
  expect(await page.textContent('.toast span')).toBe('To undo, record the breeding again.');
  await page.locator('.prof > .card > h3:text-is("History")').click();
  const texts = await history(page);
  expect(texts[0]).toBe('Breeding marked missed');
  for (const text of HOSTILE.slice(0, 3)) expect(texts).toContain(`Note: ${text}`);
  expect(await page.evaluate(() => (window as unknown as { __pwned?: number }).__pwned)).toBeUndefined();
  expect((page as Page & { errors: string[] }).errors).toEqual([]);
});

test('📍 Move on the animal page moves this one animal; its Details and History follow', async () => {
  dist.plantRecords(FARM);
  const page = await open('#/animal/g-pepper');
  await page.waitForSelector('#aMove');
  expect(await page.textContent('#aMove')).toBe('📍 Move');
  await page.click('#aMove');
  expect(await page.textContent('.modal h2')).toBe('Move Pepper (V2)');
  await page.click('#mvTo');
  await page.keyboard.type('Pasture 1');
  await page.click('#mSave');
  await page.waitForSelector('.modal', { state: 'detached' });
  await expect.poll(() => written().length).toBe(1);
  expect(written().map((r) => [r.kind, r.data])).toEqual([
    ['unit.edit', { uid: 'g-pepper', fields: { location: 'Pasture 1' }, moveDate: FARM_TODAY }],
  ]);
  await expect.poll(() => detail(page, 'Location')).toBe('Pasture 1');
  await page.locator('.prof > .card > h3:text-is("History")').click();
  expect((await history(page))[0]).toBe('📍 Moved to Pasture 1');
  expect((page as Page & { errors: string[] }).errors).toEqual([]);
});

test("a long History is drawn 50 lines at a time; the further lines' fix menus open", async () => {
  const day = (i: number) => new Date(Date.parse('2026-01-01T00:00:00Z') + i * 86_400_000).toISOString().slice(0, 10);
  const weights = Array.from({ length: 120 }, (_, i) => extra(`ap-w${i}`, 'weight', { uid: 'g-max', date: day(i), kg: 50 + i / 10 }));
  dist.plantRecords([...FARM, ...weights]);
  const page = await open('#/animal/g-max');
  await page.waitForSelector('#aMove');
  await page.locator('.prof > .card > h3:text-is("History")').click();
  const lines = page.locator('.timeline li');
  const more = page.locator('button[data-more="history"]');
  expect(await lines.count()).toBe(50);
  const label = (await more.textContent())!;
  expect(label).toMatch(/^Show 50 more \(\d+ left\)$/);
  const total = 50 + Number(/\((\d+) left\)/.exec(label)![1]);
  expect(total).toBeGreaterThanOrEqual(120);
  await more.click();
  await expect.poll(() => lines.count()).toBe(100);
  expect(await more.textContent()).toBe(`Show the last ${total - 100}`);
  await more.click();
  await expect.poll(() => lines.count()).toBe(total);
  expect(await more.count()).toBe(0);
  // Newest first: the oldest weight is at the end, with its own fix menu wired.
  // Every line once: no page drawn twice, none left out.
  const ids = await page.locator('.timeline [data-fixmenu]').evaluateAll((els) => els.map((e) => (e as HTMLElement).dataset.fixmenu));
  expect(ids.filter((id) => id?.startsWith('ap-w')).length).toBe(120);
  expect(new Set(ids).size).toBe(ids.length);
  const oldest = lines.filter({ hasText: 'Weighed' }).last();
  expect(await oldest.locator('.tdate').textContent()).toBe('Jan 1');
  await oldest.locator('[data-fixmenu]').dispatchEvent('click');
  await page.waitForSelector('.fixsheet');
  expect((page as Page & { errors: string[] }).errors).toEqual([]);
});

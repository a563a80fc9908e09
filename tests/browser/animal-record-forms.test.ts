import { expect, test } from 'vitest';
import type { Page } from 'playwright-core';
import { readFileSync } from 'node:fs';
import { join } from 'node:path';
import { useDist } from './support/dist';
import { lastMonthSnapshotLine } from './support/record-file';
import { appVersion } from '../../scripts/version.mjs';
import { ANIMALS_FARM, FARM_TODAY } from './fixtures/animals-farm';
import { answerStacked, recordDialogs, REFUSABLE_WRITES, refuseWrites, shownRefusal } from './support/dialogs';

// The record dialogs of the animal page in the built program, on the real replay and the real
// host's record file: breeding, birth, weight, note, a sale on a hold, a removal and its put-back.
const dist = useDist({ host: true });

const extra = (id: string, kind: string, data: Record<string, unknown>) =>
  JSON.stringify({ id, at: '2026-05-20T08:00:00.000Z', dev: 'pc-fixture', kind, data });

// Duke and Daisy share a sire: their kids would be 12.5 % inbred.
const FARM = [
  ...ANIMALS_FARM,
  extra('rf-seq', 'farm.set', { nextSeq: { 'goat-2026': 20 } }),
  extra('rf-gramps', 'unit.add', { uid: 'g-gramps', species: 'goat', sex: 'M', name: 'Gramps', status: 'reference' }),
  extra('rf-duke', 'unit.add', { uid: 'g-duke', species: 'goat', sex: 'M', name: 'Duke', tag: 'T7', sire: 'g-gramps', birth: '2024-01-01' }),
  extra('rf-daisy', 'unit.edit', { uid: 'g-daisy', fields: { sire: 'g-gramps' } }),
];

interface Written {
  at: string;
  kind: string;
  data: Record<string, unknown>;
}

let planted = 0;

/**
 * Plants the farm with its device list: the fixture's PC, which agreed to the terms, and this browser
 * (a PC unless said otherwise, with this version, so start-up appends nothing). What the test's
 * actions write is all that follows.
 */
async function plant(lines: readonly string[], kind: 'pc' | 'phone' = 'pc'): Promise<void> {
  const me = String(await dist.host!.invoke('device_id'));
  // Last month's snapshot on file too: the pages write none 15 s after start, however slow the run.
  const farm = [...lines, lastMonthSnapshotLine(FARM_TODAY), extra('rf-pc', 'device.set', { dev: 'pc-fixture', kind: 'pc' }), JSON.stringify({
    id: 'rf-me', at: '2026-05-20T08:00:00.000Z', dev: me, kind: 'device.set', data: { dev: me, kind, name: '', pid: null, ver: appVersion() },
  })];
  dist.plantRecords(farm);
  planted = farm.length;
}

/** The records written after the planted farm. */
function written(): Written[] {
  const lines = readFileSync(join(dist.host!.dataFolder, 'barnlow-log.jsonl'), 'utf8').trim().split('\n');
  return lines.slice(planted).map((l) => JSON.parse(l) as Written);
}

async function open(route: string): Promise<Page & { errors: string[] }> {
  const errors: string[] = [];
  const page = await dist.open(route, { width: 1100, height: 900 }, async (p) => {
    p.on('pageerror', (e) => errors.push(String(e)));
    await p.clock.install({ time: new Date(`${FARM_TODAY}T12:00:00Z`) });
  });
  return Object.assign(page, { errors });
}

/** Types into a field as a person does: click, clear, keys. */
async function typeInto(page: Page, selector: string, text: string): Promise<void> {
  await page.click(selector);
  await page.keyboard.press('Control+A');
  await page.keyboard.press('Backspace');
  await page.keyboard.type(text);
}

async function save(page: Page): Promise<void> {
  await page.click('#mSave');
  await page.waitForSelector('.modal', { state: 'detached' });
}

const toastText = (page: Page) => page.textContent('.toast span');
const history = async (page: Page) => {
  const card = page.locator('.prof > .card:has(> h3:text-is("History"))');
  if ((await card.getAttribute('class'))?.includes('shut')) await card.locator('h3').click();
  return card.locator('.ttext').allTextContents();
};

test('a breeding, a birth of three, a weight and a note from Daisy\'s page', async () => {
  await plant(FARM);
  const page = await open('#/animal/g-daisy');
  await page.waitForSelector('#aBreed');

  // Breeding: the warning about her open one, the preview with the shared sire.
  await page.click('#aBreed');
  expect(await page.textContent('.modal h2')).toBe('Record breeding - Daisy (V1)');
  expect(await page.textContent('.modal .warn')).toBe('She already has an open breeding (Mar 1). Saving this marks that one missed.');
  await page.selectOption('#fSire', 'g-duke');
  await typeInto(page, '#fDate', '01152026');
  await page.selectOption('#fMethod', 'hand');
  await typeInto(page, '#fNote', '2 falls');
  expect(await page.textContent('#fPreview .bad')).toBe("Inbreeding of the kids: 12.5% (Shared: Gramps) - That's high");
  expect(await page.textContent('#fPreview')).toMatch(/^Due Jun 1\d \(.*\)Kidding pen Jun \d+Inbreeding/);
  await save(page);
  const bred = written();
  expect(bred.map((r) => [r.kind, r.data])).toEqual([
    ['breed.miss', { bid: 'br-1', date: '2026-01-15' }],
    ['breed', { bid: expect.any(String), dam: 'g-daisy', sire: 'g-duke', date: '2026-01-15', method: 'hand', note: '2 falls' }],
  ]);
  expect(bred[0]!.at).toBe(bred[1]!.at);
  expect(await toastText(page)).toMatch(/^Bred - Due Jun 1\d$/);
  expect(await page.textContent('#aBred')).toContain('Bred to Duke (T7) on Jan 15');

  // Birth: three kids, tags proposed, one typed, one weighed.
  await page.click('#aBirth');
  expect(await page.textContent('.modal h2')).toBe('Record kidding - Daisy (V1)');
  expect(await page.textContent('.modal .mbody > .muted')).toBe('Bred Jan 15 to Duke (T7) · due ' + (await page.textContent('#aBred b')));
  expect(await page.textContent('#fDay')).toBe("That's day 151 after breeding.");
  expect(await page.locator('.yrow').count()).toBe(2);
  await page.click('.step button[data-s="fAlive"][data-d="1"]');
  const rows = page.locator('.yrow');
  expect(await rows.count()).toBe(3);
  expect(await page.locator('.yTag').evaluateAll((els) => els.map((e) => (e as HTMLInputElement).value))).toEqual(['V20', 'V21', 'V22']);
  await rows.nth(0).locator('.yName').click();
  await page.keyboard.type('Ann');
  await rows.nth(0).locator('.ySex').selectOption('F');
  await rows.nth(0).locator('.yWeight').click();
  await page.keyboard.type('7.5');
  await rows.nth(1).locator('.yName').click();
  await page.keyboard.type('Bea');
  await rows.nth(2).locator('.yTag').click();
  await page.keyboard.press('Control+A');
  await page.keyboard.type('V40');
  // The third row taken away and given back keeps its typed tag; a fourth and back changes nothing.
  await page.click('.step button[data-s="fAlive"][data-d="-1"]');
  expect(await rows.count()).toBe(2);
  await page.click('.step button[data-s="fAlive"][data-d="1"]');
  await page.click('.step button[data-s="fAlive"][data-d="1"]');
  expect(await page.locator('.yTag').evaluateAll((els) => els.map((e) => (e as HTMLInputElement).value))).toEqual(['V20', 'V21', 'V40', 'V23']);
  await page.click('.step button[data-s="fAlive"][data-d="-1"]');
  expect(await page.locator('.yName').evaluateAll((els) => els.map((e) => (e as HTMLInputElement).value))).toEqual(['Ann', 'Bea', '']);
  expect(await page.locator('.yTag').evaluateAll((els) => els.map((e) => (e as HTMLInputElement).value))).toEqual(['V20', 'V21', 'V40']);
  await save(page);
  const born = written().slice(2);
  expect(born.map((r) => r.kind)).toEqual(['birth', 'weight']);
  const kids = born[0]!.data.kids as Array<Record<string, unknown>>;
  expect(kids.map((k) => [k.name, k.sex, k.tag])).toEqual([['Ann', 'F', 'V20'], ['Bea', 'U', 'V21'], ['', 'U', 'V40']]);
  expect(born[0]!.data).toMatchObject({ dam: 'g-daisy', sire: 'g-duke', alive: 3, dead: 0, seqKey: 'goat-2026', seqUsed: 40, date: FARM_TODAY });
  expect(born[1]!.data).toMatchObject({ uid: kids[0]!.uid, date: FARM_TODAY, note: 'birth weight' });
  expect(born[1]!.data.kg as number).toBeCloseTo(7.5 / 2.20462, 6);
  expect(await toastText(page)).toBe('Kidded: 3 alive');
  expect(await page.locator('#aBred').count()).toBe(0);
  expect(await page.textContent('.prof')).toContain('Ann');

  // Weight and note.
  await page.click('#aWeigh');
  await page.click('#fWeight');
  await page.keyboard.type('120');
  await save(page);
  expect(written().slice(4).map((r) => [r.kind, r.data])).toEqual([['weight', { uid: 'g-daisy', date: FARM_TODAY, kg: 120 / 2.20462, sample: 0, note: '' }]]);
  expect(await toastText(page)).toBe('Saved 120 lb');
  await page.click('#aNote');
  await page.click('#mSave');
  expect(await page.locator('.modal').count()).toBe(1);
  await page.click('#fNote');
  await page.keyboard.type('Udder looks <b>fine</b>');
  await save(page);
  expect(written().slice(5).map((r) => [r.kind, r.data])).toEqual([['note', { uid: 'g-daisy', date: FARM_TODAY, text: 'Udder looks <b>fine</b>' }]]);
  expect(await history(page)).toContain('Note: Udder looks <b>fine</b>');
  expect(page.errors).toEqual([]);
});

test('a birth proposes only tags no goat wears, and saves with them', async () => {
  await plant([...FARM, extra('rf-nell', 'unit.add', { uid: 'g-nell', species: 'goat', sex: 'F', name: 'Nell', tag: 'v21 ' })]);
  const page = await open('#/animal/g-daisy');
  // Her open breeding is of Mar 1, so the save asks about the short time first; nothing else may be asked.
  const native = recordDialogs(page);
  await page.waitForSelector('#aBirth');
  await page.click('#aBirth');
  expect(await page.locator('.yTag').evaluateAll((els) => els.map((e) => (e as HTMLInputElement).value))).toEqual(['V20', 'V22']);
  await page.click('.step button[data-s="fAlive"][data-d="1"]');
  expect(await page.locator('.yTag').evaluateAll((els) => els.map((e) => (e as HTMLInputElement).value))).toEqual(['V20', 'V22', 'V23']);
  await page.click('#mSave');
  const asked = [await answerStacked(page)];
  await page.waitForSelector('.modal', { state: 'detached' });
  const born = written();
  expect(born.map((r) => r.kind)).toEqual(['birth']);
  expect((born[0]!.data.kids as Array<Record<string, unknown>>).map((k) => k.tag)).toEqual(['V20', 'V22', 'V23']);
  expect(born[0]!.data).toMatchObject({ dam: 'g-daisy', alive: 3, seqKey: 'goat-2026', seqUsed: 23 });
  expect(await toastText(page)).toBe('Kidded: 3 alive');
  expect(asked).toEqual([expect.stringMatching(/^That's only \d+ days after breeding/)]);
  expect(native).toEqual([]);
  expect(page.errors).toEqual([]);
});

test('a tag typed in one row moves the other rows\' proposals on at once', async () => {
  await plant(FARM);
  const page = await open('#/animal/g-daisy');
  await page.waitForSelector('#aBirth');
  await page.click('#aBirth');
  await page.click('.step button[data-s="fAlive"][data-d="1"]');
  const tags = () => page.locator('.yTag').evaluateAll((els) => els.map((e) => (e as HTMLInputElement).value));
  expect(await tags()).toEqual(['V20', 'V21', 'V22']);
  await page.locator('.yrow').nth(0).locator('.yTag').click();
  await page.keyboard.press('Control+A');
  await page.keyboard.type('V21');
  expect(await tags()).toEqual(['V21', 'V22', 'V23']);
  await page.click('#mSave');
  await answerStacked(page);
  await page.waitForSelector('.modal', { state: 'detached' });
  const born = written();
  expect((born[0]!.data.kids as Array<Record<string, unknown>>).map((k) => k.tag)).toEqual(['V21', 'V22', 'V23']);
  expect(page.errors).toEqual([]);
});

test('a sale on a meat hold asks first; a removal by mistake and its put-back', async () => {
  await plant(FARM);
  const page = await open('#/animal/g-pepper');
  await page.waitForSelector('#aStatus');
  const native = recordDialogs(page);
  const asked: string[] = [];

  await page.click('#aStatus');
  expect(await page.inputValue('#fStatus')).toBe('sold');
  expect(await page.textContent('#fHold')).toBe('Meat withdrawal hold until Jun 25 (Wormer).');
  await page.selectOption('#fStatus', 'died');
  expect(await page.textContent('#fHold')).toBe('');
  expect(await page.isVisible('#fPrice')).toBe(false);
  await page.selectOption('#fStatus', 'sold');
  await page.click('#fPrice');
  await page.keyboard.type('250');
  await page.click('#fBuyer');
  await page.keyboard.type('Bo');
  await page.click('#mSave');
  asked.push(await answerStacked(page));
  await page.waitForSelector('.modal', { state: 'detached' });
  expect(asked).toEqual(['Pepper (V2) is on a MEAT withdrawal hold until Jun 25 (Wormer).\n\nTell the buyer about the withdrawal. Save anyway?']);
  const sold = written();
  expect(sold.map((r) => [r.kind, r.data])).toEqual([
    ['unit.status', { uid: 'g-pepper', status: 'sold', date: FARM_TODAY, reason: 'breeding_stock', note: '' }],
    ['money.set', { mid: expect.any(String), pid: null, date: FARM_TODAY, kind: 'income', category: 'animal sale', amount: 250,
      uid: 'g-pepper', note: 'Buyer: Bo', src: 'sale' }],
  ]);
  expect(sold[0]!.at).toBe(sold[1]!.at);
  expect(await toastText(page)).toBe('Pepper (V2): sold');
  expect(await page.textContent('#aStatus')).toBe('Change status');

  // Entered by mistake: hidden, the list opens; put back from its page.
  await page.click('#aStatus');
  expect(await page.textContent('#fMistake')).toBe('Remove - Entered by mistake');
  await page.click('#fMistake');
  asked.push(await answerStacked(page));
  await expect.poll(() => page.evaluate(() => location.hash)).toBe('#/animals');
  expect(asked[1]).toBe('Hide this record because it was entered by mistake? (It stays in the log and can be put back.)');
  expect(written().slice(2).map((r) => [r.kind, r.data])).toEqual([['unit.remove', { uid: 'g-pepper', restore: false }]]);
  await page.evaluate(() => (location.hash = '#/animal/g-pepper'));
  await page.waitForSelector('#aStatus');
  expect(await page.textContent('.ahead')).toContain('Removed (Entered by mistake)');
  await page.click('#aStatus');
  expect(await page.textContent('#fMistake')).toBe('Put back (It was removed by mistake)');
  await page.click('#fMistake');
  asked.push(await answerStacked(page));
  await expect.poll(() => page.evaluate(() => location.hash)).toBe('#/animals');
  expect(asked[2]).toBe('Put it back?');
  expect(written().slice(3).map((r) => [r.kind, r.data])).toEqual([['unit.remove', { uid: 'g-pepper', restore: true }]]);
  await page.evaluate(() => (location.hash = '#/animal/g-pepper'));
  await page.waitForSelector('#aStatus');
  expect(await page.textContent('.ahead')).not.toContain('Removed (Entered by mistake)');
  expect(native).toEqual([]);
  expect(page.errors).toEqual([]);
});

test('the open breeding corrected from its call-out: asked, fixed, its due date in the toast', async () => {
  await plant(FARM);
  const page = await open('#/animal/g-daisy');
  await page.waitForSelector('#aBEdit');
  await page.click('#aBEdit');
  expect(await page.textContent('.modal h2')).toBe('Change this breeding?');
  expect(await page.textContent('.modal p')).toBe('Daisy (V1): bred Mar 1 to Max (T4). Correct the date, the buck, how or the note? ' +
    'Her due date and reminders follow the new date.');
  expect(await page.textContent('#mSave')).toBe('Change it');
  await page.click('#mSave');
  await page.waitForSelector('.modal h2:text-is("Fix the breeding - Daisy (V1)")');
  expect(await page.inputValue('#fSire')).toBe('g-max');
  expect(await page.inputValue('#fDate')).toBe('03/01/2026');
  expect(await page.textContent('#fPreview')).toBe('Due Jul 29');
  await typeInto(page, '#fDate', '03052026');
  expect(await page.textContent('#fPreview')).toBe('Due Aug 2');
  expect(await page.textContent('#mSave')).toBe('Save the fix');
  await save(page);
  expect(written().map((r) => [r.kind, r.data])).toEqual([
    ['breed.edit', { bid: 'br-1', date: '2026-03-05', sire: 'g-max', method: 'natural', note: '' }],
  ]);
  expect(await toastText(page)).toBe('Breeding corrected - due Aug 2');
  expect(await page.textContent('#aBred')).toContain('Bred to Max (T4) on Mar 5 · due Aug 2');
  expect(page.errors).toEqual([]);
});

test('a birth corrected from History: a new date moves its kid\'s birth', async () => {
  const farm = [...FARM, extra('rf-birth', 'birth', {
    birthId: 'bx', bid: null, species: 'goat', dam: 'g-pepper', sire: 'g-max', date: '2026-06-10', alive: 1, dead: 0, extra: {}, note: '',
    kids: [{ uid: 'k-1', name: 'Kiddo', sex: 'F', tag: 'V30' }],
  })];
  await plant(farm);
  const page = await open('#/animal/g-pepper');
  await page.waitForSelector('#animalPg');
  await history(page);
  await page.click('[data-fix="bthedit"]');
  expect(await page.textContent('.modal p')).toBe('Pepper (V2): kidded Jun 10 - 1 alive, 0 dead. Correct the date, the counts, or the note?');
  await page.click('#mSave');
  await page.waitForSelector('.modal h2:text-is("Fix the kidding - Pepper (V2)")');
  expect(await page.textContent('.modal .mbody > p.muted')).toBe('The 1 kids with their own records keep them - a new date moves their ' +
    'birth date too. The first entry is kept in the record log; the corrected one is used from now on.');
  await typeInto(page, '#fDate', '06082026');
  await page.click('.step button[data-s="fDead"][data-d="1"]');
  await save(page);
  expect(written().map((r) => [r.kind, r.data]))
    .toEqual([['birth.edit', { birthId: 'bx', date: '2026-06-08', alive: 1, dead: 1, note: '' }]]);
  expect(await toastText(page)).toBe('Birth record corrected');
  await page.evaluate(() => (location.hash = '#/animal/k-1'));
  await page.waitForSelector('.adetails');
  expect(await page.locator('.adetails dt:text-is("Born") + dd').textContent()).toContain('Jun 8');
  expect(page.errors).toEqual([]);
});

// The two correction forms refuse a date after today at its field and show a write the host
// refuses in the dialog; neither writes anything, and what was typed is still there to save.
const CORRECTIONS: ReadonlyArray<{ form: string; farm: readonly string[]; route: string; open: (page: Page) => Promise<unknown>; kind: string }> = [
  { form: 'breeding', farm: FARM, route: '#/animal/g-daisy', open: (page) => page.click('#aBEdit'), kind: 'breed.edit' },
  {
    form: 'birth',
    farm: [...FARM, extra('rf-birth', 'birth', {
      birthId: 'bx', bid: null, species: 'goat', dam: 'g-pepper', sire: 'g-max', date: '2026-06-10', alive: 1, dead: 0, extra: {}, note: '', kids: [],
    })],
    route: '#/animal/g-pepper',
    open: async (page) => {
      await history(page);
      await page.click('[data-fix="bthedit"]');
    },
    kind: 'birth.edit',
  },
];

test.each(CORRECTIONS)('the $form correction refuses a date after today and a write the host refuses, keeping the dialog', async ({ farm, route, open: start, kind }) => {
  await plant(farm);
  const page = await open(route);
  await page.waitForSelector('#animalPg');
  await page.evaluate(REFUSABLE_WRITES);
  await start(page);
  await page.click('#mSave');
  await page.waitForSelector('.modal h2:text-matches("^Fix the ")');
  await typeInto(page, '#fDate', '07012026');
  await page.click('#mSave');
  await expect.poll(() => shownRefusal(page)).toEqual({ text: 'That date is in the future.', focus: 'fDate' });
  expect(await page.locator('.modal').count()).toBe(1);
  expect(written()).toEqual([]);

  await typeInto(page, '#fDate', '06052026');
  await refuseWrites(page, 'disk full');
  await page.click('#mSave');
  await expect.poll(() => shownRefusal(page).then((r) => r.text)).toBe("Couldn't save: disk full");
  expect(await page.locator('.modal').count()).toBe(1);
  expect(written()).toEqual([]);

  await refuseWrites(page, null);
  await save(page);
  expect(written().map((r) => [r.kind, r.data.date])).toEqual([[kind, '2026-06-05']]);
  expect(page.errors).toEqual([]);
});

test('a phone that is not a parent device asks a parent to change another device\'s breeding, once', async () => {
  // The fixture's PC is the farm's parent device; this browser is a helper's phone.
  await plant(FARM, 'phone');
  const page = await open('#/animal/g-daisy');
  await page.waitForSelector('#aBEdit');
  await page.click('#aBEdit');
  expect(await page.textContent('.modal p')).toMatch(/ It's more than 24 hours old \(or another device entered it\), so a parent approves the change\.$/);
  expect(await page.textContent('#mSave')).toBe('Change it (a parent approves)');
  await page.click('#mSave');
  await page.waitForSelector('.modal h2:text-is("Fix the breeding - Daisy (V1)")');
  await typeInto(page, '#fDate', '03052026');
  await save(page);
  const lines = readFileSync(join(dist.host!.dataFolder, 'barnlow-log.jsonl'), 'utf8').trim().split('\n');
  const breedLine = JSON.parse(lines.find((l) => l.includes('"kind":"breed"'))!) as Written & { id: string };
  const asked = written();
  expect(asked.map((r) => [r.kind, r.data])).toEqual([['change.req', {
    rid: expect.any(String), target: breedLine.id, what: 'edit', kind: 'breed',
    data: { bid: 'br-1', date: '2026-03-05', sire: 'g-max', method: 'natural', note: '' }, label: 'breeding Mar 1 (Daisy (V1))', by: null,
  }]]);
  expect(await toastText(page)).toBe('Sent to a parent to approve');
  expect(await page.textContent('#aBred')).toContain('on Mar 1');

  await page.click('#aBEdit');
  expect(await page.textContent('.modal h2')).toBe('Already asked');
  expect(await page.textContent('.modal p')).toBe('A change to this breeding is already waiting for a parent.');
  await page.click('#mSave');

  // No mistake button on a phone.
  await page.click('#aStatus');
  expect(await page.locator('#fMistake').count()).toBe(0);
  expect(await page.textContent('.modal')).toContain('Removing an animal entered by mistake is done on the PC or a parent phone.');
  expect(page.errors).toEqual([]);
});

/** Types into a number box as a person does: emptied, then the keys. */
async function typeIntoNumber(page: Page, selector: string, text: string): Promise<void> {
  await page.fill(selector, '');
  await page.focus(selector);
  await page.keyboard.type(text);
}

/** Presses Save on a dialog that must refuse: it stays open, and its refusal is given. */
async function refusedSave(page: Page): Promise<{ text: string; focus: string }> {
  await page.click('#mSave');
  await page.waitForSelector('.modal .mrefuse');
  expect(await page.locator('.modal').count()).toBe(1);
  return shownRefusal(page);
}

test('a birth count that is empty, negative or not a whole number is refused at its field; nothing is written', async () => {
  await plant(FARM);
  const page = await open('#/animal/g-daisy');
  const native = recordDialogs(page);
  await page.waitForSelector('#aBirth');
  await page.click('#aBirth');
  const ALIVE = { text: 'Born alive: type a whole number (0 or more).', focus: 'fAlive' };
  // The steppers are number boxes: text typed or pasted into one leaves it empty.
  for (const typed of ['', '-1', '2.5', '1e3', '9'.repeat(309), 'abc']) {
    await typeIntoNumber(page, '#fAlive', typed);
    expect([typed, await refusedSave(page)]).toEqual([typed, ALIVE]);
  }
  await typeIntoNumber(page, '#fAlive', '2');
  await typeIntoNumber(page, '#fDead', 'none');
  expect(await refusedSave(page)).toEqual({ text: 'Born dead: type a whole number (0 or more).', focus: 'fDead' });
  // (The monthly snapshot may be written meanwhile; no record of the birth is.)
  expect(written().filter((r) => r.kind !== 'snapshot')).toEqual([]);
  // The open breeding stays open.
  await page.click('#mCancel');
  await page.waitForSelector('.modal', { state: 'detached' });
  expect(await page.locator('#aBEdit').count()).toBe(1);
  expect(native).toEqual([]);
  expect(page.errors).toEqual([]);
});

test('"Sold" with a price that can\'t be read is refused: not marked sold, no money dropped', async () => {
  await plant(FARM);
  const page = await open('#/animal/g-max');
  const native = recordDialogs(page);
  await page.waitForSelector('#aStatus');
  await page.click('#aStatus');
  await page.selectOption('#fStatus', 'sold');
  for (const price of ['ten dollars', '1e3', '1.500,25', '-5']) {
    await page.fill('#fPrice', price);
    expect(await refusedSave(page)).toEqual({ text: 'Sold for: type the price like 125.50, or leave it blank.', focus: 'fPrice' });
  }
  const ours = () => written().filter((r) => r.kind !== 'snapshot');
  expect(ours()).toEqual([]);
  await page.fill('#fPrice', '1,250');
  await save(page);
  expect(ours().map((r) => [r.kind, r.data.status ?? r.data.amount])).toEqual([['unit.status', 'sold'], ['money.set', 1250]]);
  expect(native).toEqual([]);
});

test('an empty note is refused with a message; a note the host refuses to store says why and stays', async () => {
  await plant(FARM);
  const page = await dist.open('#/animal/g-daisy', { width: 1100, height: 900 }, async (p) => {
    await p.clock.install({ time: new Date(`${FARM_TODAY}T12:00:00Z`) });
    await p.addInitScript(() => {
      const w = window as unknown as { hostBridge: { invoke: (n: string, a?: unknown) => Promise<unknown> }; __refuse?: boolean };
      const forward = w.hostBridge.invoke.bind(w.hostBridge);
      w.hostBridge.invoke = (name, args) => (name === 'append_events' && w.__refuse ? Promise.reject('disk full') : forward(name, args));
    });
  });
  const native = recordDialogs(page);
  await page.waitForSelector('#aNote');
  await page.click('#aNote');
  expect(await refusedSave(page)).toEqual({ text: 'Type the note.', focus: 'fNote' });
  await page.fill('#fNote', 'Limping a little');
  await page.evaluate(() => { (window as unknown as { __refuse: boolean }).__refuse = true; });
  expect((await refusedSave(page)).text).toBe("Couldn't save: disk full");
  expect(await page.inputValue('#fNote')).toBe('Limping a little');
  const ours = () => written().filter((r) => r.kind !== 'snapshot');
  expect(ours()).toEqual([]);
  await page.evaluate(() => { (window as unknown as { __refuse: boolean }).__refuse = false; });
  await save(page);
  expect(ours().map((r) => [r.kind, r.data.text])).toEqual([['note', 'Limping a little']]);
  expect(native).toEqual([]);
});

test('a note that reads like a treatment offers the treatment form in its place', async () => {
  await plant(FARM);
  const page = await dist.open('#/animal/g-daisy', { width: 1100, height: 900 }, async (p) => {
    await p.clock.install({ time: new Date(`${FARM_TODAY}T12:00:00Z`) });
  });
  await page.waitForSelector('#aNote');
  await page.click('#aNote');
  expect(await page.isHidden('#fNoteHint')).toBe(true);
  await typeInto(page, '#fNote', 'gave Banamine 2cc');
  await page.waitForSelector('#fNoteHint:not([hidden])');
  expect(await page.textContent('#fNoteHint')).toContain('This sounds like a treatment (Banamine)');
  await page.click('#fNoteHint button');
  await page.waitForFunction(() => [...document.querySelectorAll('.modal h2')].some((h) => h.textContent?.startsWith('Treatment - ')));
  expect(written().filter((r) => r.kind === 'note')).toEqual([]);
});

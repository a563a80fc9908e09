import { afterEach, expect, test } from 'vitest';
import { join } from 'node:path';
import type { Page } from 'playwright-core';
import { useDist } from './support/dist';
import { lastMonthSnapshotLine, lineMaker, recordsIn } from './support/record-file';
import { recordDialogs, type SeenDialog } from './support/dialogs';

// The treatment dialog, the health and treatments cards and helpers' medical entries, in the built
// program on the real host's record file, typed with real key presses.
const dist = useDist({ host: true });
const TODAY = '2026-12-01';
let pageErrors: string[] = [];
afterEach(() => expect(pageErrors).toEqual([]));

interface LogLine {
  id: string;
  at: string;
  dev: string;
  kind: string;
  data: Record<string, unknown>;
}

const line = lineMaker('ht', '2026-11-01T08:00:00.000Z');
const goat = (uid: string, name: string, sex: string, purpose = '') =>
  line('unit.add', { uid, kind: 'animal', species: 'goat', sex, name, purpose, status: 'active', birth: '2023-03-01' });

const FARM = [
  // The farm's records were made on its listed PC, a parent device beside this one.
  line('device.set', { dev: 'pc-fixture', kind: 'pc' }),
  line('terms.ok', { v: 1, by: 'Ann' }),
  lastMonthSnapshotLine(TODAY),
  line('farm.set', { name: 'Hillside Farm', units: 'imperial' }),
  goat('doe', 'Daisy', 'F', 'Dairy'),
  goat('buck', 'Max', 'M'),
  line('myprod.set', { id: 'p1', name: 'Ivomec drench', active: 'ivermectin', route: 'oral', dose: '3 mL', meat_days: 14, milk_hours: null, egg_days: null, vet: 'Dr. Lee', species: ['goat'], speciesSet: true, entered: '2026-11-01' }),
];

const onDisk = (): LogLine[] => recordsIn(dist.host!.dataFolder) as LogLine[];
// What a test's actions wrote: this device's own entry in the farm's device list, made when the
// program starts, is left out.
const written = (from: number): LogLine[] => onDisk().slice(from).filter((e) => e.kind !== 'device.set');

async function open(lines: readonly string[], route: string): Promise<{ page: Page; dialogs: SeenDialog[] }> {
  dist.plantRecords(lines);
  let dialogs: SeenDialog[] = [];
  const page = await dist.open(route, { width: 1100, height: 1000 }, async (p) => {
    p.on('pageerror', (e) => pageErrors.push(String(e)));
    dialogs = recordDialogs(p, { accept: true });
    await p.clock.install({ time: new Date(`${TODAY}T12:00:00Z`) });
  });
  return { page, dialogs };
}

async function typeInto(page: Page, selector: string, text: string): Promise<void> {
  await page.click(selector);
  await page.keyboard.press('Control+A');
  await page.keyboard.type(text);
}

const inPages = (page: Page, body: string): Promise<unknown> =>
  page.evaluate(`(async () => { const pages = await import(document.querySelector('script[src]').src); ${body} })()`);

test('a dairy doe given Safe-Guard (goat dose): the dose reminder, the milk alert, "Not in milk", the toast and "Clear on"', async () => {
  const { page, dialogs } = await open(FARM, '#/animal/doe');
  await page.click('#aTreat');
  expect(await page.textContent('.modal h2')).toBe('Treatment - Daisy');
  await page.selectOption('#tPick', { label: 'Safe-Guard Suspension (goat dose) (fenbendazole)' });
  expect(await page.inputValue('#tMeat')).toBe('6');
  expect(await page.inputValue('#tMilk')).toBe('');
  expect(await page.isVisible('#tNot')).toBe(false);
  expect(await page.textContent('#tLabel')).toContain("Label: not for lactating dairy animals - She's marked dairy");
  await typeInto(page, '#tReason', 'worms (FAMACHA 4)');
  await typeInto(page, '#tDose', '6 mL');
  await page.click('#mSave');
  expect(await page.isVisible('#tRemind')).toBe(true);
  expect(await page.textContent('#mSave')).toBe('Yes - Save');
  await page.click('#mSave');
  await expect.poll(() => page.textContent('.modal .mrefuse').catch(() => null)).toBe('The label says not for lactating dairy animals - so there is no label milk time. If she\'s in milk, type the milk withdrawal your vet gave you; if she isn\'t, tick "Not in milk".');
  expect(dialogs).toEqual([]);
  expect(await page.isVisible('#tNot')).toBe(true);
  await page.screenshot({ path: '/tmp/health-treatment-dialog.png' });
  await page.check('#tNot');
  await page.click('#mSave');
  await page.waitForSelector('.modal', { state: 'detached' });
  expect(await page.textContent('.toast')).toBe('Saved - meat hold until Dec 8');
  const saved = written(FARM.length);
  expect(saved.map((e) => e.kind)).toEqual(['treat']);
  expect(saved[0]!.data).toMatchObject({
    uids: ['doe'], date: TODAY, product: 'Safe-Guard Suspension (goat dose)', active: 'fenbendazole', reason: 'worms (FAMACHA 4)',
    dose: '6 mL', route: 'oral', meat_days: 6, milk_hours: null, egg_days: null, not_lactating: true, extraLabel: false, notMilk: true,
  });
  await page.waitForSelector('#treatCard');
  expect(await page.locator('#treatCard tbody tr td').allTextContents()).toEqual(
    expect.arrayContaining(['Dec 1', 'Safe-Guard Suspension (goat dose)6 mL', 'worms (FAMACHA 4)']));
  expect(await page.textContent('#treatCard tbody tr td:nth-child(4)')).toMatch(/^meat Dec 8 /);
  await page.screenshot({ path: '/tmp/health-treatments-card.png', fullPage: true });
});

test('a farm product saved unchanged skips the reminder; changed meat days are offered to keep', async () => {
  const { page } = await open(FARM, '#/animal/buck');
  await page.click('#aTreat');
  await page.selectOption('#tPick', { label: 'Ivomec drench (ivermectin) - Goats' });
  expect(await page.inputValue('#tMeat')).toBe('14');
  expect(await page.getAttribute('#tMeat', 'class')).toContain('fromlist');
  expect(await page.textContent('#tLabel')).toContain('Ivomec drench - From your list: the shaded boxes are what you entered on Nov 1.');
  expect(await page.inputValue('#tVet')).toBe('Dr. Lee');
  await page.click('#mSave');
  await page.waitForSelector('.modal', { state: 'detached' });
  expect(await page.textContent('.toast')).toBe('Saved - meat hold until Dec 16');
  expect(written(FARM.length).map((e) => e.kind)).toEqual(['treat']);

  const before = onDisk().length;
  await page.click('#aTreat');
  await page.selectOption('#tPick', { label: 'Ivomec drench (ivermectin) - Goats' });
  await typeInto(page, '#tMeat', '20');
  expect(await page.getAttribute('#tMeat', 'class')).not.toContain('fromlist');
  await typeInto(page, '#tWhy', 'vet');
  await page.click('#mSave');
  expect(await page.textContent('#mSave')).toBe('Yes - Save');
  await page.click('#mSave');
  await page.waitForSelector('.modal h2:text-is("Keep these on your list?")');
  await page.clock.runFor(400);
  await page.click('.modal #mSave');
  await expect.poll(() => written(before).map((e) => e.kind)).toEqual(['treat', 'myprod.set']);
  expect(written(before)[1]!.data).toEqual({
    id: 'p1', dose: '3 mL', meat_days: 20, milk_hours: null, egg_days: null, vet: 'Dr. Lee', entered: TODAY,
  });
});

test('a note "gave 3cc of LA 200" becomes a treatment and is taken off; the blank milk question clears by ✓ Checked and by Edit', async () => {
  const note = line('note', { uid: 'buck', date: '2026-11-30', text: 'gave 3cc of LA 200' });
  const noteId = (JSON.parse(note) as LogLine).id;
  const dry = line('treat', { tid: 'td', uids: ['doe'], date: '2026-11-10', product: 'Valbazen', meat_days: 9, milk_hours: null, notMilk: true });
  const dry2 = line('treat', { tid: 'td2', uids: ['doe'], date: '2026-11-12', product: 'Cydectin', meat_days: 14, milk_hours: null, notMilk: true });
  const birth = line('birth', { birthId: 'b1', dam: 'doe', date: '2026-11-25', kids: [] });
  const farm = [...FARM, note, dry, dry2, birth];
  const { page } = await open(farm, '#/animal/buck');
  expect(await page.textContent('#healthCard')).toContain('💉 This reads like a treatment (LA-200 (oxytetracycline)) - no treatment is on file for it.');
  await page.click('[data-nmake]');
  expect(await page.inputValue('#tName')).toBe('LA-200');
  expect(await page.inputValue('#tDate')).toBe('11/30/2026');
  expect(await page.inputValue('#tDose')).toBe('3 cc');
  expect(await page.inputValue('#tNote')).toBe('From the note: "gave 3cc of LA 200"');
  expect(await page.textContent('#tLabel')).toMatch(/^From the note: “gave 3cc of LA 200” - check the product, dose and withdrawal, then Save\./);
  expect(await page.isVisible('#tVet')).toBe(true);
  await typeInto(page, '#tVet', 'Dr. Lee');
  await typeInto(page, '#tMeat', '28');
  await page.click('#mSave');
  await page.click('#mSave');
  await page.waitForSelector('.modal.stacked h2:text-is("The old note")');
  await page.click('.modal.stacked [data-a="1"]');
  await page.waitForSelector('.modal', { state: 'detached' });
  const made = written(farm.length);
  expect(made.map((e) => e.kind)).toEqual(['treat', 'rec.void']);
  expect(made[0]!.data).toMatchObject({ product: 'LA-200', date: '2026-11-30', dose: '3 cc', meat_days: 28, vet: 'Dr. Lee', extraLabel: true });
  expect(made[1]!.data).toEqual({ id: noteId });

  await page.evaluate(() => { location.hash = '#/animal/doe'; });
  await page.waitForSelector('#treatCard .warn');
  expect(await page.locator('#treatCard .warn').count()).toBe(2);
  expect(await page.textContent('#treatCard .warn')).toContain('Daisy gave birth Nov 25 - she was treated with');
  await page.click('#treatCard [data-dryok]');
  await expect.poll(() => onDisk().at(-1)!.kind).toBe('treat.dryok');
  await expect.poll(() => page.locator('#treatCard .warn').count()).toBe(1);

  // The other one: the milk time typed with Edit on the treatment.
  const row = page.locator('#treatCard tr:has(.warn)').locator('xpath=preceding-sibling::tr[1]');
  await row.locator('[data-fix="edit"]').click();
  await typeInto(page, '#fx_milk_hours', '96');
  await page.click('#mSave');
  await expect.poll(() => page.locator('#treatCard .warn').count()).toBe(0);
  const fixed = onDisk().filter((e) => e.kind === 'treat').at(-1)!;
  expect(fixed.data).toMatchObject({ tid: 'td', milk_hours: 96, meat_days: 9, notMilk: true });
});

test("a helper phone's entries pop up on the parent PC: 13 show 12, acknowledging writes 12 ids and the 13th follows", async () => {
  const farm = [...FARM, line('device.set', { dev: 'ph1', kind: 'phone', name: "Sam's phone", treat: true })];
  const { page } = await open(farm, '#/animal/doe');
  // This device registers itself as the farm's PC: from then on it is the parent device and the phone is not.
  await inPages(page, "await pages.appendEvents({ kind: 'device.set', data: { dev: pages.deviceId(), kind: 'pc', name: 'Office PC' } });");
  const helper = (i: number, kind: string, data: Record<string, unknown>) =>
    JSON.parse(line(kind, data, 'ph1', `2026-12-01T1${3 + Math.floor(i / 60)}:${String(i % 60).padStart(2, '0')}:00.000Z`)) as LogLine;
  const merge = (events: LogLine[]) => inPages(page, `await pages.mergeEvents(${JSON.stringify(events)});`);
  // The home screen's line, drawn from its registered card, and its Review button pressed.
  const review = async (): Promise<string> => {
    const line = await inPages(page, `const card = pages.cardsAt('home').find((c) => c.key === 'medical');
      const holder = document.createElement('div');
      holder.id = 'homeLine';
      holder.innerHTML = card.html(pages.appState);
      document.getElementById('homeLine')?.remove();
      document.body.prepend(holder);
      card.wire(holder);
      return holder.textContent;`);
    // Pressed from under the open dialog too (the home line sits behind it).
    await page.$eval('#homeLine [data-medreview]', (b) => (b as HTMLButtonElement).click());
    return String(line);
  };

  // A done hoof trim is routine care: nothing pops up.
  await merge([helper(0, 'task.done', { key: 'gt_hoof|doe', date: TODAY })]);
  await page.waitForTimeout(300);
  expect(await page.locator('.medpop').count()).toBe(0);

  // An open dialog holds the pop-up back; the home line's Review (forced) shows it even then.
  await page.click('#aHealth');
  await merge([helper(1, 'health', { uid: 'doe', hid: 'hh1', date: TODAY, kind: 'injury', text: 'cut on the udder', photos: [] })]);
  await page.waitForTimeout(300);
  expect(await page.locator('.medpop').count()).toBe(0);
  expect(await review()).toBe('🩺 Medical entries from helpers 1 to acknowledge Review');
  expect(await page.textContent('.medpop h2')).toBe('🩺 Medical entry from a helper');
  expect(await page.textContent('.medpop .medi')).toMatch(/^Daisy - Health check: injury - cut on the udderSam's phone · Dec 1 /);
  await page.click('.medpop [data-mp="later"]');
  await page.click('#mCancel');

  const twelve = Array.from({ length: 12 }, (_, i) =>
    helper(i + 2, 'treat', { tid: `tt${i}`, uids: ['doe'], date: TODAY, product: `Product ${i}`, meat_days: 1 }));
  await merge(twelve);
  await page.waitForSelector('.medpop');
  // The one put off with Later waits for Review; the twelve new ones show.
  expect(await page.locator('.medpop .medi').count()).toBe(12);
  await page.click('.medpop [data-mp="later"]');
  expect(await review()).toBe('🩺 Medical entries from helpers 13 to acknowledge Review');
  expect(await page.locator('.medpop .medi').count()).toBe(12);
  expect(await page.textContent('.medpop')).toContain('…and 1 more');
  expect(await page.textContent('.medpop [data-mp="ack"]')).toBe('✓ Seen - acknowledge all 12');
  await page.screenshot({ path: '/tmp/health-medical-popup.png' });
  const before = onDisk().length;
  await page.click('.medpop [data-mp="ack"]');
  await page.waitForSelector('.medpop .medi:only-child');
  const acked = written(before);
  expect(acked.map((e) => e.kind)).toEqual(['med.ack']);
  expect((acked[0]!.data.ids as string[])).toHaveLength(12);
  expect(await page.textContent('.medpop .medi')).toContain('Treatment: Product 11');

  // A child's phone acknowledging it changes nothing.
  await page.click('.medpop [data-mp="later"]');
  const last = twelve[11]!.id;
  await merge([helper(20, 'med.ack', { ids: [last] })]);
  expect(await review()).toBe('🩺 Medical entries from helpers 1 to acknowledge Review');
  expect(await page.textContent('.medpop .medi')).toContain('Treatment: Product 11');
});

test('a health check: nothing typed is refused, a treatment note offers the treatment form, an update goes under it; a product taken off the list', async () => {
  const { page, dialogs } = await open(FARM, '#/animal/buck');
  await page.click('#aHealth');
  expect(await page.textContent('.modal h2')).toBe('Health check - Max');
  await page.click('#mSave');
  await expect.poll(() => page.textContent('.modal .mrefuse').catch(() => null)).toBe('Add a note or a picture.');
  expect(dialogs).toEqual([]);
  await page.click('#hcText');
  await page.keyboard.type('gave 2cc Banamine for the limp');
  expect(await page.textContent('#hcHint')).toContain('💉 This sounds like a treatment (Banamine).');
  await page.click('#hcHint button');
  expect(await page.textContent('.modal h2')).toBe('Treatment - Max');
  expect(await page.inputValue('#tDose')).toBe('2 cc');
  expect(await page.inputValue('#tNote')).toBe('From the note: "gave 2cc Banamine for the limp"');
  await page.click('#mCancel');

  await page.click('#aHealth');
  await page.selectOption('#hcKind', 'injury');
  await page.click('#hcText');
  await page.keyboard.type('limping front left');
  await page.click('#mSave');
  await page.waitForSelector('.modal', { state: 'detached' });
  expect(await page.textContent('.toast')).toBe('Health check saved');
  const check = written(FARM.length);
  expect(check.map((e) => [e.kind, e.data])).toEqual([['health', { uid: 'buck', hid: expect.any(String), date: TODAY, kind: 'injury', text: 'limping front left', photos: [] }]]);
  await page.waitForSelector('#healthCard .hent');
  expect(await page.textContent('#healthCard .hent b')).toBe('Injury');
  await page.click('#healthCard [data-hupd]');
  expect(await page.textContent('.modal h2')).toBe('Update - Injury Dec 1');
  await page.click('#snN');
  await page.keyboard.type('swelling down');
  await page.click('#mSave');
  await page.waitForSelector('.modal', { state: 'detached' });
  expect(onDisk().at(-1)).toMatchObject({ kind: 'health.note', data: { uid: 'buck', hid: check[0]!.data.hid, note: 'swelling down' } });
  await expect.poll(() => page.textContent('#healthCard')).toContain('swelling down');

  await page.click('#aTreat');
  await page.selectOption('#tPick', { label: 'Ivomec drench (ivermectin) - Goats' });
  expect(await page.isVisible('#tDrop')).toBe(true);
  await page.click('#tDrop');
  await page.click('.modal.stacked [data-a="1"]');
  await expect.poll(() => onDisk().at(-1)).toMatchObject({ kind: 'myprod.set', data: { id: 'p1', removed: true } });
  await expect.poll(() => page.locator('#tPick option[value="my:p1"]').count()).toBe(0);
  expect(await page.inputValue('#tPick')).toBe('');
  expect(await page.isVisible('#tDrop')).toBe(false);
});

test('a health check with only a picture picked saves it with the picture, shown on the card', async () => {
  const { page } = await open(FARM, '#/animal/buck');
  await page.click('#aHealth');
  expect(await page.textContent('label[for="hcPics"]')).toBe('Pictures (Up to 8 - Take one or pick from the gallery)');
  await page.setInputFiles('#hcPics', join(import.meta.dirname, '..', 'fixtures', 'barn-48x32.jpg'));
  await page.click('#mSave');
  await page.waitForSelector('.modal', { state: 'detached' });
  const [check] = written(FARM.length);
  expect(check).toMatchObject({ kind: 'health', data: { uid: 'buck', text: '', photos: [expect.stringMatching(/^p/)] } });
  await page.waitForSelector(`#healthCard img[data-pic="${(check!.data.photos as string[])[0]}"]`, { state: 'attached' });
});

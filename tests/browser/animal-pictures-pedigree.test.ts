import { expect, test } from 'vitest';
import { openModals, recordDialogs } from './support/dialogs';
import { readFileSync } from 'node:fs';
import { join } from 'node:path';
import type { Page } from 'playwright-core';
import { appVersion, repoRoot } from '../../scripts/version.mjs';
import { useDist } from './support/dist';

// The animal page's pictures, growth and pedigree cards and the pairing planner, on the real built
// pages around the real host, with real key presses; every write is read back from the record file.
const dist = useDist({ host: true });
const JPEG = join(repoRoot, 'tests', 'fixtures', 'barn-48x32.jpg');

const line = (id: string, kind: string, data: Record<string, unknown>, at = '2026-01-05T12:00:00.000Z', dev = 'pc9') =>
  JSON.stringify({ id, at, dev, kind, data });

/** This device's own entry in the farm's device list, with this version, so start-up appends nothing. */
async function thisDevice(kind: 'pc' | 'phone'): Promise<string> {
  const me = String(await dist.host!.invoke('device_id'));
  return line('me', 'device.set', { dev: me, kind, name: '', pid: null, ver: appVersion() }, undefined, me);
}

// Last month's snapshot is on file, so the timed monthly snapshot writes nothing between the steps.
function lastMonth(): string {
  const now = new Date();
  const first = new Date(now.getFullYear(), now.getMonth() - 1, 1);
  return `${first.getFullYear()}-${String(first.getMonth() + 1).padStart(2, '0')}`;
}

// The farm's computer pc9 wrote the fixture: it is in the device list, so its agreement to the terms counts.
function farm(extra: string[] = []): string[] {
  return [
    line('dv', 'device.set', { dev: 'pc9', kind: 'pc', name: 'Office' }),
    line('t0', 'terms.ok', { v: 1, by: 'Ann' }),
    line('s0', 'snapshot', { month: lastMonth(), data: {} }),
    ...extra,
    line('a1', 'unit.add', { uid: 'd1', kind: 'animal', species: 'rabbit', sex: 'F', status: 'active', name: 'Daisy', tag: 'D1' }),
    line('a2', 'unit.photo', { uid: 'd1', photo: 'pGone-1' }),
    line('a3', 'weight', { uid: 'd1', date: '2026-01-01', kg: 1.5 }),
    line('a4', 'weight', { uid: 'd1', date: '2026-02-01', kg: 2.4 }),
    line('a5', 'unit.add', { uid: 'b1', kind: 'animal', species: 'rabbit', sex: 'M', status: 'active', name: 'Ben' }),
    line('a6', 'unit.add', { uid: 'x1', kind: 'animal', species: 'rabbit', sex: 'M', status: 'reference', name: 'Xavier' }),
  ];
}

function written(planted: number): Array<{ kind: string; data: Record<string, unknown> }> {
  const lines = readFileSync(join(dist.host!.dataFolder, 'barnlow-log.jsonl'), 'utf8').trim().split('\n');
  return lines.slice(planted).map((l) => JSON.parse(l) as { kind: string; data: Record<string, unknown> });
}

async function toastSays(page: Page, text: string): Promise<void> {
  await page.waitForFunction((t) => [...document.querySelectorAll('.toast span')].some((s) => s.textContent === t), text);
}

/** Answers the caption question the gallery asks after pictures are picked. */
async function caption(page: Page, text: string): Promise<void> {
  await page.waitForSelector('.modal.stacked #askTextIn');
  expect(await page.textContent('.modal.stacked label')).toBe('Caption for the picture(s) (Optional) - Record books use it');
  await page.fill('#askTextIn', text);
  await page.click('.modal.stacked button[data-a="1"]');
}

async function openCard(page: Page, heading: string): Promise<void> {
  const card = page.locator('section.card', { has: page.locator(`h3:text-is("${heading}")`) }).or(
    page.locator('section.card', { has: page.locator(`h3:has-text("${heading}")`) })).first();
  if (await card.evaluate((el) => el.classList.contains('shut'))) await card.locator('h3').click({ position: { x: 5, y: 5 } });
}

test('pictures, growth, pedigree and the pairing planner of a rabbit', async () => {
  // This computer is in the farm's list as a PC too, which makes it a parent device.
  const planted = farm([await thisDevice('pc')]);
  dist.plantRecords(planted);
  const page = await dist.open('#/animal/d1');
  const native = recordDialogs(page);
  await page.waitForSelector('#animalPg');

  // The head shot isn't on this computer: the placeholder, and a tap says why it can't come.
  const avatar = page.locator('label.avatar img');
  await page.waitForSelector('label.avatar img.missing');
  expect(await avatar.getAttribute('alt')).toBe('picture not here yet');
  expect(decodeURIComponent((await avatar.getAttribute('src')) ?? '')).toContain('Tap to load');
  await avatar.click();
  await toastSays(page, "This phone isn't syncing with the farm, so it only has its own pictures.");

  // The "+ More pictures" button's words sit in the middle of the button, top to bottom.
  const offCentre = await page.locator('label.pmore').evaluate((label) => {
    const range = document.createRange();
    range.selectNodeContents(label.firstChild!);
    const words = range.getBoundingClientRect();
    const box = label.getBoundingClientRect();
    return Math.abs(words.top + words.height / 2 - (box.top + box.height / 2));
  });
  expect(offCentre).toBeLessThan(2);

  // Two gallery pictures from the JPEG fixture, with a caption.
  await page.setInputFiles('#pGalleryFile', [JPEG, JPEG]);
  await caption(page, 'Show day');
  await toastSays(page, '2 pictures added');
  const added = written(planted.length);
  expect(added.map((e) => [e.kind, e.data.slot, e.data.caption])).toEqual([['unit.photo', 'gallery', 'Show day'], ['unit.photo', 'gallery', 'Show day']]);
  const [first, second] = added.map((e) => e.data.photo as string);
  await page.waitForSelector(`.gallery img.thumb[data-photo="${second}"]:not(.missing)`);

  // The first becomes the head shot; the old one goes to the gallery as "Earlier head shot".
  await page.click(`button.pmain[data-id="${first}"]`);
  await toastSays(page, '🏅 Now the official head shot');
  expect(written(planted.length + 2).map((e) => [e.kind, e.data])).toEqual([
    ['unit.photo', { uid: 'd1', photo: first, keepOld: true }],
    ['photo.keep', { photo: first, keep: true }],
  ]);
  await page.waitForFunction(() => [...document.querySelectorAll('.gallery figcaption')].some((f) => f.textContent === 'Earlier head shot'));
  expect(await page.locator(`button.pmain[data-id="${first}"]`).count()).toBe(0);
  await page.waitForSelector(`label.avatar img[data-photo="${first}"]:not(.missing)`);

  // The second one deleted for good from the picture view.
  await page.click(`.gallery img.thumb[data-photo="${second}"]`);
  await page.waitForSelector('.lightbox #lbDelete');
  await page.click('#lbDelete');
  expect(await page.textContent('.modal h2')).toBe('🗑 Delete this picture for good?');
  await page.click('#mSave');
  await toastSays(page, 'Picture deleted for good');
  expect(written(planted.length + 4).map((e) => [e.kind, e.data.photo])).toEqual([['photo.delete', second]]);
  await page.waitForFunction((id) => !document.querySelector(`.gallery [data-photo="${id}"]`), second);

  // Growth: project dates and a target typed in, the target's line on the chart.
  await openCard(page, 'Growth (Average daily gain)');
  await page.click('#gStart');
  await page.keyboard.type('01012026');
  await page.keyboard.press('Tab');
  await toastSays(page, 'Project dates saved');
  await page.click('#gTarget');
  await page.keyboard.type('8');
  await page.keyboard.press('Tab');
  await toastSays(page, 'Target saved');
  expect(written(planted.length + 5).map((e) => [e.kind, e.data])).toEqual([
    ['unit.edit', { uid: 'd1', fields: { projStart: '2026-01-01', projEnd: null } }],
    ['unit.edit', { uid: 'd1', fields: { target: 8 / 2.20462 } }],
  ]);
  await page.waitForSelector('section.growth .gtarget', { state: 'attached' });
  expect(await page.textContent('section.growth')).toContain('Project ADG (01/01/2026 to 02/01/2026)');

  // Pedigree: a sire typed from the papers with "+", then his dam from his own page.
  await openCard(page, 'Pedigree');
  await page.click('button.padd[data-child="d1"][data-side="sire"]');
  expect(await page.textContent('.modal h2')).toBe('Sire of Daisy (D1)');
  await page.click('#aaName');
  await page.keyboard.type('Major');
  await page.click('#aaBreeder');
  await page.keyboard.type('Hill Top');
  await page.click('#mSave');
  await toastSays(page, 'Major added - Tap it to add its parents.');
  const sire = written(planted.length + 7);
  expect(sire.map((e) => e.kind)).toEqual(['unit.add', 'unit.edit']);
  expect(sire[0]!.data).toMatchObject({ kind: 'animal', species: 'rabbit', status: 'reference', sex: 'M', name: 'Major', breeder: 'Hill Top' });
  const sireUid = sire[0]!.data.uid as string;
  expect(sire[1]!.data).toEqual({ uid: 'd1', fields: { sire: sireUid } });
  await page.click(`section.pedcard a[href="#/animal/${sireUid}"]`);
  await page.waitForSelector(`button.padd[data-child="${sireUid}"]`, { state: 'attached' });
  await openCard(page, 'Pedigree');
  expect(await page.textContent('section.pedcard')).not.toContain("Hill Top's Hill Top");
  await page.click(`button.padd[data-child="${sireUid}"][data-side="dam"]`);
  expect(await page.textContent('.modal h2')).toBe('Dam of Major');
  await page.click('#aaTag');
  await page.keyboard.type('HT-9');
  await page.click('#mSave');
  await toastSays(page, 'HT-9 added - Tap it to add its parents.');
  const dam = written(planted.length + 9);
  expect(dam[0]!.data).toMatchObject({ status: 'reference', sex: 'F', tag: 'HT-9' });
  expect(dam[1]!.data).toEqual({ uid: sireUid, fields: { dam: dam[0]!.data.uid } });

  // Six generations on Daisy's card: compact boxes, her sire's dam in the second column.
  await page.goto(page.url().replace(/#.*$/, '#/animal/d1'));
  await page.waitForSelector('section.pedcard', { state: 'attached' });
  await openCard(page, 'Pedigree');
  await page.click('button[data-gens="6"]');
  await page.waitForSelector('section.pedcard .pchart.compact');
  expect(await page.getAttribute('section.pedcard .pchart', 'style')).toContain('repeat(6,');
  expect(await page.textContent('section.pedcard h3')).toContain('2 generations known');
  expect(await page.evaluate(() => JSON.parse(localStorage.getItem('wbq-device') ?? '{}').pedGens)).toBe(6);

  // The planner: outside bucks taken in, a mate picked, and its breeding dialog opened with that buck.
  await page.goto(page.url().replace(/#.*$/, '#/pairing/d1'));
  await page.waitForSelector('#pairPg');
  expect(await page.locator('a.prow[href="#/pairing/d1~x1"]').count()).toBe(0);
  await page.click('button[data-out="1"]');
  await page.waitForSelector('a.prow[href="#/pairing/d1~x1"]');
  expect(await page.evaluate(() => sessionStorage.getItem('wbq-pair-out'))).toBe('1');
  await page.click('a.prow[href="#/pairing/d1~b1"]');
  await page.waitForSelector('.pairyoung');
  expect(await page.textContent('.pairyoung h3')).toBe("Ben × Daisy (D1) - the kits' pedigree");
  expect(await page.locator('.pairyoung .pchart').getAttribute('style')).toContain('repeat(3,');
  expect(await page.locator('#pairPrint').count()).toBe(1);
  await page.click('#pairRecord');
  await page.waitForSelector('.modal #fSire');
  expect(await page.inputValue('.modal #fSire')).toBe('b1');
  await page.click('.modal #mCancel');
  await page.waitForSelector('.modal', { state: 'detached' });
  expect(written(planted.length + 11)).toEqual([]);
  expect(native).toEqual([]);
});

test("a device that isn't a parent device adds no ancestor", async () => {
  // Another computer is the farm's parent device and this one is a phone in the list, so it isn't, and
  // it is past the cut-off.
  const planted = farm([await thisDevice('phone')]);
  dist.plantRecords(planted);
  const page = await dist.open('#/animal/d1');
  await page.waitForSelector('#animalPg');
  await openCard(page, 'Pedigree');
  await page.click('button.padd[data-child="d1"][data-side="sire"]');
  await page.selectOption('#aaPick', 'b1');
  await page.click('#mSave');
  await page.waitForSelector('.modal.stacked');
  expect(await page.textContent('.modal.stacked h2')).toBe('Parent devices only');
  expect(await page.textContent('.modal.stacked p')).toBe('Pedigrees and growth targets are changed on the PC or a parent phone.');
  await page.click('.modal.stacked button[data-a="1"]');
  await page.click('#mCancel');
  expect(written(planted.length)).toEqual([]);

  // The main slot is a parent's: this device is told to send the picture for approval.
  expect(await page.locator('button.pmain').count()).toBe(0);
  await page.setInputFiles('section.pics input[data-slot="main"]', JPEG);
  await toastSays(page, 'Send it with 📷 Send an animal photo - a parent approves the main and tag pictures');
  expect(written(planted.length)).toEqual([]);

  // Gallery pictures need no permission; a file that isn't a picture is named, the readable one added.
  const native = recordDialogs(page);
  await page.setInputFiles('#pGalleryFile', [
    { name: 'barn.jpg', mimeType: 'image/jpeg', buffer: readFileSync(JPEG) },
    { name: 'notes.txt', mimeType: 'text/plain', buffer: Buffer.from('not a picture') },
  ]);
  await caption(page, '');
  await toastSays(page, '1 picture added');
  await page.waitForFunction(() => document.querySelectorAll('.gallery figure').length === 1);
  await page.waitForSelector('.modal h2:text-is("Picture")');
  expect(await openModals(page)).toEqual([{ type: 'modal', title: 'Picture', text: "Couldn't save the picture: That file isn't a picture Barnlow can read" }]);
  await page.click('#mSave');
  await page.waitForSelector('.modal', { state: 'detached' });
  expect(written(planted.length).map((e) => [e.kind, e.data.slot, e.data.caption])).toEqual([['unit.photo', 'gallery', '']]);

  // Its picture view has no delete button.
  await page.click('.gallery img.thumb');
  await page.waitForSelector('.lightbox img');
  expect(await page.locator('#lbDelete').count()).toBe(0);
  await page.click('#lbClose');
  await page.waitForFunction(() => !document.querySelector('.lightbox'));

  // Nor does a typed growth target write anything.
  await openCard(page, 'Growth (Average daily gain)');
  await page.click('#gTarget');
  await page.keyboard.type('9');
  await page.keyboard.press('Tab');
  await page.waitForSelector('.modal h2');
  expect(await page.textContent('.modal h2')).toBe('Parent devices only');
  expect(written(planted.length)).toHaveLength(1);
  await page.click('#mSave');

  // Ten pictures picked at once: the first eight are stored and added.
  const ten = Array.from({ length: 10 }, (_, i) => ({ name: `p${i}.jpg`, mimeType: 'image/jpeg', buffer: readFileSync(JPEG) }));
  await page.setInputFiles('#pGalleryFile', ten);
  await caption(page, '');
  await toastSays(page, '8 pictures added');
  expect(native).toEqual([]);
  expect(written(planted.length + 1).filter((e) => e.kind === 'unit.photo' && e.data.slot === 'gallery')).toHaveLength(8);
});

test('the pairing planner on a phone: the pedigree of the young scrolls inside its card, the page keeps the screen width', async () => {
  dist.plantRecords(farm());
  const page = await dist.open('#/pairing/d1~b1', { width: 390, height: 800 });
  await page.waitForSelector('.pairyoung .pchart');
  expect(await page.textContent('.pairyoung h3')).toBe("Ben × Daisy (D1) - the kits' pedigree");
  const widths = await page.evaluate(() => {
    const scroll = document.querySelector<HTMLElement>('.pairyoung .pedscroll')!;
    return { page: document.documentElement.scrollWidth, chart: scroll.scrollWidth, shown: scroll.clientWidth };
  });
  expect(widths.page).toBe(390);
  expect(widths.shown).toBeLessThan(390);
  expect(widths.chart).toBeGreaterThanOrEqual(widths.shown);
  await page.click('#pairRecord');
  expect(await page.textContent('.modal h2')).toBe('Record breeding - Daisy (D1)');
  expect(await page.inputValue('#fSire')).toBe('b1');
});

test('the pairing planner at 1100 and 1024 px with long-named ancestors: names wrap in the chart, the page keeps the window width', async () => {
  const champion = (uid: string, sex: string, sire?: string, dam?: string) =>
    line(`c-${uid}`, 'unit.add', { uid, kind: 'animal', species: 'rabbit', sex, status: 'reference', name: `Grand Champion ${uid.toUpperCase()} of Whispering Pines Rabbitry`, tag: uid.toUpperCase(), ...(sire ? { sire, dam } : {}) });
  dist.plantRecords([
    ...farm([champion('gs1', 'M'), champion('gd1', 'F'), champion('gs2', 'M'), champion('gd2', 'F'),
      champion('ds', 'M', 'gs1', 'gd1'), champion('dd', 'F', 'gs2', 'gd2'), champion('bs', 'M', 'gs1', 'gd2'), champion('bd', 'F', 'gs2', 'gd1')]),
    line('p1', 'unit.edit', { uid: 'd1', fields: { sire: 'ds', dam: 'dd' } }),
    line('p2', 'unit.edit', { uid: 'b1', fields: { sire: 'bs', dam: 'bd' } }),
  ]);
  const page = await dist.open('#/pairing/d1~b1', { width: 1100, height: 800 });
  await page.waitForSelector('.pairyoung .pchart');
  expect(await page.locator('.pairyoung .pbox', { hasText: 'Grand Champion GS1 of Whispering Pines Rabbitry' }).count()).toBeGreaterThan(0);
  for (const width of [1100, 1024]) {
    await page.setViewportSize({ width, height: 800 });
    const sizes = await page.evaluate(() => {
      const card = document.querySelector<HTMLElement>('.pairyoung')!;
      const scroll = card.querySelector<HTMLElement>('.pedscroll')!;
      return { page: document.documentElement.scrollWidth, cardRight: card.getBoundingClientRect().right, chart: scroll.scrollWidth, shown: scroll.clientWidth };
    });
    expect(sizes.page).toBe(width);
    expect(sizes.cardRight).toBeLessThanOrEqual(width);
    expect(sizes.chart).toBeLessThanOrEqual(sizes.shown);
  }
  await page.screenshot({ path: '/tmp/pairing-1024.png' });
});

test("a shared ancestor's highlight shows whole at the edges of the young's chart, at 1100 and 390 px", async () => {
  const ancestor = (uid: string, sex: string, sire?: string, dam?: string) =>
    line(`c-${uid}`, 'unit.add', { uid, kind: 'animal', species: 'rabbit', sex, status: 'reference', name: uid.toUpperCase(), ...(sire ? { sire, dam } : {}) });
  // Both parents come of the same two pairs: the four grandparents of each, in the chart's last column, are shared.
  dist.plantRecords([
    ...farm([ancestor('gs1', 'M'), ancestor('gd1', 'F'), ancestor('gs2', 'M'), ancestor('gd2', 'F'),
      ancestor('ds', 'M', 'gs1', 'gd1'), ancestor('dd', 'F', 'gs2', 'gd2'), ancestor('bs', 'M', 'gs1', 'gd2'), ancestor('bd', 'F', 'gs2', 'gd1')]),
    line('p1', 'unit.edit', { uid: 'd1', fields: { sire: 'ds', dam: 'dd' } }),
    line('p2', 'unit.edit', { uid: 'b1', fields: { sire: 'bs', dam: 'bd' } }),
  ]);
  for (const width of [1100, 390]) {
    const page = await dist.open('#/pairing/d1~b1', { width, height: 800 });
    await page.waitForSelector('.pairyoung .pbox.hl');
    // Scrolled to the far end, the last column is in view.
    const cut = await page.evaluate(() => {
      const scroll = document.querySelector<HTMLElement>('.pairyoung .pedscroll')!;
      scroll.scrollLeft = scroll.scrollWidth;
      const view = scroll.getBoundingClientRect();
      const inner = { left: view.left + scroll.clientLeft, top: view.top + scroll.clientTop };
      const shown = { ...inner, right: inner.left + scroll.clientWidth, bottom: inner.top + scroll.clientHeight };
      const boxes = [...scroll.querySelectorAll<HTMLElement>('.pbox.hl')];
      const lastColumn = Math.max(...boxes.map((b) => Math.round(b.getBoundingClientRect().right)));
      return {
        highlighted: boxes.length,
        atTheRightEdge: boxes.filter((b) => Math.round(b.getBoundingClientRect().right) === lastColumn).length,
        // The ring is the spread of the box's shadow (its last length, e.g. "rgb(…) 0px 0px 0px 2px").
        rings: boxes.map((b) => Number(getComputedStyle(b).boxShadow.match(/([\d.]+)px$/)?.[1] ?? 0)),
        // How far each highlighted box's ring reaches past the shown area, on its worst side.
        beyond: boxes.map((b) => {
          const r = b.getBoundingClientRect();
          const ring = Number(getComputedStyle(b).boxShadow.match(/([\d.]+)px$/)?.[1] ?? 0);
          return Math.max(0, shown.left - (r.left - ring), r.right + ring - shown.right, shown.top - (r.top - ring), r.bottom + ring - shown.bottom);
        }),
      };
    });
    expect(cut.highlighted).toBe(8);
    expect(cut.atTheRightEdge).toBe(8);
    expect(cut.rings.every((px) => px >= 2)).toBe(true);
    expect(cut.beyond.every((px) => px < 0.5), `at ${width} px: ${cut.beyond.join(', ')}`).toBe(true);
    await page.screenshot({ path: `/tmp/pairing-shared-${width}.png` });
  }
});

test('the pairing planner on 60 more does: both lists show 50 rows at a time, a mate past the first page can be chosen', async () => {
  const does = Array.from({ length: 60 }, (_, i) =>
    line(`pd${i}`, 'unit.add', { uid: `pd${i + 1}`, kind: 'animal', species: 'rabbit', sex: 'F', status: 'active', name: `Doe ${String(i + 1).padStart(2, '0')}` }));
  dist.plantRecords(farm(does));
  const page = await dist.open('#/pairing', { width: 1100, height: 800 });
  await page.waitForSelector('#pairPg a.prow');
  // Ben, Daisy and 60 does: 62 breeding rabbits.
  expect(await page.locator('#pairPg a.prow').count()).toBe(50);
  await page.getByRole('button', { name: 'Show the last 12' }).click();
  expect(await page.locator('#pairPg a.prow').count()).toBe(62);
  expect(await page.locator('#pairPg a.prow b').last().textContent()).toBe('Doe 60');

  await page.goto(page.url().replace(/#.*$/, '#/pairing/b1'));
  await page.waitForSelector('.pairlist a.prow');
  expect(await page.locator('.pairlist a.prow').count()).toBe(50);
  await page.getByRole('button', { name: 'Show the last 11' }).click();
  expect(await page.locator('.pairlist a.prow').count()).toBe(61);
  await page.click('a.prow[href="#/pairing/b1~pd60"]');
  await page.waitForSelector('.pairyoung h3');
  expect(await page.textContent('.pairyoung h3')).toBe("Ben × Doe 60 - the kits' pedigree");
});

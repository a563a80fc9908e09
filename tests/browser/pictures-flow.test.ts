import { expect, test } from 'vitest';
import type { Page } from 'playwright-core';
import { mkdirSync, mkdtempSync, readFileSync, writeFileSync } from 'node:fs';
import { tmpdir } from 'node:os';
import { join } from 'node:path';
import { useDist } from './support/dist';
import { choosePictureFile } from './support/picture-file';
import { appVersion } from '../../scripts/version.mjs';
import { inPageOf } from './support/in-page';
import { lastMonthSnapshotLine, lineMaker } from './support/record-file';
import { useBrowserFarm } from '../support/browser-farm';
import { grayJpeg } from '../support/gray-jpeg';
import { rebuildState } from '../../web/core/log/rebuild-state';
import type { LogEvent } from '../../web/core/log/event';

// Pictures on the built pages through the real command layer, with real clicks and key presses: a
// child's phone sends a head shot that waits, a parent reviews the waiting ones from the home strip,
// the Farm pictures page filters (on a child's phone too), and the Settings card keeps the limits.
const dist = useDist({ host: true });
const farm = useBrowserFarm(dist);
const TODAY = '2026-12-10';
const shots = mkdtempSync(join(tmpdir(), 'barnlow-pictures-'));

const HOSTILE_TAG = '<img src=x onerror=alert(1)>';
const HOSTILE_NOTE = '<script>alert("note")</script> & "quotes"';

function pictureFarm(me: string, myDevice: Record<string, unknown>): string[] {
  const line = lineMaker('pf', '2026-11-01T08:00:00Z');
  return [
    line('farm.set', { name: 'Hillside Farm', units: 'imperial', species: ['goat'] }),
    line('terms.ok', { v: 1, by: 'Mom' }),
    line('person.set', { pid: 'mom', name: 'Mom', role: 'parent', active: true }),
    line('person.set', { pid: 'ann', name: 'Ann', role: 'youth', active: true }),
    line('unit.add', { uid: 'bess', kind: 'animal', species: 'goat', name: 'Bess', sex: 'F', tag: 'B1' }),
    line('unit.add', { uid: 'nan', kind: 'animal', species: 'goat', name: 'Nan', sex: 'F', tag: 'N1' }),
    line('device.set', { dev: 'pc-fixture', kind: 'pc', parent: true, name: 'Office PC' }),
    line('device.set', { dev: 'kidphone', kind: 'phone', pid: 'ann', name: "Ann's phone" }, 'kidphone'),
    // This copy is listed with its version, so the start writes nothing and redraws no page under a test's clicks.
    line('device.set', { dev: me, ...myDevice, ver: appVersion() }, me),
  ];
}

/** Two waiting pictures from the child's phone (one sent three days ago), and farm pictures to filter. */
function waitingAndFarmPictures(): string[] {
  const line = lineMaker('pw', '2026-12-07T09:00:00Z');
  return [
    line('photo.submit', { id: 's-old', kind: 'official', uid: 'bess', photo: 'p-head', by: 'ann', note: 'Her best side' }, 'kidphone'),
    line('pic.add', { id: 'pic1', photo: 'p-fun1', date: '2026-12-07', by: 'ann', uids: ['bess'], pids: ['ann'], tags: ['show'], note: 'At the fair' }, 'kidphone'),
    line('pic.add', { id: 'pic2', photo: 'p-fun2', date: '2026-12-08', by: 'mom', uids: ['nan'], pids: ['mom'], tags: [HOSTILE_TAG], note: HOSTILE_NOTE }, 'pc-fixture'),
    line('photo.submit', { id: 's-new', kind: 'tag', uid: 'nan', photo: 'p-tag', by: 'ann', tag: 'N7', note: '' }, 'kidphone', '2026-12-10T10:00:00Z'),
  ];
}

/** The picture store holds a small JPEG for each picture id the farm names. */
function storePictures(ids: readonly string[]): void {
  const folder = join(dist.host!.dataFolder, 'photos');
  mkdirSync(folder, { recursive: true });
  for (const id of ids) writeFileSync(join(folder, `${id}.jpg`), grayJpeg());
}

interface Open {
  /** This device's own entry in the device list. */
  device: Record<string, unknown>;
  prefs: Record<string, unknown>;
  extra?: string[];
  width?: number;
  noCamera?: boolean;
}

async function open(route: string, { device, prefs, extra = [], width = 1100, noCamera = false }: Open): Promise<Page> {
  const me = String(await dist.host!.invoke('device_id'));
  const { page } = await farm.open([...pictureFarm(me, device), ...extra, lastMonthSnapshotLine(TODAY)], route, {
    today: TODAY, width,
    before: async (p) => {
      storePictures(['p-head', 'p-tag', 'p-fun1', 'p-fun2']);
      await p.addInitScript(`localStorage.setItem('wbq-device', ${JSON.stringify(JSON.stringify(prefs))})`);
      // A PC without a camera: the camera screen offers a picture file instead.
      if (noCamera) {
        await p.addInitScript(`navigator.mediaDevices.getUserMedia = () => Promise.reject(new DOMException('Requested device not found', 'NotFoundError'));` +
          `navigator.mediaDevices.enumerateDevices = () => Promise.resolve([]);`);
      }
      // Appends are refused ("disk full") once a test sets __refuse.
      await p.addInitScript(`(() => {
        const forward = window.hostBridge.invoke.bind(window.hostBridge);
        window.hostBridge.invoke = (name, args) => (name === 'append_events' && window.__refuse ? Promise.reject('disk full') : forward(name, args));
      })()`);
      await p.addInitScript(`(() => {
        window.__toasts = [];
        new MutationObserver((changes) => {
          for (const change of changes) for (const node of change.addedNodes) {
            if (node instanceof HTMLElement && node.classList.contains('toast')) window.__toasts.push(node.textContent ?? '');
          }
        }).observe(document, { childList: true, subtree: true });
      })()`);
    },
  });
  await page.waitForSelector('html[data-ready="1"]', { state: 'attached' });
  return page;
}

const CHILD = { device: { kind: 'phone', pid: 'ann', name: 'Phone 2' }, prefs: { person: 'ann', youth: true } };
const PARENT = { device: { kind: 'pc', parent: true, name: 'Kitchen PC' }, prefs: { person: 'mom' } };

const toasts = (page: Page): Promise<string[]> => page.evaluate(() => (window as unknown as { __toasts: string[] }).__toasts);
const written = (before: number): LogEvent[] => farm.onDisk().slice(before).filter((e) => e.kind !== 'device.set');

/** Sends the dialog without a picture: the camera opens, a picture file is chosen and the dialog sends by itself. */
async function sendWithPictureFile(page: Page, name: string): Promise<void> {
  await page.click('#mSave');
  await page.waitForSelector('.bc-view.msg');
  await choosePictureFile(page, name);
}

test("a child's phone sends a head shot with a chosen picture file: one waiting submission and the toast", async () => {
  const page = await open('#/today', { ...CHILD, width: 390, noCamera: true });
  await page.click('#yPicture');
  await page.waitForSelector('.modal [data-spk="official"]');
  await page.click('[data-spk="official"]');
  // This phone has no camera: the dialog says a picture file is chosen, as the camera screen then offers.
  await expect.poll(() => page.textContent('#spCamNote')).toBe('Choose a picture file - this device has no camera Barnlow can use.');
  expect(await page.isVisible('#spWait')).toBe(true);
  expect(await page.textContent('#spWait')).toBe("This one waits for a parent's OK before it goes on the record.");
  await page.selectOption('#spUnit', 'bess');
  await page.click('#spNote');
  await page.keyboard.type('In the sun');
  const before = farm.onDisk().length;
  await sendWithPictureFile(page, 'bess.jpg');
  await expect.poll(() => written(before).map((e) => e.kind)).toEqual(['photo.submit']);
  const [sent] = written(before);
  expect(sent!.data).toMatchObject({ kind: 'official', uid: 'bess', by: 'ann', tag: '', note: 'In the sun' });
  const photo = sent!.data.photo as string;
  expect(readFileSync(join(dist.host!.dataFolder, 'photos', `${photo}.jpg`)).subarray(0, 2)).toEqual(Buffer.from([0xff, 0xd8]));
  await page.waitForSelector('.modal', { state: 'detached' });
  await expect.poll(() => toasts(page)).toContain('Sent - a parent will check it');
  // Nothing went on the record: the head shot waits.
  const state = rebuildState(farm.onDisk());
  expect(state.units.get('bess')!.photo ?? null).toBeNull();
  expect([...state.photoSubs.values()].map((s) => [s.kind, s.status])).toEqual([['official', 'waiting']]);
  // The child's own list shows it waiting.
  await expect.poll(() => page.textContent('.mysubs')).toContain('⏳ Waiting for a parent');
  await page.screenshot({ path: join(shots, 'child-sent-390.png'), fullPage: true });
});

test("a child's phone sends a fun picture of two animals: it is up at once with the cheer pop-up, on the animal's chore and on the Farm pictures page", async () => {
  const chore = lineMaker('pc', '2026-11-02T08:00:00Z')('chore.set', { cid: 'milk-bess', title: 'Milk Bess', every: 'daily', start: '2026-11-01', photo: 'off', assign: ['ann'], uid: 'bess' });
  const page = await open('#/today', { ...CHILD, width: 390, noCamera: true, extra: [chore] });
  await page.click('#yPicture');
  await page.waitForSelector('.modal [data-spk="fun"].on, .modal [data-spk="fun"]');
  await page.selectOption('#spUnit', 'bess');
  await page.click('#spMore');
  await page.selectOption('#spUnit', 'nan');
  const before = farm.onDisk().length;
  await sendWithPictureFile(page, 'goats.jpg');
  // The cheer pop-up, not a plain toast.
  await page.waitForSelector('.cheerpop');
  expect(await page.textContent('.cheerpop')).toBe('📸 Their new picture is up!');
  await expect.poll(() => written(before).map((e) => e.kind)).toEqual(['unit.photo', 'unit.photo', 'pic.add']);
  const sent = written(before);
  expect(new Set(sent.map((e) => e.at)).size).toBe(1);
  const photo = sent[2]!.data.photo as string;
  // The animal chosen last comes first, then the one added with "+ Another animal".
  expect(sent.map((e) => e.data.uid ?? e.data.uids)).toEqual(['nan', 'bess', ['nan', 'bess']]);
  expect(sent.slice(0, 2).every((e) => e.data.slot === 'fun' && e.data.photo === photo)).toBe(true);
  expect((await toasts(page)).filter((t) => t.includes('📸'))).toEqual([]);
  // Up at once: on Bess's chore card on the child's home, and on the Farm pictures page.
  await page.waitForSelector('.modal', { state: 'detached' });
  await expect.poll(() => page.locator('.chcard[data-cid="milk-bess"] img.chpic').getAttribute('data-pic')).toBe(photo);
  await page.evaluate(() => { location.hash = '#/pictures'; });
  await expect.poll(() => page.locator('.farmpic img').first().getAttribute('data-pic')).toBe(photo);
  expect(await page.locator('.farmpic').first().textContent()).toContain('🐾 Nan · 🐾 Bess');
});

test('the home strip: approving puts the head shot on the record, turning one down writes the answer and its reason', async () => {
  const page = await open('#/today', { ...PARENT, extra: waitingAndFarmPictures() });
  await page.waitForSelector('.photoreview');
  expect((await page.textContent('.photoreview'))!.replace(/\s+/g, ' ').trim()).toBe('📥 Photos to review 2 · 1 waiting 2+ days 🏅 Ann 🏷 Ann');
  await expect.poll(() => page.locator('.photoreview img[src]').count()).toBe(2);
  await page.screenshot({ path: join(shots, 'review-strip-1100.png') });
  await page.setViewportSize({ width: 390, height: 900 });
  await page.screenshot({ path: join(shots, 'review-strip-390.png') });
  await page.setViewportSize({ width: 1100, height: 900 });

  // Approve the head shot.
  let before = farm.onDisk().length;
  await page.click('[data-review="s-old"]');
  await page.waitForSelector('#rvUse');
  expect(await page.textContent('.modal h2')).toBe('🏅 Official head shot from Ann');
  expect(await page.textContent('#rvUse')).toBe('✓ Use as its official head shot');
  await page.click('#rvUse');
  await page.waitForSelector('.modal', { state: 'detached' });
  const approved = written(before);
  expect(approved.map((e) => e.kind)).toEqual(['photo.review', 'unit.photo']);
  expect(new Set(approved.map((e) => e.at)).size).toBe(1);
  expect(approved[0]!.data).toMatchObject({ id: 's-old', ok: true, as: 'official', uid: 'bess', by: 'mom', to: 'ann', reason: '' });
  expect(approved[1]!.data).toMatchObject({ uid: 'bess', photo: 'p-head', keepOld: true });
  let state = rebuildState(farm.onDisk());
  expect(state.units.get('bess')!.photo).toBe('p-head');
  expect(state.photoSubs.get('s-old')!.status).toBe('approved');
  await expect.poll(() => toasts(page)).toContain('✓ Done - Ann sees it');

  // Turn the tag picture down with a reason.
  await page.waitForFunction(() => document.querySelectorAll('.photoreview [data-review]').length === 1);
  before = farm.onDisk().length;
  await page.click('[data-review="s-new"]');
  await page.waitForSelector('#rvBack', { state: 'attached' });
  expect(await page.textContent('.modal h2')).toBe('🏷 Tag / tattoo picture from Ann');
  expect(await page.textContent('#rvTagLine')).toBe('Ann typed: N7 · On the record: N1');
  await page.click('.modal details summary');
  await page.screenshot({ path: join(shots, 'review-dialog-1100.png') });
  await page.click('#rvWhy');
  await page.keyboard.type('Too blurry <b>sorry</b>');
  await page.click('#rvBack');
  await page.waitForSelector('.modal', { state: 'detached' });
  const declined = written(before);
  expect(declined.map((e) => e.kind)).toEqual(['photo.review']);
  expect(declined[0]!.data).toMatchObject({ id: 's-new', ok: false, as: '', by: 'mom', to: 'ann', reason: 'Too blurry <b>sorry</b>' });
  state = rebuildState(farm.onDisk());
  expect(state.photoSubs.get('s-new')!.status).toBe('declined');
  expect(state.units.get('nan')!.tag).toBe('N1');
  await expect.poll(() => toasts(page)).toContain('Sent back to Ann');
  await page.waitForSelector('.photoreview', { state: 'detached' });
});

test("the child's phone hears the answers: OK'd by the parent, turned down with the reason shown as text", async () => {
  const line = lineMaker('pa', '2026-12-10T11:00:00Z');
  const answers = [
    line('photo.review', { id: 's-old', ok: true, as: 'official', uid: 'bess', by: 'mom', to: 'ann', reason: '' }),
    line('photo.review', { id: 's-new', ok: false, as: '', uid: 'nan', by: 'mom', to: 'ann', reason: 'Too blurry <b>sorry</b>' }),
  ];
  const page = await open('#/today', { ...CHILD, width: 390, extra: [...waitingAndFarmPictures(), ...answers] });
  await page.waitForSelector('.mysubs');
  expect(await page.locator('.mysub').allTextContents()).toEqual([
    ' Tag / tattoo / band - Nan ✗ Not this one: Too blurry <b>sorry</b>',
    " Official head shot - Bess ✓ OK'd by Mom",
  ]);
  expect(await page.locator('.mysubs b').count()).toBe(0);
  // The farm picture naming Ann is on her own card.
  await page.waitForSelector('.picsofme');
  expect(await page.textContent('.picsofme')).toContain('📷 Pictures of me');
  expect(await page.textContent('.picsofme')).toContain('🧒 Ann · 🐾 Bess · #show');
});

test('the Farm pictures page filters by person, animal and tag; hostile text shows as text', async () => {
  const page = await open('#/pictures', { ...PARENT, extra: waitingAndFarmPictures() });
  await page.waitForSelector('.picgrid');
  const captions = () => page.locator('.farmpic').allTextContents();
  expect(await page.textContent('h2')).toBe('📷 Farm pictures');
  expect(await page.locator('.picfilter [data-pf]').allTextContents()).toEqual(['Everything (2)', 'Mom', 'Ann', 'Nan (N1)', 'Bess (B1)', `#${HOSTILE_TAG}`, '#show']);
  // Newest first; the hostile tag and note are shown as they were typed, and nothing ran.
  const all = await captions();
  expect(all).toHaveLength(2);
  expect(all[0]).toContain(`🧑 Mom · 🐾 Nan · #${HOSTILE_TAG}`);
  expect(all[0]).toContain(HOSTILE_NOTE);
  expect(await page.locator('.farmpic script, .farmpic img:not(.bigthumb)').count()).toBe(0);
  // On a parent device each animal whose head shot this is not gets a button.
  expect(await page.locator('[data-head]').allTextContents()).toEqual(['🏅 Head shot: Nan (N1)', '🏅 Head shot: Bess (B1)']);
  await expect.poll(() => page.locator('.farmpic img[src]').count()).toBe(2);
  await page.screenshot({ path: join(shots, 'pictures-1100.png'), fullPage: true });

  // Making one Nan's head shot: one batch, and its button is gone.
  const before = farm.onDisk().length;
  await page.click('[data-head="nan"]');
  await expect.poll(() => written(before).map((e) => e.kind)).toEqual(['unit.photo', 'photo.keep']);
  expect(new Set(written(before).map((e) => e.at)).size).toBe(1);
  expect(written(before).map((e) => e.data)).toEqual([{ uid: 'nan', photo: 'p-fun2', keepOld: true }, { photo: 'p-fun2', keep: true }]);
  await expect.poll(() => page.locator('[data-head]').allTextContents()).toEqual(['🏅 Head shot: Bess (B1)']);
  await expect.poll(() => toasts(page)).toContain("🏅 Now Nan (N1)'s head shot");

  for (const [chip, route, expected] of [
    ['Ann', '#/pictures/p%3Aann', 'At the fair'],
    ['Nan', '#/pictures/a%3Anan', HOSTILE_NOTE],
    [`#${HOSTILE_TAG}`, `#/pictures/${encodeURIComponent(`t:${HOSTILE_TAG}`)}`, HOSTILE_NOTE],
    ['#show', '#/pictures/t%3Ashow', 'At the fair'],
  ] as const) {
    await page.locator('.picfilter [data-pf]', { hasText: chip }).first().click();
    await expect.poll(() => page.evaluate(() => location.hash)).toBe(route);
    await expect.poll(captions).toEqual([expect.stringContaining(expected)]);
    expect(await page.getAttribute('.picfilter .chip.on', 'data-pf')).toBe(decodeURIComponent(route.slice('#/pictures/'.length)));
  }
  // A filter naming nobody on the farm: no such choice, and nothing shown.
  await page.evaluate(() => { location.hash = '#/pictures/p%3Agone'; });
  await page.waitForSelector('text=No pictures with that tag.');
  await page.click('.picfilter [data-pf=""]');
  await expect.poll(() => page.evaluate(() => location.hash)).toBe('#/pictures');
  await expect.poll(() => page.locator('.farmpic').count()).toBe(2);
});

test('a farm of 120 pictures: fifty cards, then each press adds the next fifty, wired and filled like the first', async () => {
  const line = lineMaker('pm', '2026-12-01T09:00:00Z');
  const many = Array.from({ length: 120 }, (_, i) =>
    line('pic.add', { id: `pm${i}`, photo: i % 2 ? 'p-fun1' : 'p-fun2', date: '2026-12-01', by: 'ann', uids: ['bess'], pids: ['ann'], tags: ['herd'], note: `Picture ${i}` }, 'kidphone'));
  const page = await open('#/pictures', { ...PARENT, extra: many });
  await page.waitForSelector('.picgrid');
  const cards = page.locator('.picgrid .farmpic');
  expect(await cards.count()).toBe(50);
  expect(await page.textContent('button[data-more="pictures"]')).toBe('Show 50 more (70 left)');
  expect(await cards.first().textContent()).toContain('Picture 119');
  await page.click('button[data-more="pictures"]');
  await expect.poll(() => cards.count()).toBe(100);
  expect(await cards.nth(50).textContent()).toContain('Picture 69');
  expect(await page.textContent('button[data-more="pictures"]')).toBe('Show the last 20');
  await page.click('button[data-more="pictures"]');
  await expect.poll(() => cards.count()).toBe(120);
  expect(await page.locator('button[data-more="pictures"]').count()).toBe(0);
  expect(await cards.last().textContent()).toContain('Picture 0');
  // The cards added later show their pictures and their buttons save like the first ones.
  await expect.poll(() => page.locator('.picgrid .farmpic img[src]').count(), { timeout: 30_000 }).toBe(120);
  const before = farm.onDisk().length;
  await cards.last().locator('[data-head="bess"]').click();
  await expect.poll(() => written(before).map((e) => e.kind)).toEqual(['unit.photo', 'photo.keep']);
  expect(written(before)[0]!.data).toEqual({ uid: 'bess', photo: 'p-fun2', keepOld: true });
});

test('a picture arriving from another device redraws the page without undoing "Show 50 more"; another route and back shows fifty again', async () => {
  const line = lineMaker('pm', '2026-12-01T09:00:00Z');
  const many = Array.from({ length: 120 }, (_, i) =>
    line('pic.add', { id: `pm${i}`, photo: 'p-fun1', date: '2026-12-01', by: 'ann', uids: ['bess'], pids: ['ann'], tags: ['herd'], note: `Picture ${i}` }, 'kidphone'));
  const page = await open('#/pictures', { ...PARENT, extra: many });
  await page.waitForSelector('.picgrid');
  const cards = page.locator('.picgrid .farmpic');
  await page.click('button[data-more="pictures"]');
  await expect.poll(() => cards.count()).toBe(100);
  // The grid on screen is marked: the redraw the arriving picture brings replaces it.
  await page.evaluate(() => document.querySelector('.picgrid')!.setAttribute('data-before', ''));
  const arriving = { id: 'pm-new', at: `${TODAY}T11:00:00.000Z`, dev: 'kidphone', kind: 'pic.add',
    data: { id: 'pmNew', photo: 'p-fun2', date: TODAY, by: 'ann', uids: ['nan'], pids: ['ann'], tags: ['herd'], note: 'Just arrived' } };
  expect(await inPageOf(page, 'return await pages.mergeEvents(arg);', [arriving])).toBe(1);
  await page.waitForSelector('.picgrid:not([data-before])');
  expect(await cards.first().textContent()).toContain('Just arrived');
  expect(await cards.count()).toBe(100);
  expect(await page.textContent('button[data-more="pictures"]')).toBe('Show the last 21');
  // The press after the redraw goes on from there.
  await page.click('button[data-more="pictures"]');
  await expect.poll(() => cards.count()).toBe(121);

  // Away to Today and back: the list opens at its first page again.
  await page.click('nav.wide a[href="#/today"]');
  await page.waitForSelector('.picgrid', { state: 'detached' });
  await page.goBack();
  await page.waitForSelector('.picgrid');
  expect(await cards.count()).toBe(50);
  expect(await page.textContent('button[data-more="pictures"]')).toBe('Show 50 more (71 left)');
});

test("the Farm pictures page on a child's phone in kids mode: drawn with its filters, no parent buttons", async () => {
  const page = await open('#/pictures', { ...CHILD, width: 390, extra: waitingAndFarmPictures() });
  await page.waitForSelector('.picgrid');
  expect(await page.textContent('main p a')).toBe('‹ Back');
  expect(await page.textContent('.picgrid')).toContain(HOSTILE_NOTE);
  expect(await page.locator('[data-head], [data-off]').count()).toBe(0);
  await page.locator('.picfilter [data-pf]', { hasText: 'Bess' }).click();
  await expect.poll(() => page.locator('.farmpic').allTextContents()).toEqual([expect.stringContaining('🧒 Ann · 🐾 Bess · #show')]);
  await expect.poll(() => page.locator('.farmpic img[src]').count()).toBe(1);
  // The page is no wider than the phone.
  expect(await page.evaluate(() => document.documentElement.scrollWidth)).toBeLessThanOrEqual(390);
  await page.click('.picfilter [data-pf=""]');
  await expect.poll(() => page.locator('.farmpic img[src]').count()).toBe(2);
  await page.screenshot({ path: join(shots, 'pictures-390.png'), fullPage: true });
});

test('the "📷 Photos" Settings card saves its limits as one batch (unreadable numbers as the card reads them); a failed write is shown, nothing written', async () => {
  const page = await open('#/settings/alerts', PARENT);
  await page.waitForSelector('#photosCard');
  expect(await page.textContent('#photosCard h3')).toBe('📷 Photos');
  expect(await page.inputValue('#phFun')).toBe('10');
  await page.locator('#photosCard').screenshot({ path: join(shots, 'photos-card-1100.png') });
  const set = async (id: string, text: string) => {
    await page.click(`#${id}`);
    await page.keyboard.press('Control+A');
    await page.keyboard.type(text);
  };
  await set('phFun', '4');
  await set('phChore', '30.6');
  await set('phOtherDays', '-5');
  await page.fill('#phOtherCount', '');
  let before = farm.onDisk().length;
  await page.click('#phSave');
  await expect.poll(() => written(before).map((e) => e.kind)).toEqual(['farm.set']);
  expect(written(before)[0]!.data).toEqual({ photoKeep: { fun: 4, choreDays: 31, otherDays: 0, otherCount: 0 } });
  await expect.poll(() => toasts(page)).toContain('Photo limits saved');
  await expect.poll(() => page.inputValue('#phChore')).toBe('31');

  // The record file cannot be written: the failure is shown and nothing is added.
  before = farm.onDisk().length;
  await page.evaluate(() => { (window as unknown as { __refuse: boolean }).__refuse = true; });
  await set('phFun', '7');
  await page.click('#phSave');
  await expect.poll(() => page.textContent('.toast').catch(() => null)).toBe("Couldn't save: disk full");
  expect(farm.onDisk().length).toBe(before);
});

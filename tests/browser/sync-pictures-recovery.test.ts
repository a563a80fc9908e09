// A child's phone on a farm synced through the real relay on loopback keeps in full only what is its
// own (its person's animal, the farm map) and previews of the rest; a picture it lost comes back by a
// tap, as a preview only; the PC's recovery key prints on a page of its own, read back from a PDF; and
// a picture a parent turned down is gone from every store once the clean-up runs 30 days later.
import { afterAll, beforeAll, expect, test } from 'vitest';
import { execFileSync } from 'node:child_process';
import { existsSync, readdirSync, rmSync, writeFileSync } from 'node:fs';
import { tmpdir } from 'node:os';
import { join } from 'node:path';
import { lineMaker, recordsIn } from './support/record-file';
import { inCopy, settledSyncState, startSyncCopies, type SyncCopies, type SyncCopy } from '../support/sync-copies';

const FARM_NAME = 'Willowbrook <Hollow>';
const ANDROID = 'Mozilla/5.0 (Linux; Android 14; Pixel 8) AppleWebKit/537.36 (KHTML, like Gecko) Chrome/130.0 Mobile Safari/537.36';

const line = lineMaker('sp', '2026-06-01T08:00:00.000Z');
const PC_LINES = [
  line('terms.ok', { v: 1, by: 'Mom' }, 'pc'),
  line('farm.set', { name: FARM_NAME, units: 'imperial' }, 'pc'),
  line('device.set', { dev: 'pc', kind: 'pc', name: 'Office PC', pid: null }, 'pc'),
  line('device.set', { dev: 'kidph', kind: 'phone', name: "Ann's phone", pid: 'ann' }, 'pc'),
  line('person.set', { pid: 'mom', name: 'Mom', role: 'parent', active: true }, 'pc'),
  line('person.set', { pid: 'ann', name: 'Ann', role: 'youth', active: true }, 'pc'),
  line('person.set', { pid: 'ben', name: 'Ben', role: 'youth', active: true }, 'pc'),
];

let sync: SyncCopies;
let pc: SyncCopy;
let phone: SyncCopy;
let pictures: { mine: string; theirs: string; map: string };

const photosOf = (copy: SyncCopy): string[] => {
  const folder = join(copy.host.dataFolder, 'photos');
  return existsSync(folder) ? readdirSync(folder).sort() : [];
};

/** Follows a route of the copy's pages. */
async function goTo(copy: SyncCopy, route: string): Promise<void> {
  await copy.page.goto(copy.page.url().split('#')[0] + route);
}

/** Stores a drawn picture of this colour on the copy; answers its id. */
function picture(copy: SyncCopy, colour: string): Promise<string> {
  return inCopy<string>(copy, `
    const canvas = document.createElement('canvas'); canvas.width = 800; canvas.height = 600;
    const g = canvas.getContext('2d'); g.fillStyle = arg; g.fillRect(0, 0, 800, 600); g.fillStyle = '#fff'; g.fillRect(50, 50, 200, 100);
    return pages.savePicture(canvas.toDataURL('image/jpeg', 0.9));`, colour);
}

beforeAll(async () => {
  sync = await startSyncCopies({ styles: true });
  pc = await sync.open(PC_LINES, { dev: 'pc' });
  pictures = { mine: await picture(pc, '#3a7'), theirs: await picture(pc, '#a37'), map: await picture(pc, '#37a') };
  await inCopy(pc, `
    await pages.appendEvents(
      { kind: 'unit.add', data: { uid: 'g-mine', species: 'goat', sex: 'F', name: 'Clover', owner: 'ann', photo: arg.mine } },
      { kind: 'unit.add', data: { uid: 'g-theirs', species: 'goat', sex: 'F', name: 'Thistle', owner: 'ben', photo: arg.theirs } },
      { kind: 'farm.set', data: { mapPhoto: arg.map } });
    return 1;`, pictures);
  expect(await inCopy(pc, 'await pages.startFarm(); return pages.syncStatus().state;')).toBe('ok');
  const code = await inCopy<string>(pc, 'return pages.makeInvite();');
  phone = await sync.open([line('terms.ok', { v: 1, by: 'Ann' }, 'kidph')], { dev: 'kidph', userAgent: ANDROID, viewport: { width: 390, height: 844 } });
  expect(await inCopy(phone, 'return pages.joinFarm(arg, true);', code)).toBe(FARM_NAME);
}, 120_000);

afterAll(async () => {
  await sync?.close();
});

test("a child's phone keeps in full its person's animal and the farm map, and previews of the rest", async () => {
  const wanted = [`${pictures.mine}.jpg`, `${pictures.mine}-t.jpg`, `${pictures.map}.jpg`, `${pictures.theirs}-t.jpg`];
  await expect
    .poll(async () => {
      await inCopy(phone, 'await pages.syncNow(); return 1;');
      return wanted.every((f) => photosOf(phone).includes(f));
    }, { timeout: 60_000, interval: 500 })
    .toBe(true);
  expect(await settledSyncState(phone)).toBe('ok');
  // Another child's animal: its preview only, run after run.
  await inCopy(phone, 'await pages.syncNow(); return 1;');
  expect(photosOf(phone)).not.toContain(`${pictures.theirs}.jpg`);
  // The PC, a keeper, holds all three in full.
  for (const id of Object.values(pictures)) expect(photosOf(pc)).toContain(`${id}.jpg`);
  // The storage card says what this phone keeps, with the counts of the run.
  await goTo(phone, '#/settings');
  await expect
    .poll(() => phone.page.locator('#storageCard').textContent())
    .toContain('This phone keeps every record, plus full-size pictures of its own project and small previews of the rest.');
  expect(await phone.page.locator('#storageCard').textContent()).toContain('2 full-size pictures and 3 previews here, of 3.');
});

test('a picture missing on the phone comes back by a tap, as its preview only', async () => {
  for (const f of [`${pictures.theirs}.jpg`, `${pictures.theirs}-t.jpg`]) rmSync(join(phone.host.dataFolder, 'photos', f), { force: true });
  await goTo(phone, '#/animal/g-theirs');
  await phone.page.reload();
  const head = phone.page.locator(`img[data-photo="${pictures.theirs}"]`).first();
  await expect.poll(() => head.getAttribute('class'), { timeout: 15_000 }).toContain('missing');
  await head.click();
  await expect.poll(() => head.getAttribute('class'), { timeout: 15_000 }).not.toContain('missing');
  await expect.poll(() => phone.page.evaluate((id) => [...document.querySelectorAll(`img[data-photo="${id}"]`)].map((img) => (img as HTMLImageElement).src.slice(0, 23)), pictures.theirs))
    .toContain('data:image/jpeg;base64,');
  expect(photosOf(phone)).toContain(`${pictures.theirs}-t.jpg`);
  expect(photosOf(phone)).not.toContain(`${pictures.theirs}.jpg`);
});

test("the recovery key's Print puts the key on a page of its own, and nothing else of the page", async () => {
  await goTo(pc, '#/settings/people');
  await pc.page.evaluate('window.print = () => { window.__printed = (window.__printed || 0) + 1; };');
  await pc.page.getByRole('button', { name: '🔑 Recovery key' }).click();
  const key = (await pc.page.locator('#kitText').innerText()).trim();
  expect(key).toBe(await inCopy<string>(pc, 'return pages.recoveryKit();'));
  await pc.page.locator('#kitPrint').click();
  expect(await pc.page.evaluate('window.__printed')).toBe(1);
  expect(await pc.page.evaluate('document.body.classList.contains("printkit")')).toBe(true);

  // What the printer gets, read back from the PDF the page prints to.
  const pdf = join(tmpdir(), `barnlow-kit-${process.pid}.pdf`);
  writeFileSync(pdf, await pc.page.pdf({ format: 'Letter' }));
  const text = execFileSync('pdftotext', ['-layout', pdf, '-'], { encoding: 'utf8' });
  rmSync(pdf, { force: true });
  const flat = text.replace(/\s+/g, ' ');
  expect(flat).toContain('Barnlow Farm Manager - recovery key');
  expect(flat).toMatch(new RegExp(`Farm: Willowbrook <Hollow> · printed \\d{4}-\\d{2}-\\d{2}`));
  expect(text.replace(/\s+/g, '')).toContain(key);
  expect(flat).toContain('Keep it private - anyone with it can read the records.');
  expect(flat).toContain('O and 0, I and 1 are read the same.');
  // Only the key's block prints: not the dialog, not the Settings page behind it.
  for (const other of ['Stop syncing on this device', 'Keep it somewhere safe and private', 'Show a code']) expect(flat).not.toContain(other);

  // After printing the block goes, and the page prints as itself again.
  await pc.page.evaluate('window.dispatchEvent(new Event("afterprint"))');
  expect(await pc.page.locator('#printKit').count()).toBe(0);
  expect(await pc.page.evaluate('document.body.classList.contains("printkit")')).toBe(false);
});

/** The PC's pages again on a machine whose clock runs this many days ahead. */
function daysAhead(days: number): string {
  return `(() => {
    const Real = Date;
    const ahead = ${days} * 86400000;
    class Later extends Real {
      constructor(...args) { if (args.length === 0) super(Real.now() + ahead); else super(...args); }
      static now() { return Real.now() + ahead; }
    }
    globalThis.Date = Later;
  })();`;
}

const relayPictures = async (copy: SyncCopy): Promise<string[]> =>
  inCopy<string[]>(copy, "const r = await pages.syncRequest(pages.syncConfig(), 'photos'); return r.ids;");

test('a picture turned down is deleted for good 30 days later, from the PC, the phone and the relay', async () => {
  const sent = await picture(phone, '#777');
  await inCopy(phone, `await pages.appendEvents({ kind: 'photo.submit', data: { id: 's-no', kind: 'official', uid: 'g-mine', photo: arg, by: 'ann', tag: '', note: 'Her best side' } }); await pages.syncNow(); return 1;`, sent);
  await expect.poll(async () => {
    await inCopy(pc, 'await pages.syncNow(); return 1;');
    return photosOf(pc).includes(`${sent}.jpg`);
  }, { timeout: 60_000, interval: 500 }).toBe(true);
  await inCopy(pc, `await pages.appendEvents({ kind: 'photo.review', data: { id: 's-no', ok: false, as: '', uid: 'g-mine', by: 'mom', to: 'ann', reason: 'Blurry' } }); await pages.syncNow(); return 1;`);
  await inCopy(phone, 'await pages.syncNow(); return 1;');
  // The phone keeps at least the preview of what it sent; the relay holds the picture.
  expect(photosOf(phone).filter((f) => f.startsWith(sent)).length).toBeGreaterThan(0);
  expect(await relayPictures(pc)).toContain(sent);

  // 31 days on, with no relay to set the clock back: the PC's daily clean-up deletes it for good.
  await sync.relay.stop();
  await pc.page.addInitScript(daysAhead(31));
  await pc.page.reload();
  await pc.page.waitForSelector('html[data-ready="1"]', { state: 'attached' });
  const handled = await inCopy<unknown>(pc, `const n = await pages.service('dailyPhotoCleanup')();
    return { n, now: new Date().toISOString(), sub: pages.appState.photoSubs.get('s-no') ?? null, key: localStorage.getItem('wbq-photo-cleanup') };`);
  expect(handled, JSON.stringify(handled)).toMatchObject({ n: 1 });
  await expect
    .poll(() => recordsIn(pc.host.dataFolder).filter((e) => e.kind === 'photo.delete').map((e) => e.data))
    .toEqual([{ photo: sent, by: null, why: 'turned down 30+ days ago' }]);
  await sync.relayBack();
  for (let round = 0; round < 2; round++) for (const c of [pc, phone]) await inCopy(c, 'await pages.syncNow(); return 1;');
  for (const c of [pc, phone]) {
    expect(photosOf(c).filter((f) => f.startsWith(sent))).toEqual([]);
    expect(recordsIn(c.host.dataFolder).some((e) => e.kind === 'photo.delete' && e.data.photo === sent)).toBe(true);
  }
  expect((await relayPictures(pc)).filter((id) => id.startsWith(sent))).toEqual([]);
  // The other pictures stay where they were.
  expect(photosOf(pc)).toContain(`${pictures.theirs}.jpg`);
});

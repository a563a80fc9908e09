import { beforeEach, expect, test } from 'vitest';
import { readFileSync } from 'node:fs';
import { join } from 'node:path';
import type { Page } from 'playwright-core';
import { repoRoot } from '../../scripts/version.mjs';
import { useHarness } from './support/harness';

// The picture loader in Chromium: pictures from the store, the fetch offer for a missing one with
// every answer of the fetch, the tap handler run after a fetch, and the picture view.
interface PicturesApi {
  loadPhotos: (root: ParentNode) => void;
  registerService: (name: string, impl: unknown) => void;
  writePictureData: (id: string, data: string) => Promise<void>;
  deletePictureForGood: (photo: string, after?: () => void, deps?: unknown) => Promise<boolean>;
}
declare const pictures: PicturesApi;

const run = useHarness('tests/browser/fixtures/pictures-harness.ts', { styles: true });
const JPEG = readFileSync(join(repoRoot, 'tests', 'fixtures', 'barn-48x32.jpg')).toString('base64');

let page: Page;

beforeEach(async () => {
  page = await run.browser.newPage();
  await page.goto(`${run.server.url}/index.html`);
  await page.waitForSelector('html[data-ready="1"]', { state: 'attached' });
});

/**
 * Draws the elements, with a fetch that answers `answer` (and stores the picture when "ok"), or none.
 * A `held` fetch answers only once the test calls `letTheFetchAnswer`, so what the page shows
 * meanwhile can be read however slowly the machine runs.
 */
async function draw(html: string, answer: string | null, { held = false } = {}): Promise<void> {
  await page.evaluate(async ([markup, reply, jpeg, hold]) => {
    const w = window as unknown as { asked?: string[]; answerNow?: () => void };
    const answerLetGo = hold ? new Promise<void>((r) => { w.answerNow = r; }) : null;
    if (reply !== null) {
      pictures.registerService('fetchPhotoNow', async (id: string) => {
        w.asked = [...(w.asked ?? []), id];
        await (answerLetGo ?? new Promise((r) => setTimeout(r, 150)));
        if (reply === 'ok') await pictures.writePictureData(id, jpeg);
        return reply;
      });
    }
    document.querySelector('#app')!.innerHTML = markup;
    pictures.loadPhotos(document.querySelector('#app')!);
  }, [html, answer, JPEG, held] as const);
}

const letTheFetchAnswer = () => page.evaluate(() => (window as unknown as { answerNow: () => void }).answerNow());

const toastText = () => page.waitForSelector('.toast span').then((t) => t.textContent());
const srcOf = (selector: string) => page.getAttribute(selector, 'src').then((s) => decodeURIComponent(s ?? ''));

test('a stored preview opens the picture view with the full picture and the delete button', async () => {
  await page.evaluate((jpeg) => Promise.all([pictures.writePictureData('pHere', jpeg), pictures.writePictureData('pHere-t', jpeg)]), JPEG);
  await draw('<img class="thumb" data-photo="pHere">', null);
  await page.waitForFunction(() => document.querySelector('img')!.src.startsWith('data:image/jpeg'));
  await page.click('img.thumb');
  await page.waitForSelector('.lightbox img');
  expect(await page.locator('.lightbox .lbnote').count()).toBe(0);
  expect(await page.textContent('#lbDelete')).toBe('🗑 Delete for good');
  await page.click('.lightbox');
  await page.waitForFunction(() => !document.querySelector('.lightbox'));
});

test('a device with only the preview says where the full picture is', async () => {
  await page.evaluate((jpeg) => pictures.writePictureData('pSmall-t', jpeg), JPEG);
  await draw('<img class="thumb" data-photo="pSmall">', null);
  await page.waitForFunction(() => document.querySelector('img')!.src.startsWith('data:image/jpeg'));
  await page.click('img.thumb');
  expect(await page.textContent('.lightbox .lbnote')).toBe('This phone keeps a small preview. The full-size picture is on the PC and parent phones.');
});

test('a missing preview: "Tap to load", "Loading…", then the picture and the view on the same tap', async () => {
  await draw('<div class="wrap"><img class="thumb" data-photo="pFar"></div>', 'ok', { held: true });
  await page.waitForSelector('img.missing');
  expect(await page.getAttribute('img', 'alt')).toBe('picture not here yet');
  expect(await srcOf('img')).toContain('Tap to load');
  // The tap reaches nothing around the picture.
  await page.evaluate(() => document.querySelector('.wrap')!.addEventListener('click', () => { (window as unknown as { outer: number }).outer = 1; }));
  await page.click('img');
  expect(await srcOf('img')).toContain('Loading…');
  await letTheFetchAnswer();
  await page.waitForSelector('.lightbox img');
  expect(await page.evaluate(() => document.querySelector('#app img')!.classList.contains('missing'))).toBe(false);
  expect(await srcOf('#app img')).toMatch(/^data:image\/jpeg/);
  expect(await page.evaluate(() => [(window as unknown as { asked: string[] }).asked, (window as unknown as { outer?: number }).outer])).toEqual([['pFar'], undefined]);
});

test('in the round head-shot slot "Tap to load" is drawn for a circle, so no corner cuts it off', async () => {
  await draw('<label class="avatar"><img class="avimg" data-photo="pHead"></label>', 'none');
  await page.waitForSelector('img.missing');
  expect(await srcOf('img')).toContain('Tap to load');
  await page.waitForFunction(() => document.querySelector<HTMLImageElement>('img')!.naturalWidth > 0);
  // Square, the words on one line well inside the circle (its chord at that height is 113 of 120).
  const [w, h] = await page.evaluate(() => [document.querySelector('img')!.naturalWidth, document.querySelector('img')!.naturalHeight]);
  expect(w).toBe(h);
  expect(await srcOf('img')).not.toContain('not on this phone yet');
  await page.screenshot({ path: '/tmp/load-photos-round.png', clip: { x: 0, y: 0, width: 120, height: 120 } });
  await page.click('img');
  expect(await toastText()).toBe("That picture hasn't reached the farm yet - it comes when the phone that took it syncs.");
  expect(await srcOf('img')).toContain('Tap to load');
});

test('a missing picture without a tap handler of its own says it has loaded', async () => {
  await draw('<img data-photo="pFar2">', 'ok');
  await page.waitForSelector('img.missing');
  await page.click('img');
  expect(await toastText()).toBe('Picture loaded');
  expect(await srcOf('img')).toMatch(/^data:image\/jpeg/);
});

test.each([
  ['none', "That picture hasn't reached the farm yet - it comes when the phone that took it syncs."],
  [null, "This phone isn't syncing with the farm, so it only has its own pictures."],
  ['error', "Couldn't load it right now - check the signal and tap again."],
])('a fetch answering %j leaves "Tap to load" and says why', async (answer, said) => {
  await draw('<img class="thumb" data-photo="pNowhere">', answer);
  await page.waitForSelector('img.missing');
  await page.click('img');
  expect(await toastText()).toBe(said);
  expect(await srcOf('img')).toContain('Tap to load');
  expect(await page.locator('.lightbox').count()).toBe(0);
});

test('delete for good: parents only, asked first, then one photo.delete and a sync run', async () => {
  const start = (parent: boolean) => page.evaluate((p) => {
    const w = window as unknown as Record<string, unknown>;
    w.written = [];
    w.synced = 0;
    w.after = 0;
    pictures.registerService('syncNow', async () => { w.synced = (w.synced as number) + 1; });
    w.result = pictures.deletePictureForGood('pX', () => { w.after = (w.after as number) + 1; }, {
      parentMode: () => p,
      append: async (...records: unknown[]) => { (w.written as unknown[]).push(...records); },
      person: () => 'ann',
    });
  }, parent);
  const outcome = () => page.evaluate(async () => {
    const w = window as unknown as Record<string, unknown>;
    return { result: await w.result, written: w.written, synced: w.synced, after: w.after };
  });

  await start(false);
  expect(await page.textContent('.modal h2')).toBe('Parents only');
  expect(await page.textContent('.modal p')).toBe('Pictures can be deleted on the PC and parent phones.');
  await page.click('#mSave');
  expect(await outcome()).toEqual({ result: false, written: [], synced: 0, after: 0 });

  await start(true);
  expect(await page.textContent('.modal h2')).toBe('🗑 Delete this picture for good?');
  expect(await page.textContent('.modal .mbody b')).toBe("This can't be undone.");
  expect(await page.textContent('#mSave')).toBe('Delete for good');
  await page.click('#mCancel');
  expect(await outcome()).toEqual({ result: false, written: [], synced: 0, after: 0 });

  await start(true);
  await page.click('#mSave');
  expect(await outcome()).toEqual({ result: true, written: [{ kind: 'photo.delete', data: { photo: 'pX', by: 'ann' } }], synced: 1, after: 1 });
  expect(await toastText()).toBe('Picture deleted for good');
});

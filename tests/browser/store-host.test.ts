import { beforeEach, expect, test } from 'vitest';
import type { Page } from 'playwright-core';
import { mkdirSync, readFileSync, writeFileSync } from 'node:fs';
import { join } from 'node:path';
import { recordDialogs, shownRefusal } from './support/dialogs';
import { useHarness } from './support/harness';
import { HOST_BRIDGE_SHIM } from './support/host-adapter';

// The store in host mode: every call goes to the real C++ commands on a temporary data folder.
declare const store: typeof import('../../web/core/store/records') &
  typeof import('../../web/core/store/pictures') &
  typeof import('../../web/core/store/picture-images') & {
    state: () => import('../../web/core/state/app-state').AppState;
    skipped: () => number;
  };
declare const kit: typeof import('../../web/core/kit');

const run = useHarness('tests/browser/fixtures/store-harness.ts', { host: true });

let page: Page;

const recordFile = () => join(run.host!.dataFolder, 'barnlow-log.jsonl');
const fileLines = () => readFileSync(recordFile(), 'utf8').split('\n').filter((l) => l.trim() !== '');

beforeEach(async () => {
  run.host!.emptyDataFolder();
  page = await run.browser.newPage();
  await page.addInitScript(HOST_BRIDGE_SHIM);
});

async function open(): Promise<void> {
  await page.goto(`${run.server.url}/index.html`);
  await page.waitForSelector('html[data-ready="1"]');
  await page.evaluate(() => store.loadRecords());
}

test('appended events reach the record file and come back after a reload', async () => {
  await open();
  await page.evaluate(() => store.appendEvents({ kind: 'farm.set', data: { name: 'Hill Farm' } }));
  const lines = fileLines();
  expect(lines).toHaveLength(1);
  const ev = JSON.parse(lines[0]!) as { dev: string; kind: string };
  expect(ev.kind).toBe('farm.set');
  expect(ev.dev).toBe(await page.evaluate(() => store.deviceId()));
  await open();
  expect(await page.evaluate(() => store.state().farm.name)).toBe('Hill Farm');
});

test('a batch the host refuses changes nothing and the dialog says why', async () => {
  await open();
  await page.evaluate(() => store.appendEvents({ kind: 'farm.set', data: { name: 'Kept' } }));
  const dialogs = recordDialogs(page);
  await page.evaluate(() => {
    let calls = 0;
    store.onChange(() => calls++);
    store.onAppended(() => calls++);
    (window as unknown as { calls: () => number }).calls = () => calls;
    // A serializer fault in record lines makes a line the host's validator refuses.
    const stringify = JSON.stringify;
    kit.modal('Farm', '', async () => {
      JSON.stringify = ((v: { id?: unknown; kind?: unknown }) =>
        stringify(v) + (v && v.id && v.kind ? ' trailing' : '')) as typeof JSON.stringify;
      try {
        await store.appendEvents({ kind: 'farm.set', data: { name: 'Lost' } });
      } finally {
        JSON.stringify = stringify;
      }
    });
  });
  await page.click('#mSave');
  // The refusal shows inside the dialog, which stays open; the browser's own dialogs stay unused.
  await expect.poll(async () => (await shownRefusal(page)).text).toBe("Couldn't save: bad record");
  expect(await page.locator('.modal h2').textContent()).toBe('Farm');
  expect(dialogs).toEqual([]);
  expect(await page.evaluate(() => (window as unknown as { calls: () => number }).calls())).toBe(0);
  expect(await page.evaluate(() => store.state().farm.name)).toBe('Kept');
  expect(await page.evaluate(() => store.state().log.length)).toBe(1);
  expect(fileLines()).toHaveLength(1);
});

test('a stray line in the record file is skipped and counted once', async () => {
  mkdirSync(run.host!.dataFolder, { recursive: true });
  const ev = (id: string) => JSON.stringify({ id, at: '2026-01-0' + id.slice(1) + 'T00:00:00.000Z', dev: 'd1', kind: 'farm.set', data: { name: id } });
  writeFileSync(recordFile(), [ev('e1'), ev('e2'), 'stray text {', ev('e3'), '', '   ', ''].join('\n'));
  const warnings: string[] = [];
  page.on('console', (m) => {
    if (m.type() === 'warning') warnings.push(m.text());
  });
  await open();
  expect(await page.evaluate(() => store.skipped())).toBe(1);
  expect(await page.evaluate(() => store.state().log.length)).toBe(3);
  expect(warnings).toEqual(['Barnlow: 1 unreadable line(s) in the log were skipped (The file itself is untouched)']);
});

test('two overlapping merges store every event once', async () => {
  await open();
  const counts = await page.evaluate(async () => {
    const ev = (id: string) => ({ id, at: '2026-02-01T00:00:00.000Z', dev: 'dX', kind: 'farm.set', data: { name: id } });
    return Promise.all([store.mergeEvents([ev('m1'), ev('m2')]), store.mergeEvents([ev('m2'), ev('m1'), ev('m3')])]);
  });
  expect(counts).toEqual([2, 1]);
  const ids = fileLines().map((l) => (JSON.parse(l) as { id: string }).id);
  expect(ids.sort()).toEqual(['m1', 'm2', 'm3']);
});

test('a transparent PNG is shrunk, flattened, stored as JPEG with its preview', async () => {
  await open();
  const out = await page.evaluate(async () => {
    const canvas = document.createElement('canvas');
    canvas.width = 1000;
    canvas.height = 500;
    const ctx = canvas.getContext('2d')!;
    ctx.fillStyle = 'rgba(200, 0, 0, 1)';
    ctx.fillRect(400, 200, 200, 100); // the rest stays transparent
    const png = await new Promise<Blob>((resolve) => canvas.toBlob((b) => resolve(b!), 'image/png'));
    const size = (url: string) =>
      new Promise<{ w: number; h: number; corner: number[] }>((resolve) => {
        const img = new Image();
        img.onload = () => {
          const c = document.createElement('canvas');
          c.width = img.naturalWidth;
          c.height = img.naturalHeight;
          const x = c.getContext('2d')!;
          x.drawImage(img, 0, 0);
          resolve({ w: img.naturalWidth, h: img.naturalHeight, corner: Array.from(x.getImageData(1, 1, 1, 1).data) });
        };
        img.src = url;
      });
    const shrunk = await store.shrinkPicture(png, 400);
    const id = await store.savePicture(shrunk);
    const stored = await store.readPictureData(id);
    const preview = await store.readPictureData(id + '-t');
    const flat = await store.flattenPicture(png);
    const listed = await store.listPictureIds();
    return {
      id,
      jpeg: shrunk.startsWith('data:image/jpeg;base64,'),
      stored: await size('data:image/jpeg;base64,' + stored),
      preview: await size('data:image/jpeg;base64,' + preview),
      flat: await size(flat),
      full: [...listed.full],
      thumb: [...listed.thumb],
    };
  });
  expect(out.id).toMatch(/^p[A-Za-z0-9-]+$/);
  expect(out.jpeg).toBe(true);
  expect(out.stored).toMatchObject({ w: 400, h: 200 });
  expect(out.preview).toMatchObject({ w: 320, h: 160 });
  expect(out.flat.w).toBe(600);
  expect(out.flat.h).toBe(300);
  // Transparent parts become white, not black.
  for (const channel of out.flat.corner.slice(0, 3)) expect(channel).toBeGreaterThan(245);
  expect(out.full).toEqual([out.id]);
  expect(out.thumb).toEqual([out.id]);
  const files = readFileSync(join(run.host!.dataFolder, 'photos', `${out.id}-t.jpg`));
  expect(files.subarray(0, 3)).toEqual(Buffer.from([0xff, 0xd8, 0xff]));
});

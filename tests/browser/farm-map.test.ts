import { afterEach, beforeEach, expect, test } from 'vitest';
import type { Page } from 'playwright-core';
import { mkdirSync, readFileSync, writeFileSync } from 'node:fs';
import { join } from 'node:path';
import { deflateSync, inflateSync } from 'node:zlib';
import { useDist } from './support/dist';
import { REFUSABLE_WRITES, refuseWrites, shownRefusal } from './support/dialogs';
import { HOST_BRIDGE_SHIM, type HostAdapter } from './support/host-adapter';
import { PLACES_FARM, PLACES_TODAY } from './fixtures/places-farm';
import { lastMonthSnapshotLine } from './support/record-file';

// The farm map on the Locations page's map tab, in Chromium around the real host: the picture
// upload, outlining, label placement and dragging, zoom by buttons, wheel and two-finger touch.
const dist = useDist({ host: true });
const host = (): HostAdapter => dist.host!;
const SHOTS = process.env.MAP_SHOTS === '1';

let pageErrors: string[] = [];
beforeEach(() => {
  host().emptyDataFolder();
  mkdirSync(host().dataFolder, { recursive: true });
  writeFileSync(join(host().dataFolder, 'barnlow-log.jsonl'), [...PLACES_FARM, lastMonthSnapshotLine(PLACES_TODAY)].join('\n') + '\n');
  pageErrors = [];
});
afterEach(() => {
  expect(pageErrors).toEqual([]);
});

const logLines = (): Array<{ kind: string; data: Record<string, unknown> }> =>
  readFileSync(join(host().dataFolder, 'barnlow-log.jsonl'), 'utf8').trim().split('\n').map((l) => JSON.parse(l));

function crc32(bytes: Buffer): number {
  let c = ~0;
  for (const b of bytes) {
    c ^= b;
    for (let k = 0; k < 8; k++) c = (c >>> 1) ^ (0xedb88320 & -(c & 1));
  }
  return ~c >>> 0;
}

/** A plain white PNG of the size. */
function whitePng(width: number, height: number): Buffer {
  const chunk = (type: string, data: Buffer): Buffer => {
    const len = Buffer.alloc(4);
    len.writeUInt32BE(data.length);
    const body = Buffer.concat([Buffer.from(type, 'ascii'), data]);
    const crc = Buffer.alloc(4);
    crc.writeUInt32BE(crc32(body));
    return Buffer.concat([len, body, crc]);
  };
  const head = Buffer.alloc(13);
  head.writeUInt32BE(width, 0);
  head.writeUInt32BE(height, 4);
  head.set([8, 2, 0, 0, 0], 8);
  const row = Buffer.alloc(1 + width * 3, 255);
  row[0] = 0;
  const raw = Buffer.concat(Array.from({ length: height }, () => row));
  return Buffer.concat([Buffer.from([137, 80, 78, 71, 13, 10, 26, 10]), chunk('IHDR', head), chunk('IDAT', deflateSync(raw)), chunk('IEND', Buffer.alloc(0))]);
}

/** The pixels [r, g, b] of a screenshot one pixel high. */
function unpackRow(png: Buffer): [number, number, number][] {
  let at = 8;
  let width = 0;
  let channels = 4;
  const data: Buffer[] = [];
  while (at < png.length) {
    const len = png.readUInt32BE(at);
    const type = png.toString('ascii', at + 4, at + 8);
    const body = png.subarray(at + 8, at + 8 + len);
    if (type === 'IHDR') {
      width = body.readUInt32BE(0);
      channels = body[9] === 6 ? 4 : 3;
    }
    if (type === 'IDAT') data.push(body);
    at += 12 + len;
  }
  const raw = inflateSync(Buffer.concat(data));
  const filter = raw[0];
  const line = raw.subarray(1, 1 + width * channels);
  const out = Buffer.alloc(line.length);
  for (let i = 0; i < line.length; i++) {
    const left = i >= channels ? out[i - channels]! : 0;
    // One row: "up" reads zeros, so average and Paeth fall back to the left byte.
    const add = filter === 1 ? left : filter === 3 ? left >> 1 : filter === 4 ? left : 0;
    out[i] = (line[i]! + add) & 255;
  }
  return Array.from({ length: width }, (_, x) => [out[x * channels]!, out[x * channels + 1]!, out[x * channels + 2]!]);
}

async function open(route: string): Promise<Page> {
  const context = await dist.browser.newContext({ viewport: { width: 1100, height: 900 }, timezoneId: 'UTC', hasTouch: true });
  const page = await context.newPage();
  page.on('pageerror', (e) => pageErrors.push(String(e)));
  await page.clock.install({ time: new Date(`${PLACES_TODAY}T12:00:00Z`) });
  await page.addInitScript(HOST_BRIDGE_SHIM);
  await page.addInitScript(() => localStorage.setItem('wbq-prob-seen', JSON.stringify(['pr-1'])));
  await page.goto(`${dist.server.url}/index.html${route}`);
  await page.waitForSelector('html[data-ready="1"]', { state: 'attached' });
  return page;
}

function toastShown(page: Page, text: string): Promise<unknown> {
  return page.waitForFunction((t) => document.querySelector('.toast')?.textContent === t, text);
}

async function shot(page: Page, name: string): Promise<void> {
  if (SHOTS) await page.screenshot({ path: `/tmp/map-${name}.png`, fullPage: true });
}

const picture = { name: 'farm.png', mimeType: 'image/png', buffer: whitePng(3000, 1500) };

async function viewBox(page: Page): Promise<{ x: number; y: number; width: number; height: number }> {
  return (await page.locator('#farmMap .mapView').boundingBox())!;
}

async function tapAt(page: Page, fx: number, fy: number): Promise<void> {
  const b = await viewBox(page);
  await page.mouse.click(b.x + fx * b.width, b.y + fy * b.height);
}

async function zoomState(page: Page): Promise<{ z: number; tx: number; ty: number; W: number; H: number }> {
  return page.evaluate(() => {
    const view = document.querySelector<HTMLElement>('#farmMap .mapView')!;
    const m = new DOMMatrix(getComputedStyle(document.querySelector('#farmMap .mapZoom')!).transform);
    return { z: m.a, tx: m.e, ty: m.f, W: view.offsetWidth, H: view.offsetHeight };
  });
}

function withinLimits(s: { z: number; tx: number; ty: number; W: number; H: number }): boolean {
  return s.z >= 1 - 1e-9 && s.z <= 8 + 1e-9 && s.tx <= 1e-6 && s.tx >= s.W - s.W * s.z - 1e-6 && s.ty <= 1e-6 && s.ty >= s.H - s.H * s.z - 1e-6;
}

async function labelsPlaced(page: Page): Promise<void> {
  await page.waitForFunction(() => {
    const labels = [...document.querySelectorAll('#farmMap .mapLabel')];
    return labels.length > 0 && labels.every((l) => l.classList.contains('placed'));
  });
}

async function outline(page: Page, place: string, corners: [number, number][]): Promise<void> {
  await page.selectOption('#mapPlace', place);
  await page.click('#mapOutline');
  for (const [x, y] of corners) await tapAt(page, x, y);
  await page.click('#mapDone');
  await toastShown(page, `${place} is on the map`);
  await labelsPlaced(page);
}

test('the farm map: upload, outline, labels, zoom, drag, change the picture and open a place', async () => {
  const page = await open('#/map');
  await page.waitForSelector('#farmMap');
  expect(await page.textContent('#farmMap')).toContain('📤 Upload a map picture');
  await page.setInputFiles('#mapFile', picture);
  await toastShown(page, 'Map saved - now outline your places');
  const saved = logLines().at(-1)!;
  expect(saved.kind).toBe('farm.set');
  expect(saved.data.mapAreas).toEqual([]);
  await page.waitForFunction(() => (document.querySelector<HTMLImageElement>('#farmMap .mapPic')?.naturalWidth ?? 0) > 0);
  expect(await page.evaluate(() => {
    const img = document.querySelector<HTMLImageElement>('#farmMap .mapPic')!;
    return [img.naturalWidth, img.naturalHeight];
  })).toEqual([2000, 1000]);
  expect(await page.textContent('#farmMap .mapHint')).toBe('Outline each place: pick it below, then tap its corners on the map.');

  // Too few corners first.
  await page.selectOption('#mapPlace', 'Barn');
  await page.click('#mapOutline');
  expect(await page.textContent('#farmMap .mapHint')).toBe('Tap the corners of the area, then ✓ Done.');
  await tapAt(page, 0.1, 0.1);
  await tapAt(page, 0.4, 0.1);
  await page.click('#mapDone');
  const linesBefore = logLines().length;
  await expect.poll(() => shownRefusal(page, '#farmMap')).toEqual({ text: 'A few more corners - tap at least 3 corners around the area.', focus: 'mapDone' });
  expect(logLines()).toHaveLength(linesBefore);
  // The outline stays open: one more corner and it could be done; Cancel drops it.
  expect(await page.getAttribute('#farmMap .mapDraft', 'points')).toMatch(/^\S+ \S+$/);
  await page.click('#mapCancel');
  expect(await page.textContent('#farmMap .mapHint')).toBe('Tap an area to open it. ⚠ = an open problem or a late chore there.');

  await outline(page, 'Barn', [[0.05, 0.05], [0.45, 0.05], [0.45, 0.45], [0.05, 0.45]]);
  await outline(page, 'Coop', [[0.5, 0.1], [0.53, 0.1], [0.53, 0.14]]);
  await outline(page, 'Farm', [[0.1, 0.55], [0.9, 0.55], [0.9, 0.95], [0.1, 0.95]]);
  const areas = logLines().at(-1)!.data.mapAreas as Array<{ loc: string; pts: number[][] }>;
  expect(areas.map((a) => a.loc)).toEqual(['Barn', 'Coop', 'Farm']);
  expect(areas[0]!.pts[0]!.map((v) => Math.abs(v - 0.05) < 0.01)).toEqual([true, true]);
  expect(await page.locator('#farmMap .mapMissing').count()).toBe(0);
  await shot(page, 'outlined');

  // Every label shows, inside its area or with a leader, and none overlap.
  const labels = await page.evaluate(() =>
    [...document.querySelectorAll<HTMLElement>('#farmMap .mapLabel')].map((l) => ({
      loc: l.dataset.loc,
      inside: l.classList.contains('inside'),
      visible: getComputedStyle(l).visibility === 'visible',
      r: { x: l.offsetLeft, y: l.offsetTop, w: l.offsetWidth, h: l.offsetHeight },
    })),
  );
  expect(labels.map((l) => [l.loc, l.inside, l.visible])).toEqual([['Barn', true, true], ['Coop', false, true], ['Farm', true, true]]);
  expect(await page.locator('#farmMap .mapLeaders line').count()).toBe(1);
  expect(await page.locator('#farmMap .mapLeaders ellipse').count()).toBe(1);
  for (let i = 0; i < labels.length; i++) {
    for (let j = i + 1; j < labels.length; j++) {
      const a = labels[i]!.r;
      const b = labels[j]!.r;
      expect(a.x + a.w <= b.x || b.x + b.w <= a.x || a.y + a.h <= b.y || b.y + b.h <= a.y).toBe(true);
    }
  }
  expect(await page.textContent('#farmMap .mapLabel[data-loc="Barn"]')).toContain('🐐');

  // Zoom: buttons, wheel, two-finger touch; always within 1 … 8 and the pan limits.
  await page.click('#farmMap [data-zoom="in"]');
  expect((await zoomState(page)).z).toBeCloseTo(1.5);
  await page.click('#farmMap [data-zoom="out"]');
  expect((await zoomState(page)).z).toBeCloseTo(1);
  const b = await viewBox(page);
  await page.mouse.move(b.x + b.width * 0.9, b.y + b.height * 0.9);
  for (let i = 0; i < 20; i++) await page.mouse.wheel(0, -100);
  let s = await zoomState(page);
  expect(s.z).toBeCloseTo(8);
  expect(withinLimits(s)).toBe(true);
  // Zoomed in, one pointer pans once it has moved 5 px, and the pan's end opens nothing.
  const before = await zoomState(page);
  await page.mouse.move(b.x + b.width * 0.3, b.y + b.height * 0.3);
  await page.mouse.down();
  await page.mouse.move(b.x + b.width * 0.3 + 3, b.y + b.height * 0.3, { steps: 2 });
  expect((await zoomState(page)).tx).toBe(before.tx);
  await page.mouse.move(b.x + b.width * 0.3 + 60, b.y + b.height * 0.3 + 40, { steps: 5 });
  await page.mouse.up();
  s = await zoomState(page);
  expect(s.tx).toBeGreaterThan(before.tx);
  expect(withinLimits(s)).toBe(true);
  expect(page.url()).toContain('#/map');
  for (let i = 0; i < 20; i++) await page.mouse.wheel(0, 100);
  expect((await zoomState(page)).z).toBeCloseTo(1);
  const cdp = await page.context().newCDPSession(page);
  const touch = async (type: 'touchStart' | 'touchMove' | 'touchEnd', points: [number, number][]) =>
    cdp.send('Input.dispatchTouchEvent', { type, touchPoints: points.map(([x, y], id) => ({ x, y, id })) });
  const cx = b.x + b.width / 2;
  const cy = b.y + b.height / 2;
  await touch('touchStart', [[cx - 20, cy], [cx + 20, cy]]);
  for (let k = 1; k <= 10; k++) await touch('touchMove', [[cx - 20 - 15 * k, cy], [cx + 20 + 15 * k, cy]]);
  await touch('touchEnd', []);
  s = await zoomState(page);
  expect(s.z).toBeGreaterThan(2);
  expect(withinLimits(s)).toBe(true);
  expect(page.url()).toContain('#/map');

  // Zoomed about 4 times on Farm's left edge, the edge is still about 2.5 px wide on screen.
  await page.click('#farmMap [data-zoom="fit"]');
  const farmPts = (logLines().at(-1)!.data.mapAreas as Array<{ loc: string; pts: number[][] }>).find((a) => a.loc === 'Farm')!.pts;
  const edgeX = b.x + farmPts[0]![0]! * b.width;
  const edgeY = b.y + 0.75 * b.height;
  const edgeWidth = async (): Promise<number> => {
    const row = unpackRow(await page.screenshot({ clip: { x: Math.round(edgeX) - 20, y: Math.round(edgeY), width: 40, height: 1 } }));
    // Farm is green (#009E73): coming from the white outside, the edge is the first run of opaque
    // green; the fill and hatch inside are see-through.
    const first = row.findIndex(([red]) => red < 60);
    const after = row.findIndex(([red], i) => i > first && red >= 60);
    return first < 0 ? 0 : after - first;
  };
  const flat = await edgeWidth();
  await page.mouse.move(edgeX, edgeY);
  for (let i = 0; i < 8; i++) await page.mouse.wheel(0, -100);
  expect((await zoomState(page)).z).toBeCloseTo(1.2 ** 8);
  const zoomed = await edgeWidth();
  expect([flat >= 2 && flat <= 4, zoomed >= 2 && zoomed <= 4]).toEqual([true, true]);
  await page.mouse.move(b.x + 5, b.y + 5);
  await page.click('#farmMap [data-zoom="fit"]');

  // Drag the Farm label and store it; auto-place clears it.
  const farmLabel = (await page.locator('#farmMap .mapLabel[data-loc="Farm"]').boundingBox())!;
  await page.mouse.move(farmLabel.x + 10, farmLabel.y + 5);
  await page.mouse.down();
  await page.mouse.move(farmLabel.x + 40, farmLabel.y + 5, { steps: 4 });
  await page.mouse.move(farmLabel.x + 70, farmLabel.y + 45, { steps: 4 });
  await page.mouse.up();
  await expect.poll(() => (logLines().at(-1)!.data.mapAreas as Array<{ loc: string; lab?: number[] }>)?.find((a) => a.loc === 'Farm')?.lab).toBeDefined();
  const lab = (logLines().at(-1)!.data.mapAreas as Array<{ loc: string; lab: number[] }>).find((a) => a.loc === 'Farm')!.lab;
  expect(lab.every((v) => Math.round(v * 10_000) / 10_000 === v)).toBe(true);
  await page.waitForSelector('#mapAuto');
  await page.click('#mapAuto');
  await toastShown(page, 'Labels placed automatically again');
  expect((logLines().at(-1)!.data.mapAreas as Array<Record<string, unknown>>).some((a) => 'lab' in a)).toBe(false);
  await labelsPlaced(page);

  // A tap on an area opens its place.
  await tapAt(page, 0.08, 0.42);
  await page.waitForSelector('#placePg');
  expect(decodeURIComponent(page.url().split('#')[1]!)).toBe('/loc/Barn');

  // Changing the picture asks first and clears the outlines.
  await page.evaluate(() => { location.hash = '#/map'; });
  await labelsPlaced(page);
  await page.setInputFiles('#mapFile', picture);
  await page.waitForSelector('.modal h2:text("Change the map picture?")');
  await page.click('.modal #mSave');
  await toastShown(page, 'Map saved - now outline your places');
  expect(logLines().at(-1)!.data.mapAreas).toEqual([]);
  expect(logLines().filter((l) => l.kind === 'farm.set' && typeof l.data.mapPhoto === 'string')).toHaveLength(2);
});

test('an outline the host refuses to store says so and stays open, to be done again', async () => {
  const page = await open('#/map');
  await page.waitForSelector('#farmMap');
  await page.setInputFiles('#mapFile', picture);
  await toastShown(page, 'Map saved - now outline your places');
  await page.waitForSelector('#mapOutline');
  await page.evaluate(REFUSABLE_WRITES);
  const lines = logLines().length;
  await page.selectOption('#mapPlace', 'Barn');
  await page.click('#mapOutline');
  for (const [x, y] of [[0.1, 0.1], [0.4, 0.1], [0.4, 0.4]] as const) await tapAt(page, x, y);
  await refuseWrites(page, 'disk full');
  await page.click('#mapDone');
  await toastShown(page, "Couldn't save: disk full");
  expect(logLines()).toHaveLength(lines);
  // Nothing tapped is lost: the three corners are still drawn and Done can be pressed again.
  expect(await page.getAttribute('#farmMap .mapDraft', 'points')).toMatch(/^\S+ \S+ \S+ \S+$/);
  expect(await page.textContent('#farmMap .mapHint')).toBe('Tap the corners of the area, then ✓ Done.');
  await refuseWrites(page, null);
  await page.click('#mapDone');
  await toastShown(page, 'Barn is on the map');
  expect((logLines().at(-1)!.data.mapAreas as Array<{ loc: string }>).map((a) => a.loc)).toEqual(['Barn']);
});

import { afterEach, beforeEach, describe, expect, test } from 'vitest';
import { mkdirSync } from 'node:fs';
import { join } from 'node:path';
import type { BrowserContext, Page } from 'playwright-core';
import { repoRoot } from '../../scripts/version.mjs';
import { useHarness } from './support/harness';

// The three drawn celebrations in Chromium on the page clock with seeded random: each plays over a
// page that stays clickable, shows its banner, ends on time and removes its stage; reduced motion
// shows one still; a second celebration replaces the first at once. Pictures of each at three beats
// go to build/celebration-shots for a person to look at.
interface CelebrationsApi {
  celebKit: {
    words: (parent: Element, text: string, opts?: object) => { g: Element; update: (t: number) => void };
    stage: (markup: string) => { svg: SVGSVGElement; wrap: HTMLElement };
    scenes: Map<string, unknown>;
  };
  durations: Record<string, number>;
  seed: (n: number) => void;
  play: (key: string, text?: string) => void;
}
declare const celebrations: CelebrationsApi;

const run = useHarness('tests/browser/fixtures/celebrations-harness.ts', {
  styles: true,
  body: '<main style="height:900px;display:flex;align-items:flex-end;justify-content:center"><button id="under" style="width:300px;height:200px;margin-bottom:40px">Under the stage</button></main>',
});
const SHOTS = join(repoRoot, 'build', 'celebration-shots');

let context: BrowserContext;
let page: Page;
let errors: string[];

async function open(reducedMotion: 'reduce' | 'no-preference' = 'no-preference'): Promise<Page> {
  context = await run.browser.newContext({ viewport: { width: 1100, height: 900 }, reducedMotion });
  page = await context.newPage();
  errors = [];
  page.on('pageerror', (e) => errors.push(String(e)));
  await page.clock.install({ time: new Date('2026-11-20T15:00:00Z') });
  await page.goto(`${run.server.url}/index.html`);
  await page.waitForSelector('html[data-ready="1"]', { state: 'attached' });
  // The page's time moves only when the test moves it.
  await page.clock.pauseAt(new Date('2026-11-20T15:01:00Z'));
  await page.evaluate(() => {
    (window as unknown as { clicks: number }).clicks = 0;
    document.getElementById('under')!.addEventListener('click', () => (window as unknown as { clicks: number }).clicks++);
    celebrations.seed(11);
  });
  return page;
}

beforeEach(() => mkdirSync(SHOTS, { recursive: true }));
afterEach(async () => {
  expect(errors).toEqual([]);
  await context?.close();
});

const container = (p: Page, cls: string) => p.locator(`.${cls}`);
const opacity = (p: Page, cls: string) => p.$eval(`.${cls}`, (e) => Number((e as HTMLElement).style.opacity || '1'));
const shownLetters = (p: Page, selector: string) =>
  p.$$eval(selector, (ts) => ts.filter((t) => t.getAttribute('opacity') === '1').map((t) => t.textContent).join(''));

const SCENES = [
  // key, container class, duration, banner letters, three beats for pictures
  { key: 'cow', cls: 'bcel', ms: 7000, letters: null, beats: [1700, 3500, 6000] },
  { key: 'pig', cls: 'pigdive', ms: 7100, letters: '.pdText text', beats: [2500, 3550, 5200] },
  { key: 'rabbit', cls: 'bcel', ms: 7800, letters: '.parts text', beats: [1500, 3900, 5600] },
] as const;

describe.each(SCENES)('$key', ({ key, cls, ms, letters, beats }) => {
  test('plays over a clickable page, shows its banner, fades, and its stage is gone at its end', async () => {
    const p = await open();
    await p.evaluate((k) => celebrations.play(k), key);
    await p.clock.runFor(100);
    expect(await container(p, cls).count()).toBe(1);
    expect(await p.$eval(`.${cls}`, (e) => getComputedStyle(e).pointerEvents)).toBe('none');
    await p.click('#under');
    expect(await p.evaluate(() => (window as unknown as { clicks: number }).clicks)).toBe(1);
    let at = 100;
    for (const [i, beat] of beats.entries()) {
      await p.clock.runFor(beat - at);
      at = beat;
      await p.screenshot({ path: join(SHOTS, `${key}-${i + 1}-${beat}ms.png`) });
    }
    if (letters) expect(await shownLetters(p, letters)).toBe('GOOD\u00a0JOB!');
    else {
      // The cow's stars have flown into the banner: each sits on its own point, flat.
      const arrived = await p.$$eval('.spell > *', (ps) => ps.map((e) => e.getAttribute('transform') ?? '').filter((t) => t.endsWith('scale(1,1.00)')).length);
      expect(arrived).toBeGreaterThan(100);
      expect(arrived).toBe(await p.locator('.spell > *').count());
    }
    await p.clock.runFor(ms - 275 - at);
    expect(await opacity(p, cls)).toBeGreaterThan(0.3);
    expect(await opacity(p, cls)).toBeLessThan(0.7);
    await p.clock.runFor(300);
    expect(await container(p, cls).count()).toBe(0);
  });

  test('reduced motion: one still picture, then gone without a fade', async () => {
    const p = await open('reduce');
    await p.evaluate((k) => celebrations.play(k), key);
    await p.clock.runFor(100);
    expect(await container(p, cls).count()).toBe(1);
    const first = await p.$eval(`.${cls}`, (e) => e.innerHTML);
    await p.screenshot({ path: join(SHOTS, `${key}-still.png`) });
    if (letters) expect(await shownLetters(p, letters)).toContain('GOOD');
    await p.clock.runFor(1000);
    expect(await opacity(p, cls)).toBe(1);
    if (key !== 'pig') expect(await p.$eval(`.${cls}`, (e) => e.innerHTML)).toBe(first);
    const still = key === 'pig' ? 2400 : 2600;
    await p.clock.runFor(still - 1100 - 50);
    expect(await container(p, cls).count()).toBe(1);
    await p.clock.runFor(100);
    expect(await container(p, cls).count()).toBe(0);
  });
});

test('a celebration started while another runs replaces it at once; a text option replaces the banner', async () => {
  const p = await open();
  await p.evaluate(() => celebrations.play('pig'));
  await p.clock.runFor(500);
  await p.evaluate(() => celebrations.play('rabbit', 'YAY ANN'));
  await p.clock.runFor(50);
  expect(await container(p, 'pigdive').count()).toBe(0);
  expect(await container(p, 'bcel').count()).toBe(1);
  await p.evaluate(() => celebrations.play('cow'));
  await p.clock.runFor(50);
  expect(await container(p, 'bcel').count()).toBe(1);
  expect(await p.locator('.bcel .cow').count()).toBe(1);
  await p.evaluate(() => celebrations.play('rabbit', 'YAY ANN'));
  await p.clock.runFor(6000);
  expect(await shownLetters(p, '.parts text')).toBe('YAY\u00a0ANN');
});

test('the rabbit: the first rocket leaves at 600 ms, the two of 3700 in one frame, all have burst by 4440', async () => {
  const p = await open();
  const t0 = await p.evaluate(() => {
    const w = window as unknown as { launched: number[]; burst: number[] };
    w.launched = [];
    w.burst = [];
    celebrations.play('rabbit');
    new MutationObserver((changes) => {
      for (const c of changes) {
        for (const n of c.addedNodes) if (n.nodeName === 'polyline') w.launched.push(performance.now());
        for (const n of c.removedNodes) if (n.nodeName === 'polyline') w.burst.push(performance.now());
      }
    }).observe(document.querySelector('.bcel .fw')!, { childList: true });
    return performance.now();
  });
  const rockets = () => p.locator('.fw polyline').count();
  await p.clock.runFor(590);
  expect(await rockets()).toBe(0);
  await p.clock.runFor(50);
  expect(await rockets()).toBe(1);
  await p.clock.runFor(4500 - 640);
  const { launched, burst } = await p.evaluate(() => {
    const w = window as unknown as { launched: number[]; burst: number[] };
    return { launched: w.launched, burst: w.burst };
  });
  // The scene's clock starts on the first frame after the call: each launch is on the first frame at or after its time.
  expect(launched).toHaveLength(8);
  [600, 1250, 1900, 2550, 3100, 3700, 3700, 3760].forEach((due, i) => {
    expect(launched[i]! - t0).toBeGreaterThanOrEqual(due);
    expect(launched[i]! - t0).toBeLessThan(due + 34);
  });
  const at = launched.map((t) => t - t0);
  expect(at[5]).toBe(at[6]);
  expect(burst).toHaveLength(8);
  burst.sort((a, b) => a - b);
  expect(Math.max(...burst) - t0).toBeLessThanOrEqual(4440 + 34);
  expect(await p.locator('.fw line').count()).toBeGreaterThan(100);
});

test('words: three letters show at 0, 70 and 140 ms', async () => {
  const p = await open();
  const shown = await p.evaluate(() => {
    const st = celebrations.celebKit.stage('');
    const banner = celebrations.celebKit.words(st.svg, 'ABC');
    return [0.5, 71, 141].map((t) => {
      banner.update(t);
      return [...banner.g.querySelectorAll('text')].filter((e) => e.getAttribute('opacity') === '1').length;
    });
  });
  expect(shown).toEqual([1, 2, 3]);
});

// The everyday, seasonal, Farm Games and city scenes: each is registered under its key, shows its
// banner (in a group of class w) inside the stage, plays for its duration on the page clock without
// an error and removes its stage at its end. A given text replaces the banner. Under reduced motion
// each shows one still with its banner begun and is gone 2600 ms later.
interface DrawnRow {
  key: string;
  ms: number;
  banner: string;
  /** A banner that fades out on its own from this moment. */
  fadesAt?: number;
  /** A banner placed on the stage's top edge. */
  overTop?: boolean;
}

const DRAWN_TABLE = [
  { key: 'hen', ms: 6800, banner: 'WAY TO GO!' },
  { key: 'tractor', ms: 7200, banner: 'GREAT JOB!' },
  { key: 'sheep', ms: 7200, banner: 'NICE WORK!' },
  { key: 'barn', ms: 7200, banner: 'YOU DID IT!' },
  { key: 'goatroof', ms: 7400, banner: 'YOU ROCK!' },
  { key: 'moonwalk', ms: 7600, banner: 'SMOOTH MOVE!' },
  { key: 'hatch', ms: 7600, banner: 'HOORAY!' },
  { key: 'ducks', ms: 7400, banner: 'QUACK-TASTIC!' },
  { key: 'milkcat', ms: 7400, banner: 'PURR-FECT!' },
  { key: 'cannonball', ms: 7400, banner: 'SPLASH-TASTIC!' },
  { key: 'rooster', ms: 7400, banner: 'ROCK STAR!' },
  { key: 'bees', ms: 7600, banner: 'BEE-UTIFUL!' },
  { key: 'collie', ms: 7600, banner: 'WELL DONE!' },
  { key: 'bowling', ms: 7400, banner: 'STRIKE!' },
  { key: 'cropcircle', ms: 7600, banner: 'NAILED IT!' },
  { key: 'shear', ms: 7600, banner: 'WOOL DONE!' },
  { key: 'donkey', ms: 7400, banner: 'TA-DAAA!' },
  { key: 'rodeo', ms: 7400, banner: 'YEEHAW!' },
  { key: 'alpaca', ms: 7400, banner: 'LOOKING GOOD!' },
  { key: 'eggaim', ms: 7800, banner: 'EGG-CELLENT AIM!' },
  { key: 'trampoline', ms: 7400, banner: 'BOING-TASTIC!' },
  { key: 'surfer', ms: 7400, banner: 'TOTALLY AWESOME!' },
  { key: 'yoga', ms: 7600, banner: 'STRETCH-TASTIC!' },
  { key: 'disco', ms: 7600, banner: 'GROOVY!' },
  { key: 'lifter', ms: 7400, banner: 'STRONG WORK!' },
  { key: 'perfect10', ms: 7600, banner: 'PERFECT 10!' },
  { key: 'owl', ms: 7400, banner: 'WHOO-HOO!' },
  { key: 'pyramid', ms: 7400, banner: 'TEAMWORK!' },
  // Seasonal
  { key: 'scarecrow', ms: 7400, banner: 'HIGH FIVE!' },
  { key: 'pumpkin', ms: 7600, banner: 'BOO-TIFUL!' },
  { key: 'ghostcow', ms: 7600, banner: 'MOO-HA-HA!' },
  { key: 'bats', ms: 7800, banner: 'SPOOKTACULAR!', fadesAt: 6600 },
  { key: 'witchhen', ms: 7600, banner: 'HEN-CHANTING!' },
  { key: 'tkdisguise', ms: 7400, banner: 'GOBBLE GOBBLE!' },
  { key: 'tkstrut', ms: 7400, banner: 'STRUT IT!' },
  { key: 'pie', ms: 7400, banner: 'EASY AS PIE!' },
  { key: 'leaves', ms: 7600, banner: 'THANK YOU!' },
  { key: 'sleigh', ms: 7600, banner: 'HO HO HO!' },
  { key: 'snowman', ms: 7800, banner: 'SNOW-MAZING!' },
  { key: 'present', ms: 7200, banner: 'SURPRISE!' },
  { key: 'lights', ms: 7400, banner: 'MERRY & BRIGHT!' },
  { key: 'countdown', ms: 7800, banner: 'HAPPY NEW YEAR!' },
  { key: 'partypig', ms: 7400, banner: 'CHEERS TO YOU!' },
  // Farm Games
  { key: 'fghurdles', ms: 7400, banner: 'OVER THE TOP!' },
  { key: 'fgsprint', ms: 7400, banner: 'BY A BEAK!' },
  { key: 'fghighjump', ms: 7400, banner: 'SKY HIGH!' },
  { key: 'fgput', ms: 7400, banner: 'WORLD RECORD!' },
  { key: 'fgpodium', ms: 7600, banner: 'GOLD MEDAL DAY!' },
  { key: 'fgsynchro', ms: 7600, banner: 'PERFECT SYNC!' },
  { key: 'fgrelay', ms: 7600, banner: 'TEAMWORK WINS!' },
  { key: 'fgcurling', ms: 7400, banner: 'RIGHT ON TARGET!' },
  { key: 'fglongjump', ms: 7400, banner: 'WHAT A LEAP!' },
  // City
  { key: 'urooftop', ms: 7400, banner: 'GROWING UP!' },
  { key: 'ubalcony', ms: 7400, banner: 'BALCONY BOSS!' },
  { key: 'ubike', ms: 7400, banner: 'FRESH DELIVERY!' },
  { key: 'ucommunity', ms: 7600, banner: 'GROW TOGETHER!' },
  { key: 'ubees', ms: 7400, banner: 'SWEET CITY!' },
  { key: 'uwindow', ms: 7400, banner: 'HERB-ULOUS!' },
  { key: 'ucrosswalk', ms: 7600, banner: 'CROSSED IT OFF!' },
  // Its banner's line is at y 18, on the stage's top edge: the letters stand partly above the stage.
  { key: 'uvertical', ms: 7600, banner: 'LETTUCE CELEBRATE!', overTop: true },
] as const satisfies readonly DrawnRow[];

/** The banner's shown letters; a banner drawn in pieces (class w with data-text: dots, mown squares, herded letters) reads as its text once it has pieces. */
const bannerShown = (p: Page) =>
  p.$eval('.bcel svg', (svg) => {
    const dots = svg.querySelector('.w[data-text]');
    if (dots) return dots.childElementCount > 0 ? dots.getAttribute('data-text') : '';
    return [...svg.querySelectorAll('.w text')]
      .filter((t) => t.getAttribute('opacity') !== '0')
      .map((t) => t.textContent)
      .join('')
      .replace(/\u00a0/g, ' ');
  });

/** Every shown banner letter's box inside the stage on screen: how far the worst one reaches outside (above it too unless overTop). */
const bannerOverflow = (p: Page, overTop = false) =>
  p.$eval('.bcel', (stage, overTop) => {
    const svg = stage.querySelector('svg')!;
    const frame = stage.getBoundingClientRect();
    let worst = 0;
    for (const t of svg.querySelectorAll('.w text')) {
      if (t.getAttribute('opacity') === '0') continue;
      const r = t.getBoundingClientRect();
      worst = Math.max(worst, frame.left - r.left, r.right - frame.right, overTop ? 0 : frame.top - r.top, r.bottom - frame.bottom);
    }
    return worst;
  }, overTop);

describe.each(DRAWN_TABLE as readonly DrawnRow[])('$key', ({ key, ms, banner, fadesAt, overTop }) => {
  /** When the banner is read: 700 ms before the end, or just before a banner that fades out on its own starts fading. */
  const readAt = Math.min(ms - 700, (fadesAt ?? ms) - 100);

  test('registered, shows its banner inside the stage, plays for its duration and removes its stage', async () => {
    const p = await open();
    expect(await p.evaluate((k) => celebrations.celebKit.scenes.has(k) && celebrations.durations[k], key)).toBe(ms);
    await p.evaluate((k) => celebrations.play(k), key);
    await p.clock.runFor(100);
    expect(await container(p, 'bcel').count()).toBe(1);
    await p.clock.runFor(Math.round(ms / 2) - 100);
    expect(await p.$eval('.bcel svg', (s) => s.childElementCount)).toBeGreaterThan(0);
    await p.clock.runFor(readAt - Math.round(ms / 2));
    expect(await bannerShown(p)).toBe(banner);
    // A letter's box takes in the font's ascent above the ink and its bob: a few pixels of that may reach past the top.
    expect(await bannerOverflow(p, overTop)).toBeLessThanOrEqual(4);
    const box = await p.$eval('.bcel svg', (s) => s.getBoundingClientRect().toJSON() as DOMRect);
    expect(box.left).toBeGreaterThanOrEqual(0);
    expect(box.right).toBeLessThanOrEqual(1100);
    expect(box.bottom).toBeLessThanOrEqual(900);
    await p.clock.runFor(ms - 200 - readAt);
    expect(await container(p, 'bcel').count()).toBe(1);
    await p.clock.runFor(300);
    expect(await container(p, 'bcel').count()).toBe(0);
  });

  test('a given text replaces the banner', async () => {
    const p = await open();
    await p.evaluate((k) => celebrations.play(k, 'YAY ANN'), key);
    await p.clock.runFor(readAt);
    expect(await bannerShown(p)).toBe('YAY ANN');
  });

  test('reduced motion: one still picture with the banner begun, full opacity, gone 2600 ms later', async () => {
    const p = await open('reduce');
    await p.evaluate((k) => celebrations.play(k), key);
    await p.clock.runFor(100);
    expect(await container(p, 'bcel').count()).toBe(1);
    const first = await p.$eval('.bcel', (e) => e.innerHTML);
    const shown = await bannerShown(p);
    expect(shown!.length).toBeGreaterThan(0);
    expect(banner.startsWith(shown!)).toBe(true);
    await p.clock.runFor(1000);
    expect(await opacity(p, 'bcel')).toBe(1);
    expect(await p.$eval('.bcel', (e) => e.innerHTML)).toBe(first);
    await p.clock.runFor(2600 - 1100 - 50);
    expect(await container(p, 'bcel').count()).toBe(1);
    await p.clock.runFor(100);
    expect(await container(p, 'bcel').count()).toBe(0);
  });
});

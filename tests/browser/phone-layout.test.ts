import { afterEach, beforeEach, expect, test } from 'vitest';
import type { Page } from 'playwright-core';
import { mkdirSync, writeFileSync } from 'node:fs';
import { join } from 'node:path';
import { useDist } from './support/dist';
import { HOST_BRIDGE_SHIM } from './support/host-adapter';
import { CHORE_DAY, CHORE_FARM, line } from './fixtures/chores-farm';

// The layout every page shares, measured in the built pages at a phone's width (390 px) and at
// 1100 px: long unbroken words stay inside their boxes, the timer bar leaves the top of the page
// free, controls are big enough for a child's finger and jumps land below the header.
const dist = useDist({ host: true });

let pageErrors: string[] = [];
beforeEach(() => {
  dist.host!.emptyDataFolder();
  pageErrors = [];
});
afterEach(() => expect(pageErrors).toEqual([]));

const LONG_WORD = 'Supercalifragilisticexpialidociousgoats'.padEnd(40, 'x');
const LONG_LINK = `https://example.org/${'a-very-long-path-without-any-break'.repeat(3)}`;
const LONG_FARM = `The${'Wonderfullylongfarmname'.repeat(3)} Farm`;
const PHONE = { width: 390, height: 844 };
const DESK = { width: 1100, height: 900 };

const LONG_FARM_LINES = [
  ...CHORE_FARM,
  line('farm.set', { name: LONG_FARM, units: 'imperial' }),
  line('chore.set', { cid: 'long', title: LONG_WORD, every: 'daily', start: '2026-06-01', photo: 'off', assign: ['ann'], note: `See ${LONG_LINK}` }),
  line('chore.set', { cid: 'calves', title: 'Feed the calves every single morning before school', every: 'daily', start: '2026-06-01', photo: 'off', assign: ['ann'] }),
  line('pic.add', { id: 'p1', photo: 'pic-1', date: '2026-06-14', note: LONG_LINK }),
];

async function open(viewport: { width: number; height: number }, route: string, prefs: Record<string, unknown>, storage: Record<string, string> = {}): Promise<Page> {
  mkdirSync(dist.host!.dataFolder, { recursive: true });
  writeFileSync(join(dist.host!.dataFolder, 'barnlow-log.jsonl'), LONG_FARM_LINES.join('\n') + '\n');
  const context = await dist.browser.newContext({ viewport, timezoneId: 'America/New_York', locale: 'en-US' });
  const page = await context.newPage();
  page.on('pageerror', (e) => pageErrors.push(String(e)));
  await page.clock.install({ time: new Date(`${CHORE_DAY}T12:00:00-04:00`) });
  await page.addInitScript(HOST_BRIDGE_SHIM);
  const stored = { 'wbq-device': JSON.stringify(prefs), ...storage };
  await page.addInitScript(`for (const [k, v] of Object.entries(${JSON.stringify(stored)})) localStorage.setItem(k, v);`);
  await page.goto(`${dist.server.url}/index.html${route}`);
  await page.waitForSelector('html[data-ready="1"]', { state: 'attached' });
  return page;
}

const kid = { person: 'ann', youth: true };
const parent = { person: 'mom' };

/** How far the document is wider than the window (0 when it fits). */
const overflow = (page: Page): Promise<number> =>
  page.evaluate(() => document.documentElement.scrollWidth - document.documentElement.clientWidth);

/** The boxes under root whose content runs out of them sideways, as "class: content width > box width". */
const spilling = (page: Page, selector: string): Promise<string[]> =>
  page.evaluate((sel) => [...document.querySelectorAll<HTMLElement>(sel)]
    .filter((el) => el.scrollWidth > el.clientWidth + 1 && getComputedStyle(el).overflowX === 'visible')
    .map((el) => `${el.className}: ${el.scrollWidth} > ${el.clientWidth}`), selector);

/** The visible controls under the selector smaller than 44 px tall (or, for `wide`, 44 px wide). */
const smallControls = (page: Page, selector: string): Promise<string[]> =>
  page.evaluate((sel) => {
    const controls = [...document.querySelectorAll<HTMLElement>(sel)].flatMap((root) =>
      [...root.querySelectorAll<HTMLElement>('button, a.btn, select, textarea, input:not([type="checkbox"]):not([type="radio"]):not([type="hidden"]), label:has(> input[type="checkbox"])')]);
    return controls
      .filter((el) => el.getClientRects().length > 0 && getComputedStyle(el).visibility !== 'hidden')
      .filter((el) => !el.closest('.dwrap') || !el.matches('.dpick'))
      .flatMap((el) => {
        const rects = [...el.getClientRects()];
        const box = el.getBoundingClientRect();
        const name = `${el.tagName.toLowerCase()} "${(el.textContent || el.getAttribute('placeholder') || el.id).trim().slice(0, 20)}"`;
        if (rects.length > 1) return [`${name} in ${rects.length} pieces`];
        if (box.height < 44) return [`${name} ${Math.round(box.width)}×${Math.round(box.height)}`];
        if (el.tagName === 'BUTTON' && box.width < 44) return [`${name} ${Math.round(box.width)}×${Math.round(box.height)}`];
        return [];
      });
  }, selector);

test('kids\' home at 390 px: the 40-character title wraps inside the page and every control is at least 44 px', async () => {
  const page = await open(PHONE, '#/today', kid);
  await page.waitForSelector('.youth .chcard[data-cid="long"]');
  expect(await page.textContent('.youth h2')).toBe('Hi Ann! 👋');
  expect(await page.locator('.youth a.btn', { hasText: '🖼 Farm pictures' }).count()).toBe(1);
  expect(await overflow(page)).toBeLessThanOrEqual(0);
  expect(await spilling(page, 'main .card, main .chcard')).toEqual([]);
  expect(await smallControls(page, 'main')).toEqual([]);
  await page.screenshot({ path: '/tmp/phone-layout-kids-390.png', fullPage: true });

  // The check-off form of a counted chore: quick amounts, the field and the form's buttons.
  await page.click('.chcard[data-cid="eggs"] .chdone');
  await page.waitForSelector('.modal .lfquick');
  expect(await smallControls(page, '.modal .mbox')).toEqual([]);
  expect(await page.evaluate(() => {
    const body = document.querySelector('.modal .mbody')!;
    return body.scrollWidth - body.clientWidth;
  })).toBeLessThanOrEqual(0);
});

test('kids mode on a wide window: the kids\' home, the check-off form and the timer bar keep 44 px controls', async () => {
  const page = await open(DESK, '#/today', kid);
  await page.waitForSelector('.youth .chcard[data-cid="long"]');
  expect(await page.evaluate(() => document.body.classList.contains('kids'))).toBe(true);
  expect(await smallControls(page, 'main')).toEqual([]);
  await page.click('.chcard[data-cid="eggs"] .chdone');
  await page.waitForSelector('.modal .lfquick');
  expect(await smallControls(page, '.modal .mbox')).toEqual([]);
  await page.click('.modal button:has-text("Cancel")');
  await page.waitForSelector('.modal', { state: 'detached' });
  await page.click('.chcard[data-cid="garden"] .chdone');
  await page.waitForSelector('.strow[data-sid="s1"] .stbox');
  expect(await smallControls(page, '.modal .mbox')).toEqual([]);
  await page.click('.strow[data-sid="s1"] .stbox');
  await page.waitForSelector('#timerBar');
  await page.click('#mSave');
  await page.waitForSelector('.modal', { state: 'detached' });
  expect(await smallControls(page, '#timerBar')).toEqual([]);
  await page.screenshot({ path: '/tmp/phone-layout-kids-1100.png' });

  // A parent's device at the same width keeps its desktop controls.
  const parentPage = await open(DESK, '#/today', parent);
  await parentPage.waitForSelector('main');
  expect(await parentPage.evaluate(() => document.body.classList.contains('kids'))).toBe(false);
});

test('on a phone the timer bar leaves the greeting visible, and its buttons are 44 px; the page takes its room back when the bar goes', async () => {
  const page = await open(PHONE, '#/today', kid);
  await page.waitForSelector('.youth .chcard[data-cid="garden"]');
  const greetingTop = await page.evaluate(() => document.querySelector('.youth h2')!.getBoundingClientRect().top);
  await page.click('.chcard[data-cid="garden"] .chdone');
  await page.waitForSelector('.strow[data-sid="s1"] .stbox');
  expect(await smallControls(page, '.modal .mbox')).toEqual([]);
  await page.click('.strow[data-sid="s1"] .stbox');
  await page.waitForSelector('#timerBar');
  await page.click('#mSave');
  await page.waitForSelector('.modal', { state: 'detached' });
  await page.evaluate(() => window.scrollTo(0, 0));
  const [barTop, barBottom, headerBottom, headingTop] = await page.evaluate(() => [
    document.getElementById('timerBar')!.getBoundingClientRect().top,
    document.getElementById('timerBar')!.getBoundingClientRect().bottom,
    document.querySelector('header.top')!.getBoundingClientRect().bottom,
    document.querySelector('.youth h2')!.getBoundingClientRect().top,
  ]);
  expect(Math.round(barTop)).toBe(Math.round(headerBottom) + 6);
  expect(headingTop).toBeGreaterThanOrEqual(barBottom);
  // Scrolled down, the bar stays 6 px under the sticky header.
  await page.evaluate(() => window.scrollTo(0, 400));
  expect(await page.evaluate(() => Math.round(document.getElementById('timerBar')!.getBoundingClientRect().top -
    document.querySelector('header.top')!.getBoundingClientRect().bottom))).toBe(6);
  await page.evaluate(() => window.scrollTo(0, 0));
  expect(await smallControls(page, '#timerBar')).toEqual([]);
  expect(await overflow(page)).toBeLessThanOrEqual(0);
  await page.screenshot({ path: '/tmp/phone-layout-timer-390.png' });

  await page.click('#timerBar [data-tact="done"]');
  await page.waitForSelector('#timerBar', { state: 'detached' });
  await expect.poll(() => page.evaluate(() => {
    window.scrollTo(0, 0);
    return document.querySelector('.youth h2')!.getBoundingClientRect().top;
  })).toBe(greetingTop);
});

test('Chores page, board and chore form at 390 px, board and Timeline cards at 1100 px: the long title stays inside', async () => {
  const page = await open(PHONE, '#/chores', parent);
  await page.click('[data-cpwho="all"]');
  await page.waitForSelector('#choresPg .chcard[data-cid="long"]');
  expect(await overflow(page)).toBeLessThanOrEqual(0);
  expect(await spilling(page, 'main .card, main .chcard')).toEqual([]);
  await page.screenshot({ path: '/tmp/phone-layout-chores-390.png', fullPage: true });

  // The chore form: nothing scrolls sideways.
  await page.click('.cprow[data-cpcid="long"]');
  await page.waitForSelector('#fTitle');
  expect(await page.inputValue('#fTitle')).toBe(LONG_WORD);
  expect(await page.evaluate(() => {
    const body = document.querySelector('.modal .mbody')!;
    return body.scrollWidth - body.clientWidth;
  })).toBeLessThanOrEqual(0);
  await page.screenshot({ path: '/tmp/phone-layout-chore-form-390.png' });
  await page.click('.modal button:has-text("Cancel")');
  await page.waitForSelector('.modal', { state: 'detached' });

  await page.evaluate(() => (location.hash = '#/board'));
  await page.waitForSelector('#boardPg');
  await page.waitForSelector('#boardPg .bdrow[data-bdcid="long"]');
  expect(await overflow(page)).toBeLessThanOrEqual(0);
  expect(await spilling(page, 'main .card')).toEqual([]);
  await page.screenshot({ path: '/tmp/phone-layout-board-390.png', fullPage: true });

  await page.setViewportSize(DESK);
  expect(await spilling(page, 'main .card')).toEqual([]);
  await page.screenshot({ path: '/tmp/phone-layout-board-1100.png' });
  // The chore form at this width, every folding section open: nothing scrolls sideways either.
  await page.click('.bdrow[data-bdcid="long"]');
  await page.waitForSelector('#fTitle');
  await page.evaluate(() => { for (const d of document.querySelectorAll<HTMLDetailsElement>('.modal details')) d.open = true; });
  expect(await page.evaluate(() => {
    const body = document.querySelector('.modal .mbody')!;
    return body.scrollWidth - body.clientWidth;
  })).toBeLessThanOrEqual(0);
  await page.click('.modal button:has-text("Cancel")');
  await page.waitForSelector('.modal', { state: 'detached' });
  await page.evaluate(() => {
    localStorage.setItem('wbq-home', 'time');
    location.hash = '#/today';
  });
  await page.waitForSelector('.htime .hband');
  expect(await page.locator('.htime', { hasText: LONG_WORD }).count()).toBe(1);
  expect(await spilling(page, 'main .card, main .hband')).toEqual([]);
  await page.screenshot({ path: '/tmp/phone-layout-timeline-1100.png' });
});

test('report card at 390 px: titles wrap at their spaces, never inside a word that fits', async () => {
  const page = await open(PHONE, '#/reportcard', parent);
  await page.waitForSelector('.rctable td.rcchore');
  await page.screenshot({ path: '/tmp/phone-layout-report-390.png', fullPage: true });
  const broken = await page.evaluate(() => {
    const cells = [...document.querySelectorAll('.rctable td.rcchore')];
    const out: string[] = [];
    for (const cell of cells) {
      const walker = document.createTreeWalker(cell, NodeFilter.SHOW_TEXT);
      for (let node = walker.nextNode(); node; node = walker.nextNode()) {
        const text = node.textContent ?? '';
        for (const m of text.matchAll(/\S+/g)) {
          if (m[0].length > 20) continue; // the long unbroken title may break; it has no room to wrap
          const range = document.createRange();
          range.setStart(node, m.index);
          range.setEnd(node, m.index + m[0].length);
          const lines = new Set([...range.getClientRects()].map((r) => Math.round(r.top)));
          if (lines.size > 1) out.push(m[0]);
        }
      }
    }
    return out;
  });
  expect(broken).toEqual([]);
  expect(await page.textContent('.rctable')).toContain('Feed the calves every single morning before school');
  expect(await overflow(page)).toBeLessThanOrEqual(0);
});

test('a jump to a part of a page lands below the header', async () => {
  const page = await open({ width: 390, height: 700 }, '#/animals', parent);
  await page.evaluate(() => (location.hash = '#/rules/terms'));
  await page.waitForSelector('#r-terms');
  await expect.poll(() => page.evaluate(() => window.scrollY)).toBeGreaterThan(0);
  const [cardTop, headerBottom] = await page.evaluate(() => [
    document.getElementById('r-terms')!.getBoundingClientRect().top,
    document.querySelector('header.top')!.getBoundingClientRect().bottom,
  ]);
  expect(cardTop).toBeGreaterThanOrEqual(headerBottom);
  expect(cardTop - headerBottom).toBeLessThan(20);
});

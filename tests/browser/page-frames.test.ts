import { expect, test } from 'vitest';
import type { Page } from 'playwright-core';
import { useDist } from './support/dist';
import { useBrowserFarm } from '../support/browser-farm';
import { lineMaker } from './support/record-file';

// The frame of the built pages: a page for one thing (a machine, a place, an animal's pedigree…)
// carries the title and the marked navigation entry of the page it belongs to.
const dist = useDist({ host: true });
const farm = useBrowserFarm(dist);
// Last month's snapshot is on file, so the pages' timed snapshot draws nothing again mid-test.
const AT = { today: '2026-06-15', snapshotOnFile: true };

const line = lineMaker('fr', '2026-05-01T08:00:00.000Z');
const FARM = [
  line('farm.set', { name: 'Hillside Farm', units: 'imperial', locations: ['Barn'] }),
  line('terms.ok', { v: 1, by: 'Ann' }),
  line('equip.set', { eid: 'm1', name: 'Mower', kind: 'mower', meter: 'hours' }),
  line('unit.add', { uid: 'g1', kind: 'animal', species: 'goat', sex: 'F', name: 'Daisy', status: 'active' }),
  line('unit.add', { uid: 'h1', kind: 'animal', species: 'horse', sex: 'F', name: 'Star', status: 'active' }),
];

interface Frame {
  title: string;
  marked: string[];
}

async function frameAt(page: Page, route: string): Promise<Frame> {
  // The frame drawn before is marked, so the wait ends only once the route's own frame is drawn
  // (a page already at the route gets no new frame: the one drawn is its own).
  await page.evaluate((hash) => {
    if (location.hash === hash) return;
    document.querySelector('main')?.setAttribute('data-before', '');
    location.hash = hash;
  }, route);
  await page.waitForFunction(() => {
    const main = document.querySelector('main');
    return main && !main.hasAttribute('data-before') && main.textContent?.trim();
  });
  return page.evaluate(() => ({
    title: document.querySelector('header.top .brand b')?.textContent ?? '',
    marked: [...document.querySelectorAll('nav.wide a.on, nav.drop a.on')].map((a) => a.textContent ?? ''),
  }));
}

// Each page for one thing, the page it belongs to, and that page's navigation entry.
const BELONGS: ReadonlyArray<[string, string, string]> = [
  ['#/equipment/m1', '#/equipment', '🐐Animals'],
  ['#/equipment/print', '#/equipment', '🐐Animals'],
  ['#/loc/Barn', '#/locations', '🐐Animals'],
  ['#/animal/g1', '#/animals', '🐐Animals'],
  ['#/pedigree/g1', '#/animal/g1', '🐐Animals'],
  ['#/pairing/g1', '#/pairing', '🐐Animals'],
  ['#/procday/g1', '#/animal/g1', '🐐Animals'],
  ['#/horsecard/h1', '#/horses', '🐐Animals'],
  ['#/stallcard/h1', '#/horses', '🐐Animals'],
  ['#/boardstmt/h1|2026-05', '#/horses', '🐐Animals'],
  ['#/money/entries', '#/money', '$Money'],
  ['#/yearend/2025', '#/money', '$Money'],
  ['#/production/month', '#/production', '📊Production'],
  ['#/settings/farm', '#/settings', '⚙Settings'],
  ['#/rules/fda', '#/settings', '⚙Settings'],
];

test('a page for one thing is drawn under the title and the entry of the page it belongs to', async () => {
  const { page } = await farm.open(FARM, '#/animals', AT);
  for (const [route, owner, entry] of BELONGS) {
    const own = await frameAt(page, owner);
    expect(own.marked, owner).toEqual([entry, entry]);
    expect(await frameAt(page, route), route).toEqual(own);
  }
});

test("the pedigree page under Animals keeps a page's width on a wide window, as before it had the entry", async () => {
  const { page } = await farm.open(FARM, '#/pedigree/g1', { ...AT, width: 1600 });
  await page.waitForSelector('.pedprint .pedsheet');
  const sizes = await page.evaluate(() => ({
    sheet: document.querySelector('.pedprint')!.getBoundingClientRect(),
    window: document.documentElement.clientWidth,
    rem: parseFloat(getComputedStyle(document.documentElement).fontSize),
  }));
  // The content width of a page that is not wide: at most 980 px less 1rem of padding each side.
  expect(sizes.sheet.width).toBeLessThanOrEqual(980 - 2 * sizes.rem + 0.5);
  // Centred, as a page is.
  expect(Math.abs(sizes.sheet.left - (sizes.window - sizes.sheet.right))).toBeLessThan(2);
});

import { afterEach, beforeEach, expect, test } from 'vitest';
import type { Page } from 'playwright-core';
import { useDist } from './support/dist';
import { lineMaker, recordsIn } from './support/record-file';
import { recordDialogs, type SeenDialog } from './support/dialogs';
import type { LogEvent } from '../../web/core/log/event';

// Eggs, milk, egg sets and hives recorded from the animal page, the Production page and the
// monthly snapshot, in Chromium with the real command layer behind the pages.
const dist = useDist({ host: true });
const TODAY = '2026-03-11';

let pageErrors: string[] = [];
beforeEach(() => {
  dist.host!.emptyDataFolder();
  pageErrors = [];
});
afterEach(() => expect(pageErrors).toEqual([]));

// Stamped in March, so that only the snapshot test's farm has records before this month and the
// start-up's snapshot job writes nothing into the other tests.
const line = lineMaker('pr', '2026-03-01T00:10:00.000Z');
const FARM = [line('farm.set', { name: 'Hillside Farm', units: 'imperial' }), line('terms.ok', { v: 1, by: 'Ann' })];
const HENS = line('unit.add', { uid: 'hens', kind: 'group', species: 'poultry', subtype: 'chicken', name: 'Reds', count: 10, birth: '2025-01-01', status: 'active' });
const BANTAMS = line('unit.add', { uid: 'ban', kind: 'group', species: 'poultry', subtype: 'chicken', name: 'Bantams', count: 4, birth: '2025-01-01', status: 'active' });
const DAISY = line('unit.add', { uid: 'daisy', kind: 'animal', species: 'goat', sex: 'F', name: 'Daisy', birth: '2023-01-01', status: 'active' });
const HAZEL = line('unit.add', { uid: 'hazel', kind: 'animal', species: 'goat', sex: 'F', name: 'Hazel', birth: '2023-01-01', status: 'active' });
const HIVE = line('unit.add', { uid: 'hive', kind: 'colony', species: 'bee', name: 'East hive', status: 'active' });

const onDisk = (): LogEvent[] => recordsIn(dist.host!.dataFolder);
const written = (from: number): Array<{ kind: string; data: Record<string, unknown> }> =>
  onDisk().slice(from).map((e) => ({ kind: e.kind, data: e.data }));

async function open(lines: readonly string[], route: string, today = TODAY): Promise<{ page: Page; dialogs: SeenDialog[] }> {
  dist.plantRecords(lines);
  let dialogs: SeenDialog[] = [];
  const page = await dist.open(route, { width: 1100, height: 900 }, async (p) => {
    p.on('pageerror', (e) => pageErrors.push(String(e)));
    dialogs = recordDialogs(p);
    await p.clock.install({ time: new Date(`${today}T10:00:00`) });
  });
  return { page, dialogs };
}

async function typeInto(page: Page, selector: string, text: string): Promise<void> {
  await page.click(selector);
  await page.keyboard.press('Control+A');
  await page.keyboard.type(text);
}

/** Saves the open dialog and waits until it has closed. */
async function save(page: Page): Promise<void> {
  await page.click('#mSave');
  await page.waitForSelector('.modal', { state: 'detached' });
}

/** Presses Save on a dialog that must refuse: the notice, nothing written, the dialog still open. */
async function refused(page: Page, dialogs: SeenDialog[], notice: string): Promise<void> {
  const before = onDisk().length;
  const seen = dialogs.length;
  await page.click('#mSave');
  await expect.poll(() => page.textContent('.modal .mrefuse').catch(() => null)).toBe(notice);
  expect(dialogs.slice(seen)).toEqual([]);
  expect(onDisk().length).toBe(before);
  expect(await page.locator('.modal').count()).toBe(1);
}

test('a flock\'s eggs, a male put in, eggs set, candled and hatched into the chicks\' page', async () => {
  const { page, dialogs } = await open([...FARM, HENS], '#/animal/hens');
  await page.waitForSelector('#aEggs');
  expect(await page.textContent('.eggscard')).toContain('Tap Eggs collected each day');

  await page.click('#aEggs');
  expect(await page.textContent('.modal h2')).toBe('Eggs collected - Reds');
  await refused(page, dialogs, 'How many eggs?');
  await typeInto(page, '#fEggs', '12');
  await typeInto(page, '#fBroken', '13');
  await refused(page, dialogs, 'Thrown out can\'t be more than the eggs collected.');
  await typeInto(page, '#fBroken', '2');
  await typeInto(page, '#fDate', '03/12/2026');
  await refused(page, dialogs, 'That date is in the future.');
  await typeInto(page, '#fDate', '03/11/2026');
  let from = onDisk().length;
  await save(page);
  expect(written(from)).toEqual([{ kind: 'eggs', data: { uid: 'hens', date: TODAY, count: 12, broken: 2 } }]);
  await expect.poll(() => page.textContent('.eggscard')).toContain('12 this week · 12 last 30 days · about 17% lay rate (10 birds)');
  expect(await page.textContent('.eggscard')).toContain('(2 thrown out)');

  await page.click('#aMaleIn');
  expect(await page.textContent('.modal h2')).toBe('Rooster put in with Reds');
  await typeInto(page, '#fWho', 'Big Red');
  from = onDisk().length;
  await save(page);
  expect(written(from)).toEqual([{ kind: 'dated', data: { uid: 'hens', date: TODAY, type: 'male_in', d: { who: 'Big Red' } } }]);
  await expect.poll(() => page.textContent('.eggscard')).toContain('Male in Mar 11');

  await page.click('#aSet');
  expect(await page.textContent('.modal h2')).toBe('Set eggs');
  expect(await page.textContent('#fPrev')).toContain('Hatch day 21: Apr 1');
  await typeInto(page, '#fCount', '3');
  await typeInto(page, '#fWhere', 'Incubator');
  from = onDisk().length;
  await save(page);
  const set = written(from);
  expect(set).toMatchObject([{ kind: 'unit.add', data: { kind: 'eggs', species: 'poultry', subtype: 'chicken', count: 3, source: 'hens', location: 'Incubator', birth: TODAY, name: 'Chickens eggs Mar 11' } }]);
  const eggsUid = set[0]!.data.uid as string;
  await page.waitForURL(`**#/animal/${eggsUid}`);
  await page.waitForSelector('.inccard');
  expect(await page.textContent('.inccard h3')).toBe('Day 0 of 21');

  await page.click('#aCandle');
  await typeInto(page, '#fOut', '5');
  from = onDisk().length;
  await save(page);
  expect(written(from)).toEqual([{ kind: 'dated', data: { uid: eggsUid, date: TODAY, type: 'candle', d: { removed: 3, note: '' } } }]);
  await expect.poll(() => page.textContent('.toast')).toContain('3 taken out - 0 left');

  await page.click('#aHatch');
  expect(await page.inputValue('#fHatched')).toBe('0');
  await typeInto(page, '#fHatched', '2');
  from = onDisk().length;
  await save(page);
  const hatch = written(from);
  expect(hatch).toMatchObject([{ kind: 'hatch', data: { uid: eggsUid, hatched: 2, unhatched: 0, group: { name: 'Chickens hatched Mar 11' } } }]);
  const chicks = (hatch[0]!.data.group as { uid: string }).uid;
  await page.waitForURL(`**#/animal/${chicks}`);
  await expect.poll(() => page.textContent('h1')).toContain('Chickens hatched Mar 11');
});

test('a goat\'s milk in gallons, and a hive\'s inspection, mite check, queen event and harvest', async () => {
  const { page, dialogs } = await open([...FARM, DAISY, HIVE], '#/animal/daisy');
  await page.waitForSelector('#aMilk');
  expect(await page.locator('.milkcard').count()).toBe(0);
  await page.click('#aMilk');
  expect(await page.textContent('.modal h2')).toBe('🥛 Milk - Daisy');
  expect(await page.inputValue('#fSlot')).toBe('am');
  expect(await page.evaluate(() => document.activeElement?.id)).toBe('fAmt');
  await page.keyboard.type('0');
  await refused(page, dialogs, 'How much milk?');
  await typeInto(page, '#fAmt', '6,5');
  await page.selectOption('#fUnit', 'gal');
  let from = onDisk().length;
  await save(page);
  expect(written(from)).toEqual([{ kind: 'milk', data: { uid: 'daisy', date: TODAY, amount: 6.5, unit: 'gal', lb: 55.9, slot: 'am', by: null, cid: null } }]);
  await expect.poll(() => page.textContent('.milkcard')).toContain('6.5 gal this week (Mon-Sun)');

  await page.goto(page.url().replace('#/animal/daisy', '#/animal/hive'));
  await page.waitForSelector('#aInspect');
  await page.click('#aInspect');
  await page.selectOption('#fQueen', 'no');
  await page.selectOption('#fEggs', 'no');
  await page.selectOption('#fCells', 'swarm');
  await page.check('#fCapped');
  from = onDisk().length;
  await save(page);
  const inspection = onDisk().slice(from);
  expect(inspection.map((e) => e.kind)).toEqual(['inspect', 'dated']);
  expect(new Set(inspection.map((e) => e.at)).size).toBe(1);
  expect(inspection[1]!.data).toEqual({ uid: 'hive', date: TODAY, type: 'queen_cells', d: { kind: 'swarm' } });
  await expect.poll(() => page.textContent('.toast')).toContain('No queen and no eggs');

  await page.click('#aMites');
  await typeInto(page, '#fBees', '0');
  await typeInto(page, '#fMites', '9');
  await refused(page, dialogs, 'How many bees were in the sample?');
  await typeInto(page, '#fBees', '300');
  expect(await page.textContent('#fPrev')).toContain('3 per 100');
  from = onDisk().length;
  await save(page);
  expect(written(from)).toEqual([{ kind: 'mite', data: { uid: 'hive', date: TODAY, method: 'alcohol', sampled: 300, mites: 9 } }]);
  await expect.poll(() => page.textContent('.hivecard')).toContain('(9/300 Alcohol wash)');

  await page.click('#aQueen');
  expect(await page.getAttribute('#fQueen', 'placeholder')).toBe('this year\'s mark colour: white');
  await page.selectOption('#fWhat', 'queen_introduced');
  await typeInto(page, '#fQueen', 'Carniolan, white');
  await save(page);
  await page.click('#aHarvest');
  await typeInto(page, '#fAmt', '30');
  await typeInto(page, '#fMoist', '18.7');
  from = onDisk().length;
  await save(page);
  expect(written(from)).toEqual([{ kind: 'dated', data: { uid: 'hive', date: TODAY, type: 'harvest', d: { frames: '', amount: '30', unit: 'lb', moisture: 18.7, note: '' } } }]);
  await expect.poll(() => page.textContent('.toast')).toContain('Moisture is high');
  const events = await page.locator('.hivecard li').allTextContents();
  expect(events.map((t) => t.replace(/\s+(Edit|✕).*$/, ''))).toEqual([
    'Mar 11 Harvest - 30 lb', 'Mar 11 New queen put in (Caged) - Carniolan, white', 'Mar 11 Capped queen cells found',
  ]);
  // On a phone the inspections table scrolls inside the card instead of spilling out of it.
  await page.setViewportSize({ width: 390, height: 844 });
  await expect.poll(() => page.$eval('.hivecard', (card) => card.scrollWidth - card.clientWidth)).toBe(0);
});

test('the Production page: week and month views, the arrows, the flock and milk filters, the week list', async () => {
  const eggs = (uid: string, date: string, count: number, slot = 'am') => line('eggs', { uid, date, count, broken: 0, slot });
  const milk = (uid: string, date: string, lb: number) => line('milk', { uid, date, lb, amount: lb, unit: 'lb', slot: 'am' });
  const { page } = await open([...FARM, HENS, BANTAMS, DAISY, HAZEL,
    eggs('hens', '2026-03-09', 8), eggs('ban', '2026-03-10', 3, 'pm'), eggs('hens', '2026-03-03', 6), eggs('hens', '2026-02-16', 5),
    milk('daisy', '2026-03-09', 4), milk('hazel', '2026-03-10', 3), milk('daisy', '2026-03-02', 2)], '#/production');
  await page.waitForSelector('#prodPg');
  expect(await page.textContent('#pLabel')).toBe('This week (Mar 9 - Mar 15)');
  expect(await page.isDisabled('#pNext')).toBe(true);
  expect(await page.locator('#pThis').count()).toBe(0);
  expect(await page.textContent('#prodPg .stats')).toContain('7 lbMilk so far');
  await page.screenshot({ path: '/tmp/production-week.png', fullPage: true });
  // The report card link stands as a button with its words in the middle (they sat on its top edge).
  expect(await page.$eval('#prodPg a.btn', (a) => {
    const range = document.createRange();
    range.selectNodeContents(a);
    const [text, box] = [range.getBoundingClientRect(), a.getBoundingClientRect()];
    return Math.abs((text.top + text.bottom) / 2 - (box.top + box.bottom) / 2) < 2;
  })).toBe(true);

  await page.click('#pPrev');
  await expect.poll(() => page.textContent('#pLabel')).toBe('Week of Mar 2 - Mar 8');
  expect(await page.isDisabled('#pNext')).toBe(false);
  const weekRows = await page.locator('h3:has-text("Eggs week by week") + table tr').allTextContents();
  expect(weekRows.slice(0, 3)).toEqual(['Week of Mar 2 - Mar 86 eggs0.5 dozen', 'Week of Feb 23 - Mar 10 eggs0 dozen', 'Week of Feb 16 - Feb 225 eggs0.4 dozen']);
  expect(weekRows).toHaveLength(3);

  await page.click('#pThis');
  await expect.poll(() => page.textContent('#pLabel')).toBe('This week (Mar 9 - Mar 15)');
  await page.selectOption('#pFlock', 'ban');
  await expect.poll(async () => (await page.locator('.stat', { hasText: 'Eggs so far' }).textContent())?.startsWith('3')).toBe(true);
  await page.selectOption('#pDoe', 'hazel');
  await expect.poll(async () => page.locator('.stat', { hasText: 'Milk so far' }).textContent()).toContain('3 lb');

  await page.click('#pMonth');
  await expect.poll(() => page.inputValue('#pMonthSel')).toBe('2026-03');
  expect(await page.locator('#pMonthSel option').allTextContents()).toEqual(['March 2026', 'February 2026']);
  await page.selectOption('#pFlock', '');
  await page.selectOption('#pMonthSel', '2026-02');
  await expect.poll(async () => page.locator('.stat', { hasText: 'Eggs (' }).textContent()).toBe('5Eggs (0.4 dozen)');
});

test('a stored snapshot: the Today notice until it is opened, its page marked seen on this device only, nothing written', async () => {
  const snap = line('snapshot', { month: '2026-02', data: { made: '2026-03-01', eggs: { total: 280, dozens: 23.3, perDay: 10, flocks: [] }, feeds: [] } });
  const { page } = await open([...FARM, HENS, snap], '#/today');
  await page.waitForSelector('.today .snapnote');
  expect(await page.textContent('.snapnote')).toBe('📊 February 2026 snapshot is ready - 280 eggs, money in / out and more. Open it');
  // "Open it" stands as a full button (it drew as an 18 px sliver around its words). Asked until the
  // page has laid it out: on a busy machine one run read the button before it had a box at all.
  await expect.poll(() => page.$eval('.snapnote a.btn', (a) => a.getBoundingClientRect().height)).toBeGreaterThanOrEqual(40);
  expect(await page.evaluate(() => localStorage.getItem('wbq-snap-seen'))).toBeNull();
  const before = onDisk().length;
  await page.click('.snapnote a');
  await page.waitForSelector('#snapPg');
  expect(await page.textContent('#snapPg h1')).toBe('📊 February 2026');
  expect(await page.textContent('#snapPg')).toContain('Saved Mar 1 - What the farm looked like at the end of the month.');
  expect(await page.evaluate(() => localStorage.getItem('wbq-snap-seen'))).toBe('2026-02');
  await page.screenshot({ path: '/tmp/production-snapshot.png', fullPage: true });
  await page.click('text=‹ Production');
  await page.waitForSelector('#prodPg .snaplist a');
  expect(await page.textContent('.snaplist')).toBe('February 2026 Saved Mar 1');
  await page.evaluate(() => (location.hash = '#/today'));
  await page.waitForSelector('.today');
  expect(await page.locator('.snapnote').count()).toBe(0);
  expect(onDisk().length).toBe(before);
  // Another device (its own web storage) still has the notice.
  const other = await dist.open('#/today', { width: 1100, height: 900 }, (p) => p.clock.install({ time: new Date(`${TODAY}T10:00:00`) }));
  await other.waitForSelector('.today .snapnote');
});

test('on 2026-03-01 the start-up\'s 15 s run of a parent device writes February\'s snapshot once', async () => {
  const { page } = await open([...FARM, HENS, line('eggs', { uid: 'hens', date: '2026-02-10', count: 9, broken: 0 }, 'pc-fixture', '2026-02-10T08:00:00.000Z')], '#/production', '2026-03-01');
  await page.waitForSelector('#prodPg');
  const snapshots = (): LogEvent[] => onDisk().filter((e) => e.kind === 'snapshot');
  expect(snapshots()).toEqual([]);
  await page.clock.runFor(16_000);
  await expect.poll(() => snapshots().length).toBe(1);
  expect(snapshots()[0]!.data).toMatchObject({ month: '2026-02', data: { month: '2026-02', made: '2026-03-01', eggs: { total: 9 } } });
  await page.clock.runFor(3_600_000);
  await page.waitForTimeout(300);
  expect(snapshots()).toHaveLength(1);
});

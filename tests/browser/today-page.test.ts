import { afterEach, beforeEach, expect, test } from 'vitest';
import type { Page } from 'playwright-core';
import { useDist } from './support/dist';
import { inPageOf } from './support/in-page';
import { lineMaker, recordsIn } from './support/record-file';
import type { LogEvent } from '../../web/core/log/event';

// The Today page and an animal's Reminders card on the built pages in Chromium, their records
// going through the real command layer.
const dist = useDist({ host: true });
const TODAY = '2026-06-10';

let pageErrors: string[] = [];
beforeEach(() => {
  dist.host!.emptyDataFolder();
  pageErrors = [];
});
afterEach(() => expect(pageErrors).toEqual([]));

const line = lineMaker('td', '2026-05-01T08:00:00.000Z');
const FARM = [line('farm.set', { name: 'Hillside Farm', units: 'imperial' }), line('terms.ok', { v: 1, by: 'Ann' })];
const doe = (uid: string, name: string, birth = '2026-05-01') =>
  line('unit.add', { uid, kind: 'animal', species: 'goat', sex: 'F', name, birth, status: 'active' });
const KIDS = [...FARM, doe('a', 'Ann'), doe('b', 'Bea'), doe('c', 'Cat'),
  doe('m', 'Mabel', '2023-03-01'), line('breed', { bid: 'b1', dam: 'm', sire: null, date: '2026-01-11' }),
  line('unit.add', { uid: 'e1', kind: 'eggs', species: 'poultry', subtype: 'chicken', count: 12, birth: '2026-05-24', name: 'Spring set', status: 'active' })];

const onDisk = (): LogEvent[] => recordsIn(dist.host!.dataFolder);

/** The farm planted with last month's snapshot on file, so the pages' timed snapshot never lands among the lines read back. */
const plant = (lines: readonly string[]): number => dist.plantRecords(lines, { today: TODAY });

async function open(lines: readonly string[], route: string): Promise<Page> {
  plant(lines);
  return dist.open(route, { width: 1100, height: 900 }, async (p) => {
    p.on('pageerror', (e) => pageErrors.push(String(e)));
    // This file drives the list form of the page; the home screen has its own tests.
    await p.addInitScript(() => localStorage.setItem('wbq-home', 'list'));
    await p.clock.install({ time: new Date(`${TODAY}T12:00:00Z`) });
  });
}

const row = (page: Page, title: string) => page.locator('.task', { hasText: title });

async function press(page: Page, selector: string): Promise<void> {
  await page.focus(selector);
  await page.keyboard.press('Enter');
}

test('a new farm gets the welcome with only "+ Add"', async () => {
  const page = await open(FARM, '#/today');
  await page.waitForSelector('.today .welcome');
  expect(await page.textContent('.welcome h2')).toBe('Welcome to Barnlow');
  expect(await page.locator('.welcome a').allTextContents()).toEqual(['+ Add']);
});

test('three does marked done in one append with UNDO; a snooze; the why line; the boards', async () => {
  const page = await open(KIDS, '#/today');
  await page.waitForSelector('.today .tsec');
  const headings = await page.locator('.today .tsec > h3').allTextContents();
  expect(headings.map((h) => h.replace(/ \d+$/, ''))).toEqual(['Late', 'Today', 'Bred - Due dates', 'Incubating', 'This week']);
  expect(headings.slice(2, 4)).toEqual(['Bred - Due dates 1', 'Incubating 1']);
  expect(await page.textContent('.board .brow.near')).toContain('Due Jun 10 · TODAY');
  expect(await page.locator('.board', { hasText: 'Incubating' }).textContent()).toContain('12 chicken eggs Day 17 of 21 lockdown Jun 11 · hatch Jun 14');

  const tattoo = row(page, 'Tattoo');
  expect(await tattoo.locator('.tmeta').textContent()).toBe('3 does: Ann, Bea, Cat · since May 15 · Goats');
  const before = onDisk().length;
  await press(page, '.task:has-text("Tattoo") [data-task="done"]');
  await expect.poll(() => page.textContent('.toast span')).toBe('Done (3)');
  const written = onDisk().slice(before);
  expect(written.map((e) => [e.kind, e.data.key, e.data.date, e.data.due])).toEqual(
    ['a', 'b', 'c'].map((uid) => ['task.done', expect.stringMatching(new RegExp(`\\|${uid}$`)), TODAY, '2026-05-15']));
  expect(new Set(written.map((e) => e.at)).size).toBe(1);
  await expect.poll(() => row(page, 'Tattoo').count()).toBe(0);

  await page.click('.toast .undo');
  await expect.poll(() => onDisk().slice(before + 3).map((e) => e.kind)).toEqual(['task.undo', 'task.undo', 'task.undo']);
  await expect.poll(() => row(page, 'Tattoo').count()).toBe(1);

  const weight = row(page, 'Monthly weight');
  expect(await weight.locator('.twhy').isHidden()).toBe(true);
  await press(page, '.task:has-text("Monthly weight") [data-task="why"]');
  expect(await weight.locator('.twhy').isVisible()).toBe(true);
  expect(await weight.locator('.twhy').textContent()).toMatch(/^Why this date: /);
  await press(page, '.task:has-text("Monthly weight") [data-task="snooze"]');
  await expect.poll(() => page.textContent('.toast span')).toBe("I'll show it again tomorrow.");
  expect(onDisk().slice(-3).map((e) => [e.kind, e.data.until])).toEqual(Array(3).fill(['task.snooze', '2026-06-11']));
  await expect.poll(() => row(page, 'Monthly weight').count()).toBe(0);
});

test("an animal's Reminders card lists its own reminders and marks one done", async () => {
  const page = await open(KIDS, '#/animal/a');
  await page.waitForSelector('.prof .task');
  const titles = await page.locator('.prof .task .tmain > b').allTextContents();
  expect(titles).toContain('Kid CDT shot #1');
  expect(await page.locator('.prof .task', { hasText: 'Kid CDT shot #1' }).locator('.tmeta').textContent()).toBe('Ann · Jun 12 (in 2 days) · Goats');
  await press(page, '.prof .task:has-text("Kid CDT shot #1") [data-task="done"]');
  await expect.poll(() => page.textContent('.toast span')).toBe('Done');
  expect(onDisk().at(-1)).toMatchObject({ kind: 'task.done', data: { key: 'gt_cdt_kid_1|a', date: TODAY, due: '2026-06-12' } });
  await expect.poll(() => page.locator('.prof .task', { hasText: 'Kid CDT shot #1' }).count()).toBe(0);
});

// Sixty does born early in the year: more late reminders than one page of the list holds.
const MANY_LATE = [...FARM, ...Array.from({ length: 60 }, (_, i) =>
  doe(`u${i}`, `Doe ${i}`, `2026-0${1 + (i % 3)}-${String(1 + (i % 28)).padStart(2, '0')}`))];

/** 120 does born a day apart from New Year: over a hundred late reminder rows. */
const MORE_LATE = [...FARM, ...Array.from({ length: 120 }, (_, i) =>
  doe(`v${i}`, `Doe ${i}`, new Date(Date.UTC(2026, 0, 1 + i)).toISOString().slice(0, 10)))];

test('a long "Late" list shows its first 50 rows; the button adds the rest, whose buttons write', async () => {
  const page = await open(MANY_LATE, '#/today');
  await page.waitForSelector('.today .tsec');
  const late = page.locator('.today .tsec', { has: page.locator('h3', { hasText: /^Late/ }) });
  const count = Number((await late.locator('h3 small').textContent())!);
  expect(count).toBeGreaterThan(50);
  expect(await late.locator('.task').count()).toBe(50);
  await press(page, '.today button[data-more="tasks-Late"]');
  await expect.poll(() => late.locator('.task').count()).toBe(Math.min(count, 100));
  if (count > 100) await press(page, '.today button[data-more="tasks-Late"]');
  await expect.poll(() => late.locator('.task').count()).toBe(count);
  expect(await page.locator('button[data-more="tasks-Late"]').count()).toBe(0);
  const lastRow = late.locator('.task').last();
  const keys = JSON.parse((await lastRow.getAttribute('data-keys'))!) as Array<[string, string | null]>;
  const before = onDisk().length;
  await lastRow.locator('button[data-task="done"]').click();
  await expect.poll(() => onDisk().slice(before).map((e) => [e.kind, e.data.key])).toEqual(keys.map(([key]) => ['task.done', key]));
});

/** Sixty-two does bred a month apart from 2016 on, none of it closed by a birth or a miss. */
const monthsOn = (i: number) => new Date(Date.UTC(2016, i, 1)).toISOString().slice(0, 10);
const LONG_OPEN = [...FARM, ...Array.from({ length: 62 }, (_, i) => [
  doe(`b${i}`, `Doe ${i}`, '2015-01-01'),
  line('breed', { bid: `br${i}`, dam: `b${i}`, sire: null, date: monthsOn(i) }),
]).flat(), ...Array.from({ length: 53 }, (_, i) =>
  line('unit.add', { uid: `s${i}`, kind: 'eggs', species: 'poultry', subtype: 'chicken', count: 12, birth: monthsOn(i), name: `Set ${i}`, status: 'active' }))];

test('years of open breedings and egg sets: each board shows 50, its button the rest, a row opens its animal', async () => {
  const page = await open(LONG_OPEN, '#/today');
  const board = page.locator('.today .tsec.board', { has: page.locator('h3', { hasText: /^Bred - Due dates/ }) });
  await board.waitFor();
  expect(await board.locator('h3').textContent()).toBe('Bred - Due dates 62');
  expect(await board.locator('.brow').count()).toBe(50);
  expect(await board.locator('button[data-more]').textContent()).toBe('Show the last 12');
  await press(page, '.today button[data-more="due-dates"]');
  await expect.poll(() => board.locator('.brow').count()).toBe(62);
  expect(await board.locator('button[data-more]').count()).toBe(0);
  expect(await board.locator('.brow b').last().textContent()).toBe('Doe 61');
  const sets = page.locator('.today .tsec.board', { has: page.locator('h3', { hasText: /^Incubating/ }) });
  expect(await sets.locator('h3').textContent()).toBe('Incubating 53');
  expect(await sets.locator('.brow').count()).toBe(50);
  await press(page, '.today button[data-more="incubating"]');
  await expect.poll(() => sets.locator('.brow').count()).toBe(53);
  expect(await sets.locator('button[data-more]').count()).toBe(0);
  expect(await board.locator('.brow').count()).toBe(62);
  await board.locator('.brow').last().focus();
  await page.keyboard.press('Enter');
  await expect.poll(() => page.evaluate(() => location.hash)).toBe('#/animal/b61');
});

/** Today opened on `count` open problems ("Gate 0" the oldest), once the start's own write has drawn it again. */
async function openOnProblems(count: number): Promise<Page> {
  // Sent from this device, so none of them pops up over the page.
  const me = String(await dist.host!.invoke('device_id'));
  const reports = Array.from({ length: count }, (_, i) =>
    line('problem.report', { id: `pr${i}`, date: '2026-06-09', kind: 'fence', urgency: 'today', photo: `ph${i}`, where: 'Back pasture', note: `Gate ${i}`, by: null }, me));
  const page = await open([...FARM, ...reports], '#/today');
  // The page enters this device in the device list, and draws again once that is written.
  await expect.poll(() => onDisk().filter((e) => e.kind === 'device.set').length, { timeout: 10_000 }).toBe(1);
  await page.waitForTimeout(500);
  return page;
}

test('seventy open problems: the section counts all, draws fifty; the button adds the rest, whose buttons write', async () => {
  const page = await openOnProblems(70);
  await page.waitForSelector('.today section.problems');
  const rows = page.locator('.today section.problems li.prob');
  expect(await page.textContent('.today section.problems h2')).toBe('⚠ Problems (70)');
  expect(await rows.count()).toBe(50);
  // The newest report first.
  expect(await rows.first().textContent()).toContain('Gate 69');
  expect(await page.textContent('button[data-more="problems"]')).toBe('Show the last 20');
  await press(page, '.today button[data-more="problems"]');
  await expect.poll(() => rows.count()).toBe(70);
  expect(await page.locator('button[data-more="problems"]').count()).toBe(0);
  expect(await rows.last().textContent()).toContain('Gate 0');
  const before = onDisk().length;
  await press(page, '.today section.problems [data-prack="pr0"]');
  // (This device enters itself in the device list with its first write.)
  await expect.poll(() => onDisk().slice(before).filter((e) => e.kind !== 'device.set').map((e) => [e.kind, e.data.id]), { timeout: 10_000 }).toEqual([['problem.ack', 'pr0']]);
});

/** Another device's farm name arriving as a sync does: the page on screen is drawn again from outside. */
async function outsideRedraw(page: Page, marked: string, name: string): Promise<void> {
  await page.evaluate((selector) => document.querySelector(selector)!.setAttribute('data-before', ''), marked);
  const arriving = { id: `far-${name}`, at: `${TODAY}T11:00:00.000Z`, dev: 'phone-kid', kind: 'farm.set', data: { name } };
  expect(await inPageOf(page, 'return await pages.mergeEvents(arg);', [arriving])).toBe(1);
  await page.waitForSelector(`${marked}:not([data-before])`);
  expect(await page.textContent('header.top small')).toBe(name);
}

/** Away to another page by its entry in the bar, then back with the browser's Back. */
async function awayAndBack(page: Page, gone: string): Promise<void> {
  await page.click('nav.wide a[href="#/animals"]');
  await page.waitForSelector(gone, { state: 'detached' });
  await page.goBack();
}

test('the problems shown after "Show 50 more" stay through a redraw from another device; another page and back shows fifty', async () => {
  const page = await openOnProblems(120);
  const rows = page.locator('.today section.problems li.prob');
  await press(page, '.today button[data-more="problems"]');
  await expect.poll(() => rows.count()).toBe(100);

  await outsideRedraw(page, '.today section.problems', 'Hillside Farm (synced)');
  expect(await rows.count()).toBe(100);
  expect(await page.textContent('button[data-more="problems"]')).toBe('Show the last 20');
  expect(await rows.last().textContent()).toContain('Gate 20');

  await awayAndBack(page, '.today');
  await page.waitForSelector('.today section.problems');
  expect(await rows.count()).toBe(50);
  expect(await page.textContent('button[data-more="problems"]')).toBe('Show 50 more (70 left)');
});

test('on the home screen the reminders opened with "Show all" and a further page stay open through a redraw from outside', async () => {
  plant(MORE_LATE);
  const page = await dist.open('#/today', { width: 1100, height: 900 }, async (p) => {
    p.on('pageerror', (e) => pageErrors.push(String(e)));
    await p.clock.install({ time: new Date(`${TODAY}T12:00:00Z`) });
  });
  await expect.poll(() => onDisk().filter((e) => e.kind === 'device.set').length, { timeout: 10_000 }).toBe(1);
  await page.waitForTimeout(500);
  await page.waitForSelector('.natt');
  const late = page.locator('.natt .tsec', { has: page.locator('h3', { hasText: /^Late/ }) });
  const count = Number((await late.locator('h3 small').textContent())!);
  expect(count).toBeGreaterThan(103);
  await press(page, '#hShowAll');
  await press(page, '.natt button[data-more="natt-0"]');
  await expect.poll(() => late.locator('.task').count()).toBe(103);

  await outsideRedraw(page, '.natt', 'Hillside Farm (synced)');
  expect(await late.locator('.task').count()).toBe(103);
  expect(await page.locator('#hShowAll').count()).toBe(0);

  await awayAndBack(page, '.natt');
  await page.waitForSelector('.natt #hShowAll');
  expect(await late.locator('.task').count()).toBe(3);
});

test('on the home screen "Show all" adds the further reminders a page at a time, wired', async () => {
  plant(MANY_LATE);
  const page = await dist.open('#/today', { width: 1100, height: 900 }, async (p) => {
    p.on('pageerror', (e) => pageErrors.push(String(e)));
    await p.clock.install({ time: new Date(`${TODAY}T12:00:00Z`) });
  });
  await page.waitForSelector('.natt');
  const late = page.locator('.natt .tsec', { has: page.locator('h3', { hasText: /^Late/ }) });
  const count = Number((await late.locator('h3 small').textContent())!);
  expect(await late.locator('.task').count()).toBe(3);
  await press(page, '#hShowAll');
  await expect.poll(() => late.locator('.task').count()).toBe(Math.min(count, 53));
  while (await page.locator('.natt button[data-more="natt-0"]').count()) await press(page, '.natt button[data-more="natt-0"]');
  await expect.poll(() => late.locator('.task').count()).toBe(count);
  const lastRow = late.locator('.task').last();
  const before = onDisk().length;
  await lastRow.locator('button[data-task="snooze"]').click();
  await expect.poll(() => onDisk().slice(before).map((e) => e.kind)).toContain('task.snooze');
});

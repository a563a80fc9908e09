import { expect, test } from 'vitest';
import type { Page } from 'playwright-core';
import { lastMonthSnapshotLine, lineMaker } from './support/record-file';
import { oakHollowFarm, useSettingsRun } from './support/settings-run';
import { inPageOf } from './support/in-page';
import { appVersion } from '../../scripts/version.mjs';

// The Settings cards with a Save of their own, on the built pages with the real command layer: what a
// parent types there stays while a change from another device arrives, and their Save stores it.
const { dist, onDisk, pageErrors } = useSettingsRun();

const line = lineMaker('st', '2026-05-01T08:00:00.000Z');
const FARM = oakHollowFarm(line);

/** Opens Settings at a group on the farm above; this browser is listed as its PC, so the start writes nothing. */
async function open(group: string): Promise<{ page: Page; me: string }> {
  const me = String(await dist.host!.invoke('device_id'));
  dist.plantRecords([...FARM, line('device.set', { dev: me, kind: 'pc', name: '', pid: null, ver: appVersion() }, me), lastMonthSnapshotLine(undefined, me)]);
  const page = await dist.open(`#/settings/${group}`, { width: 1100, height: 900 }, async (p) => {
    p.on('pageerror', (e) => pageErrors.push(String(e)));
  });
  await page.waitForSelector('#setCol .setbar');
  return { page, me };
}

/** Another device's lines merged as a sync brings them: a new person, and a place the farm did not have. */
async function mergeFromElsewhere(page: Page): Promise<void> {
  const at = new Date().toISOString();
  const events = [
    { id: 'far-1', at, dev: 'pc-old', kind: 'person.set', data: { pid: 'pBo', name: 'Bo', role: 'parent', color: '#3c3', active: true } },
    { id: 'far-2', at, dev: 'pc-old', kind: 'farm.set', data: { locations: ['Creek'] } },
  ];
  const added = await inPageOf<number>(page, `
    const count = pages.appState.log.length;
    await pages.mergeEvents(arg);
    while (pages.appState.log.length === count) await new Promise((r) => setTimeout(r, 50));
    await new Promise((r) => requestAnimationFrame(() => setTimeout(r, 100)));
    return pages.appState.log.length - count;`, events);
  expect(added).toBe(2);
}

async function typeInto(page: Page, selector: string, text: string): Promise<void> {
  await page.click(selector);
  await page.keyboard.press('Control+A');
  await page.keyboard.type(text);
}

interface CardCase {
  card: string;
  group: string;
  /** Brings up the field to type in, where the card asks for a step first. */
  start?: (page: Page) => Promise<unknown>;
  field: string;
  typed: string;
  save: (page: Page) => Promise<unknown>;
  kind: 'farm.set' | 'device.set';
  /** What the saved line holds of the typing. */
  stored: (data: Record<string, unknown>) => unknown;
  expected: unknown;
}

const click = (selector: string) => (page: Page) => page.click(selector);
type Checklist = Array<{ items: string[] }>;

const CASES: CardCase[] = [
  {
    card: 'this PC\'s name', group: 'people', field: '#devName', typed: 'Barn PC',
    save: (page) => page.keyboard.press('Tab'),
    kind: 'device.set', stored: (d) => d.name, expected: 'Barn PC',
  },
  {
    card: 'a year-end line of our own', group: 'money',
    start: async (page) => {
      await page.click('#taxLinesCard summary:text("Expenses")');
      await page.selectOption('select[data-key="expense|feed"]', '__own');
    },
    field: '.ylOwn input', typed: 'Line 99 - Hay and grain',
    save: click('.ylOwn button'),
    kind: 'farm.set', stored: (d) => (d.taxLines as Record<string, string>)['expense|feed'], expected: 'Line 99 - Hay and grain',
  },
  {
    card: 'a new place, added to the one that came in meanwhile', group: 'farm', field: '#locNew', typed: 'North pasture',
    save: click('#locAddBtn'),
    kind: 'farm.set', stored: (d) => d.locations, expected: ['Creek', 'North pasture'],
  },
  {
    card: 'a grass word', group: 'farm', field: '#gwNew', typed: 'Knee high',
    save: click('#gwAdd'),
    kind: 'farm.set', stored: (d) => (d.grassWords as string[]).includes('Knee high'), expected: true,
  },
  {
    card: 'the goats\' trim days', group: 'animals', field: '#trimDays-goat', typed: '45',
    save: click('#trimSave'),
    kind: 'farm.set', stored: (d) => d.trimDays, expected: { goat: 45 },
  },
  {
    card: 'our own word for the parent devices', group: 'people',
    start: (page) => page.selectOption('#wP', '__own'),
    field: '#wPOne', typed: 'ranch boss',
    save: click('#wSave'),
    kind: 'farm.set', stored: (d) => (d.words as { parent: { one: string } }).parent.one, expected: 'ranch boss',
  },
  {
    card: 'a processing checklist item', group: 'processing',
    start: click('#procSettings [data-pedit="poultry"]'),
    field: '#procSettings [data-pitem="0-0"]', typed: 'Sharpen the knives the night before',
    save: click('#procSettings [data-pe="save"]'),
    kind: 'farm.set', stored: (d) => (d.procLists as Record<string, Checklist>).poultry![0]!.items[0], expected: 'Sharpen the knives the night before',
  },
  {
    card: 'the photo keep limits', group: 'alerts', field: '#phFun', typed: '4',
    save: click('#phSave'),
    kind: 'farm.set', stored: (d) => (d.photoKeep as Record<string, number>).fun, expected: 4,
  },
];

test.each(CASES)('$card: kept through a change from another device, and saved', async (c) => {
  const { page, me } = await open(c.group);
  await c.start?.(page);
  await typeInto(page, c.field, c.typed);
  await mergeFromElsewhere(page);
  expect(await page.inputValue(c.field)).toBe(c.typed);
  // The page was held: the person who came in is not listed yet.
  expect(await page.textContent('#peopleCard')).not.toContain('Bo');

  const before = onDisk().length;
  await c.save(page);
  const ours = () => onDisk().slice(before).filter((e) => e.dev === me && e.kind === c.kind);
  await expect.poll(() => ours().length).toBe(1);
  expect(c.stored(ours()[0]!.data as Record<string, unknown>)).toEqual(c.expected);
  // Saved, the page is drawn again from the farm as it is now.
  await expect.poll(() => page.textContent('#peopleCard')).toContain('Bo');
});

interface BoxCase {
  box: string;
  group: string;
  field: string;
  /** Typed with the field's value selected (a time field takes digits per part). */
  keys: string;
  shown: string;
  /** What this device's settings hold once the person leaves the box. */
  stored: Record<string, unknown>;
}

const BOXES: BoxCase[] = [
  { box: 'the screen edge at the top', group: 'device', field: '#sEdgeTop', keys: '30', shown: '30', stored: { edgeTop: 30 } },
  { box: 'the start of quiet hours', group: 'alerts', field: '#sQuietFrom', keys: '1030PM', shown: '22:30', stored: { quietFrom: '22:30' } },
];

const devicePrefs = (page: Page): Promise<Record<string, unknown>> =>
  page.evaluate(() => JSON.parse(localStorage.getItem('wbq-device') ?? '{}') as Record<string, unknown>);

test.each(BOXES)('$box, stored as it changes: kept through a change from another device while typed in', async (c) => {
  const { page } = await open(c.group);
  await page.click(c.field);
  if (c.field === '#sEdgeTop') await page.keyboard.press('Control+A');
  await page.keyboard.type(c.keys);
  await mergeFromElsewhere(page);
  expect(await page.inputValue(c.field)).toBe(c.shown);
  expect(await page.evaluate((f) => document.activeElement === document.querySelector(f), c.field)).toBe(true);
  expect(await page.textContent('#peopleCard')).not.toContain('Bo');

  // Tab goes through a time field's parts before it leaves the field.
  const active = (): Promise<string | undefined> => page.evaluate(() => document.activeElement?.id);
  for (let presses = 0; presses < 4 && (await active()) === c.field.slice(1); presses++) await page.keyboard.press('Tab');
  const next = await active();
  await expect.poll(() => devicePrefs(page)).toMatchObject(c.stored);
  // Left, the box lets the page go: the change held back meanwhile is drawn, the box shows what it
  // stored, and the field the person tabbed into keeps the focus in the new drawing.
  await expect.poll(() => page.textContent('#peopleCard')).toContain('Bo');
  expect(await page.inputValue(c.field)).toBe(c.shown);
  expect(next).toBeTruthy();
  expect(await page.evaluate(() => document.activeElement?.id)).toBe(next);
});

test('a box that stores itself when left draws the page again, and the keys pressed next reach the control tabbed into', async () => {
  const { page, me } = await open('people');
  // Next after the name is the first device row's Edit, which has no id of its own.
  const tabbedInto = await page.getAttribute('[data-dev-edit]', 'data-dev-edit');
  expect(tabbedInto).toBeTruthy();
  await typeInto(page, '#devName', 'Barn PC');
  const box = (await page.$('#devName'))!;
  await page.keyboard.press('Tab');
  await expect.poll(() => onDisk().filter((e) => e.dev === me && e.kind === 'device.set').at(-1)?.data.name).toBe('Barn PC');
  // The page is drawn again (the box left is gone; the save may land before or after this looks).
  await expect.poll(() => box.evaluate((el) => el.isConnected)).toBe(false);
  expect(await page.evaluate(() => document.activeElement?.getAttribute('data-dev-edit'))).toBe(tabbedInto);
  await page.keyboard.press('Enter');
  await page.waitForSelector('.modal');
});

test('the change held back while a box was typed in waits for a click that leaves the box to end, so the click is not lost', async () => {
  const { page } = await open('device');
  const theme = async (): Promise<unknown> => (await devicePrefs(page)).theme;
  const themeBefore = await theme();
  await page.click('#sEdgeBot');
  await page.keyboard.press('Control+A');
  await page.keyboard.type('30');
  await mergeFromElsewhere(page);
  // A slow press on the light / dark switch: the box is left as the button goes down, and the
  // button comes up a while later.
  const button = await page.locator('#modeBtn, #modeBtn2').locator('visible=true').first().elementHandle();
  const box = (await button!.boundingBox())!;
  await page.mouse.move(box.x + box.width / 2, box.y + box.height / 2);
  await page.mouse.down();
  await new Promise((resolve) => setTimeout(resolve, 400));
  expect(await button!.evaluate((el) => el.isConnected)).toBe(true);
  await page.mouse.up();
  await expect.poll(theme).not.toBe(themeBefore);
  await expect.poll(() => page.textContent('#peopleCard')).toContain('Bo');
  expect(await devicePrefs(page)).toMatchObject({ edgeBot: 30 });
});

import { afterEach, expect, test } from 'vitest';
import type { Page } from 'playwright-core';
import { lineMaker, localDate } from './support/record-file';
import { useSettingsRun } from './support/settings-run';
import { recordDialogs, shownRefusal, type SeenDialog } from './support/dialogs';
import { rebuildState } from '../../web/core/log/rebuild-state';
import type { LogEvent } from '../../web/core/log/event';

// The "Chore times", "Phone alerts" (the planner's settings and this device's rows) and "Breeds
// you typed in" cards on the built pages, each save read back from the record file.
const { dist, onDisk, pageErrors } = useSettingsRun();

const line = lineMaker('sh', '2026-05-01T08:00:00.000Z');
const FARM = [
  line('device.set', { dev: 'pc-old', kind: 'pc', name: 'Office PC', pid: null, ver: '0.6.50' }, 'pc-old'),
  line('terms.ok', { v: 1, by: 'Ann' }, 'pc-old'),
  line('farm.set', { name: 'Oak Hollow' }, 'pc-old'),
];

let native: SeenDialog[] = [];
afterEach(() => expect(native).toEqual([]));

async function open(lines: readonly string[], route: string): Promise<Page> {
  dist.plantRecords(lines, { today: localDate(), snapshotBy: 'pc-old' });
  const page = await dist.open(route, { width: 1100, height: 900 }, async (p) => {
    p.on('pageerror', (e) => pageErrors.push(String(e)));
    native = recordDialogs(p);
  });
  await page.waitForSelector('#setCol .setbar');
  return page;
}

/** Lines written by one action: after `before` lines, all sharing one time stamp. */
function batchAfter(before: number): LogEvent[] {
  const added = onDisk().slice(before);
  expect(new Set(added.map((e) => e.at)).size).toBe(1);
  return added;
}

/** Types a time into a time field, hour first, by key presses. */
async function typeTime(page: Page, selector: string, digits: string): Promise<void> {
  await page.focus(selector);
  await page.keyboard.type(digits);
}

const device = (page: Page) => page.evaluate(() => JSON.parse(localStorage.getItem('wbq-device') ?? '{}') as Record<string, unknown>);

test('chore times, the check-off limit and the surprise box are saved together as one farm.set', async () => {
  const page = await open(FARM, '#/settings/chores');
  expect(await page.inputValue('#sSlot-am')).toBe('07:00');
  expect(await page.inputValue('#sCheckEarly')).toBe('120');
  await typeTime(page, '#sSlot-am', '0630AM');
  await typeTime(page, '#sSlot-pm', '0715PM');
  await page.selectOption('#sCheckEarly', '60');
  await page.uncheck('#sSurprise');
  expect(await page.isVisible('#saveBar')).toBe(true);
  const before = onDisk().length;
  await page.click('#saveBar [data-save-settings]');
  await expect.poll(() => onDisk().length).toBe(before + 1);
  const batch = batchAfter(before);
  expect(batch.map((e) => e.kind)).toEqual(['farm.set']);
  expect(batch[0]!.data).toMatchObject({ choreTimes: { am: '06:30', mid: '13:00', pm: '19:15' }, checkEarly: 60, surprise: false });
  expect(rebuildState(onDisk()).farm).toMatchObject({ name: 'Oak Hollow', choreTimes: { am: '06:30', pm: '19:15' }, checkEarly: 60, surprise: false });
  // Drawn again from the record file.
  await page.waitForSelector('#sSlot-am');
  expect(await page.inputValue('#sSlot-am')).toBe('06:30');
  expect(await page.inputValue('#sCheckEarly')).toBe('60');
  expect(await page.isChecked('#sSurprise')).toBe(false);
});

test('phone alerts: a fourth lead of a kind is refused in the card and nothing is written; the time and three leads save as one farm.set', async () => {
  const page = await open(FARM, '#/settings/alerts');
  await typeTime(page, '#sAlertTime', '0545AM');
  for (const lead of ['10d', '7d', '3d', '1d']) await page.check(`input[name="sLead-big"][value="${lead}"]`);
  await page.check('input[name="sLead-timed"][value="1h"]');
  const before = onDisk().length;
  await page.click('#saveBar [data-save-settings]');
  await expect.poll(() => shownRefusal(page, '#alertsCard')).toEqual({ text: 'Up to 3 alerts for each kind.', focus: 'sLead-big' });
  expect(onDisk()).toHaveLength(before);
  expect(await page.isVisible('#saveBar')).toBe(true);

  await page.uncheck('input[name="sLead-big"][value="3d"]');
  await page.click('#saveBar [data-save-settings]');
  await expect.poll(() => onDisk().length).toBe(before + 1);
  const batch = batchAfter(before);
  expect(batch.map((e) => e.kind)).toEqual(['farm.set']);
  expect(batch[0]!.data).toMatchObject({ alertTime: '05:45', alertDefaults: { big: ['10d', '7d', '1d'], timed: ['1h'], other: [] } });
  expect(rebuildState(onDisk()).farm.alertDefaults).toEqual({ big: ['10d', '7d', '1d'], timed: ['1h'], other: [] });
  await page.waitForSelector('#alertsCard');
  expect(await page.locator('#alertsCard .mrefuse').count()).toBe(0);
  expect(await page.inputValue('#sAlertTime')).toBe('05:45');
});

test("phone alerts: this device's check-off alerts and quiet hours are stored on this device at once, nothing written", async () => {
  const page = await open(FARM, '#/settings/alerts');
  const before = onDisk().length;
  await page.selectOption('#sDoneAlerts', 'off');
  await page.waitForFunction(() => document.querySelector('.toast')?.textContent?.includes('Saved for this device'));
  await typeTime(page, '#sQuietFrom', '1030PM');
  await page.keyboard.press('Tab');
  await page.waitForFunction(() => document.querySelector('.toast')?.textContent?.includes('Quiet hours saved for this device'));
  expect(await device(page)).toMatchObject({ doneAlerts: 'off', quietFrom: '22:30' });
  expect(onDisk()).toHaveLength(before);
  await page.reload();
  await page.waitForSelector('#sDoneAlerts');
  expect([await page.inputValue('#sDoneAlerts'), await page.inputValue('#sQuietFrom'), await page.inputValue('#sQuietTo')]).toEqual(['off', '22:30', '06:00']);
});

test('a breed typed on the Add page is written with the animal in one batch and listed, as text, under "Breeds you typed in"', async () => {
  const page = await open(FARM, '#/settings/animals');
  expect(await page.textContent('#breedsCard')).toContain('None yet - Pick "+ Type a new breed" in any breed list.');
  await page.evaluate(() => { location.hash = '#/add'; });
  await page.click('[data-addsp="goat"]');
  await page.click('#fName');
  await page.keyboard.type('Hazel');
  await page.selectOption('#fBreedSel', '__new__');
  await page.click('#fBreedNew');
  const breed = 'Arapawa <img src=x onerror="document.title=1">';
  await page.keyboard.type(breed);
  const before = onDisk().length;
  await page.click('#addSave');
  await expect.poll(() => page.evaluate(() => location.hash)).toMatch(/^#\/animal\//);
  const batch = batchAfter(before);
  expect(batch.map((e) => e.kind)).toEqual(['breed.custom', 'unit.add']);
  expect(batch[0]!.data).toEqual({ species: 'goat', name: breed });

  await page.evaluate(() => { location.hash = '#/settings/animals'; });
  await page.waitForSelector('#breedsCard');
  expect(await page.locator('#breedsCard p').allTextContents()).toEqual([`Goats: ${breed}`]);
  expect(await page.locator('#breedsCard img').count()).toBe(0);
  expect(await page.locator('#breedsCard p b').textContent()).toBe('Goats');
});

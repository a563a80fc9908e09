import { afterEach, expect, test } from 'vitest';
import type { Page } from 'playwright-core';
import { lineMaker, localDate } from './support/record-file';
import { oakHollowFarm, useSettingsRun } from './support/settings-run';
import { hashPin } from '../../web/core/store/pin';
import { recordDialogs, REFUSABLE_WRITES, refuseWrites, shownRefusal, type SeenDialog } from './support/dialogs';
import { toastsSeen, watchToasts } from './support/toasts';

// The Settings page's groups and filter, a child's phone (locked cards, helper mode and the PIN),
// and the Devices card, on the built pages with the real command layer.
const { dist, onDisk, pageErrors } = useSettingsRun();

let native: SeenDialog[] = [];
afterEach(() => expect(native).toEqual([]));

const line = lineMaker('sg', '2026-05-01T08:00:00.000Z');
const cara = line('person.set', { pid: 'kCara', name: 'Cara', role: 'youth', color: '#c33', active: true });
const FARM = oakHollowFarm(line);

/**
 * Plants the farm with last month's snapshot on file, signed by a parent device (the old PC unless
 * told), so a PC's own snapshot 15 s after start never draws the page again in the middle of a test.
 */
async function open(
  lines: readonly string[], route = '#/settings', init?: (p: Page) => Promise<unknown>, snapshotBy = 'pc-old',
): Promise<Page> {
  dist.plantRecords(lines, { today: localDate(), snapshotBy });
  return dist.open(route, { width: 1100, height: 900 }, async (p) => {
    p.on('pageerror', (e) => pageErrors.push(String(e)));
    native = recordDialogs(p);
    await init?.(p);
  });
}

const visibleTitles = (page: Page): Promise<string[]> =>
  page.$$eval('#setCol .setcards > .card', (cards) =>
    cards.filter((c) => !(c as HTMLElement).hidden).map((c) => (c.querySelector('h2, h3')?.childNodes[0]?.textContent ?? '').trim()));
const openGroups = (page: Page): Promise<string[]> =>
  page.$$eval('details.setgroup', (ds) => ds.filter((d) => (d as HTMLDetailsElement).open && !(d as HTMLElement).hidden).map((d) => (d as HTMLElement).dataset.group ?? ''));

test('every card sits in its group; the filter finds PIN, sync and logo; a group route opens its group', async () => {
  const page = await open(FARM, '#/settings');
  await page.waitForSelector('#setCol .setbar');
  const groups = await page.$$eval('details.setgroup', (ds) =>
    ds.map((d) => [(d as HTMLElement).dataset.group, [...d.querySelectorAll('.setcards > .card')].map((c) => (c.querySelector('h2, h3')?.childNodes[0]?.textContent ?? '').trim())]));
  expect(Object.fromEntries(groups)).toEqual({
    farm: ['📍 Locations', '🌱 Pastures: grass condition words', 'Farm'],
    animals: ['✂ Nail / hoof trims', "💊 Medicine - your farm's products", 'Import a pedigree', 'Breeds you typed in', 'How the dates work'],
    processing: ['🔪 Processing'],
    chores: ['Chore times', 'Cheers on this device'],
    people: ['Devices', 'Sync phones + PC', '🔗 Farm sitter links', 'What we call them', 'People'],
    device: ['Light / Dark mode', 'This device'],
    alerts: ['📷 Photos', '🩺 Medical entries from helpers', 'Phone alerts'],
    money: ['Feed tracking', 'Year-end records - where each category goes'],
    backup: ['Import from a spreadsheet', 'Your records are yours', 'Where your records and pictures are kept', 'About'],
    other: ['⏱ Chore timers', 'Rules & sources'],
  });
  expect(await page.textContent('#sg-farm summary')).toBe('🏡 Farm & places Locations · Pastures: grass condition words · Farm');
  expect(await openGroups(page)).toEqual([]);

  // Open one group by hand: stored for this device.
  await page.click('#sg-chores summary');
  await expect.poll(() => page.evaluate(() => JSON.parse(localStorage.getItem('wbq-device') ?? '{}').setOpen)).toEqual(['chores']);

  await page.click('#setFind');
  await page.keyboard.type('PIN');
  expect(await visibleTitles(page)).toEqual(['This device']);
  expect(await openGroups(page)).toEqual(['device']);
  for (const [word, titles] of [
    ['sync', ['Devices', 'Sync phones + PC', '🔗 Farm sitter links', 'What we call them', 'People', 'Where your records and pictures are kept']],
    ['logo', ['Farm']],
    ['zebra', []],
  ] as const) {
    await page.fill('#setFind', '');
    await page.click('#setFind');
    await page.keyboard.type(word);
    expect(await visibleTitles(page)).toEqual(titles);
  }
  expect(await page.isVisible('#setNone')).toBe(true);
  expect(await page.textContent('#setNone')).toBe('No setting matches that.');
  // Clearing the filter brings back the stored open groups.
  await page.fill('#setFind', '');
  await page.dispatchEvent('#setFind', 'input');
  expect(await openGroups(page)).toEqual(['chores']);
  expect(await page.isVisible('#setNone')).toBe(false);

  // A kept filter is applied again on the next draw; a group route clears it and opens that group.
  await page.click('#setFind');
  await page.keyboard.type('logo');
  await page.evaluate(() => (location.hash = '#/today'));
  await page.evaluate(() => (location.hash = '#/settings'));
  await page.waitForSelector('#setCol .setbar');
  expect(await page.inputValue('#setFind')).toBe('logo');
  expect(await visibleTitles(page)).toEqual(['Farm']);
  await page.evaluate(() => (location.hash = '#/settings/people'));
  await page.waitForSelector('#setCol .setbar');
  expect(await page.inputValue('#setFind')).toBe('');
  expect(await openGroups(page)).toEqual(['chores', 'people']);

  // "Close all" and "Open all".
  await page.click('#setCloseAll');
  expect(await openGroups(page)).toEqual([]);
  await page.click('#setOpenAll');
  expect(await openGroups(page)).toHaveLength(10);
});

test('a child phone sees the farm-wide cards locked, goes to helper mode, and leaves it only with the PIN', async () => {
  const me = String(await dist.host!.invoke('device_id'));
  const pinHash = await hashPin('2468');
  const lines = [...FARM, cara, line('farm.set', { pinHash }, 'pc-old'), line('device.set', { dev: me, kind: 'phone', name: '', pid: 'kCara' }, me)];
  const page = await open(lines, '#/settings');
  await page.waitForSelector('#setCol .setbar');
  await page.click('#setOpenAll');
  const locked = await page.$$eval('#setCol .card.locked', (cards) => cards.map((c) => [c.querySelector('h2')?.childNodes[0]?.textContent?.trim(), c.querySelector('.lockline')?.textContent]));
  expect(locked).toEqual([
    ['Farm', '🔒 Set on the PC or a parent phone.'],
    ['Chore times', '🔒 Set on the PC or a parent phone.'],
    ['People', '🔒 Set on the PC or a parent phone.'],
    ['Feed tracking', '🔒 Set on the PC or a parent phone.'],
  ]);
  expect(await page.isDisabled('#sFarmName')).toBe(true);
  expect(await page.isDisabled('#farmCard [data-save-settings]')).toBe(true);
  expect(await page.isDisabled('#sAddPerson')).toBe(true);
  // The parent PIN is set on the PC or a parent phone only.
  expect(await page.isDisabled('#sPin')).toBe(true);
  expect(await page.textContent('#thisDeviceCard #sPinLocked')).toBe('🔒 Set on the PC or a parent phone.');
  // The parent-only cards are absent.
  for (const id of ['#medCard', '#sg-processing']) expect(await page.$(id)).toBeNull();
  expect(await page.textContent('#setCol')).not.toContain('Year-end records');
  // The device table shows rights as words, without buttons.
  expect(await page.$$eval('#devicesCard tbody tr', (rows) => rows.map((r) => [...r.querySelectorAll('td')].map((td) => td.textContent)))).toEqual([
    ['💻 Office PC', 'Shared', '0.6.50', expect.any(String), 'Yes (PC)', 'Yes'],
    ['📱 Phone (This one)', 'Cara', expect.any(String), expect.any(String), 'No', 'No'],
  ]);

  const before = onDisk().length;
  await page.selectOption('#sPerson', 'kCara');
  await page.click('#sHelperMode');
  await page.waitForSelector('#yParent');
  expect(await page.evaluate(() => JSON.parse(localStorage.getItem('wbq-device') ?? '{}'))).toMatchObject({ person: 'kCara', youth: true });
  // A wrong PIN keeps kids mode; the right one leaves it.
  await page.click('#yParent');
  await page.click('#yPin');
  await page.keyboard.type('1111');
  await page.click('#mSave');
  await page.waitForFunction(() => document.querySelector('#yPinBad')?.textContent === "That's not the PIN");
  expect(await page.evaluate(() => JSON.parse(localStorage.getItem('wbq-device') ?? '{}').youth)).toBe(true);
  await page.click('#yPin');
  await page.keyboard.press('Control+A');
  await page.keyboard.type('2468');
  await page.click('#mSave');
  await expect.poll(() => page.evaluate(() => JSON.parse(localStorage.getItem('wbq-device') ?? '{}').youth)).toBe(false);
  // Kids mode is this device's: nothing was written.
  expect(onDisk().slice(before).map((e) => e.kind)).toEqual([]);
});

test("a helper's phone sees the Phone alerts card's farm-wide fields locked, and its save writes no farm settings", async () => {
  const me = String(await dist.host!.invoke('device_id'));
  const lines = [...FARM, cara, line('farm.set', { alertTime: '06:30', alertDefaults: { big: ['1d'], timed: [], other: [] } }, 'pc-old'),
    line('device.set', { dev: me, kind: 'phone', name: '', pid: null }, me)];
  const page = await open(lines, '#/settings/alerts');
  await page.waitForSelector('#alertsCard');
  await page.click('#setOpenAll');
  await watchToasts(page);
  // The alert time and the alerts of each kind are the farm's: shown as the farm has them, locked.
  expect(await page.textContent('#alertsCard #sAlertsLocked')).toBe('🔒 Set on the PC or a parent phone.');
  expect(await page.inputValue('#sAlertTime')).toBe('06:30');
  expect(await page.isDisabled('#sAlertTime')).toBe(true);
  const leads = await page.$$eval('#alertsCard input[name^="sLead-"]', (boxes) => boxes.map((b) => [(b as HTMLInputElement).disabled, (b as HTMLInputElement).checked]));
  expect(leads.length).toBeGreaterThan(0);
  expect(leads.every(([disabled]) => disabled)).toBe(true);
  expect(leads.filter(([, checked]) => checked)).toHaveLength(1);
  // What is this device's stays open: the test of its own alerts.
  expect(await page.isDisabled('#sTestAlerts')).toBe(false);

  const before = onDisk().length;
  // Presses on the locked fields change nothing and offer no save.
  await page.click('#sAlertTime', { force: true });
  await page.keyboard.type('0545AM');
  await page.click('#alertsCard input[name="sLead-big"][value="3d"]', { force: true });
  expect(await page.inputValue('#sAlertTime')).toBe('06:30');
  expect(await page.isChecked('#alertsCard input[name="sLead-big"][value="3d"]')).toBe(false);
  expect(await page.isVisible('#saveBar')).toBe(false);

  // Should the save bar be pressed here all the same, it stores this device's own settings only and
  // says so: no farm.set, which the farm would ignore from this phone.
  await page.selectOption('#sPerson', 'kCara');
  await page.evaluate(() => {
    document.querySelector<HTMLElement>('#saveBar')!.hidden = false;
  });
  await page.click('#saveBar [data-save-settings]');
  await expect.poll(() => page.evaluate(() => (window as unknown as { toasts: string[] }).toasts.filter((t) => t === 'Saved for this device').length)).toBe(2);
  expect(await toastsSeen(page)).not.toContain('Settings saved');
  expect(await page.evaluate(() => JSON.parse(localStorage.getItem('wbq-device') ?? '{}').person)).toBe('kCara');
  await page.waitForTimeout(300);
  expect(onDisk().slice(before).map((e) => e.kind)).toEqual([]);
});

const HELPER_NEEDS_YOUTH = "First pick the kid in 'Who uses this phone / PC' (Add them under People as Youth).";

test('helper mode needs a youth picked first', async () => {
  const page = await open([...FARM, cara], '#/settings/device');
  await page.waitForSelector('#sHelperMode');
  const before = onDisk().length;
  await page.click('#sHelperMode');
  await expect.poll(() => shownRefusal(page, '#thisDeviceCard')).toEqual({
    text: HELPER_NEEDS_YOUTH,
    focus: 'sPerson',
  });
  expect(onDisk()).toHaveLength(before);
  expect(await page.evaluate(() => JSON.parse(localStorage.getItem('wbq-device') ?? '{}').youth ?? false)).toBe(false);

  // A change from another device draws the page again: the refusal stays under its field until the person does something.
  const refusalShown = () => page.evaluate(() => {
    const lines = [...document.querySelectorAll('#thisDeviceCard .mrefuse')];
    return { texts: lines.map((l) => l.textContent), underField: lines[0]?.previousElementSibling?.contains(document.getElementById('sPerson')) ?? false,
      invalid: document.getElementById('sPerson')?.getAttribute('aria-invalid') ?? null };
  });
  const mergeNote = (id: string) => page.evaluate(`(async () => {
    const pages = await import(document.querySelector('script[src]').src);
    await pages.mergeEvents([{ id: '${id}', at: new Date().toISOString(), dev: 'pc-old', kind: 'farm.set', data: { name: 'Oak Hollow ${id}' } }]);
  })()`);
  await mergeNote('sg-merge-1');
  await expect.poll(() => page.textContent('header.top .brand small')).toBe('Oak Hollow sg-merge-1');
  expect(await refusalShown()).toEqual({ texts: [HELPER_NEEDS_YOUTH], underField: true, invalid: 'true' });
  await page.keyboard.press('Shift');
  await mergeNote('sg-merge-2');
  await expect.poll(() => page.textContent('header.top .brand small')).toBe('Oak Hollow sg-merge-2');
  expect(await refusalShown()).toEqual({ texts: [], underField: false, invalid: null });
});

test('a new PC on a farm that lists another PC enters itself, is a parent device, and manages the devices', async () => {
  const phone = (dev: string, name: string, parent: boolean) => line('device.set', { dev, kind: 'phone', name, pid: null, ...(parent ? {} : {}) }, dev);
  const lines = [
    ...FARM,
    phone('ph1', 'Ann phone', false), phone('ph2', 'Ben phone', false), phone('ph3', 'Cara phone', false),
    line('device.set', { dev: 'ph1', parent: true }, 'pc-old'), line('device.set', { dev: 'ph2', parent: true }, 'pc-old'),
    line('device.set', { dev: 'sitter-abcdefabcdefabcd', kind: 'phone', name: 'Sitter' }, 'sitter-abcdefabcdefabcd'),
  ];
  // The old PC is retired below: last month's snapshot is signed by this PC, a parent device once it has entered itself.
  const me = String(await dist.host!.invoke('device_id'));
  const page = await open(lines, '#/settings/people', (p) => p.addInitScript(REFUSABLE_WRITES), me);
  await page.waitForSelector('#devicesCard');
  const entry = onDisk().filter((e) => e.kind === 'device.set' && e.dev === me);
  expect(entry.map((e) => e.data)).toEqual([{ dev: me, kind: 'pc', name: '', pid: null, ver: expect.any(String) }]);
  // Parent-only cards are there: this PC is a parent device.
  expect(await page.$('#medCard')).not.toBeNull();
  expect(await page.$$eval('#devicesCard tbody tr td:first-child', (tds) => tds.map((td) => td.textContent))).toEqual([
    '💻 PC (This one)', '💻 Office PC', '📱 Ann phone', '📱 Ben phone', '📱 Cara phone',
  ]);
  // Two live parent phones: the third phone's box is disabled.
  expect(await page.isDisabled('[data-dev-parent="ph3"]')).toBe(true);
  expect(await page.isChecked('[data-dev-parent="ph1"]')).toBe(true);

  // Let Cara's phone record treatments: one device.set.
  let before = onDisk().length;
  await page.check('[data-dev-treat="ph3"]');
  await expect.poll(() => onDisk().length).toBe(before + 1);
  expect(onDisk().at(-1)).toMatchObject({ dev: me, kind: 'device.set', data: { dev: 'ph3', treat: true } });
  await page.waitForFunction(() => document.querySelector('.toast')?.textContent?.includes('That phone can record treatments'));

  // Name this PC.
  before = onDisk().length;
  await page.click('#devName');
  await page.keyboard.type('Kitchen PC');
  await page.keyboard.press('Tab');
  await expect.poll(() => onDisk().length).toBe(before + 1);
  expect(onDisk().at(-1)!.data).toEqual({ dev: me, name: 'Kitchen PC', kind: 'pc' });
  // Saved, the card is drawn again with the name (the toast and the new drawing come together).
  await page.waitForSelector('.toast:has-text("Name saved")');
  expect(await page.inputValue('#devName')).toBe('Kitchen PC');

  // Ann's phone is no longer a parent device: then Cara's can be.
  await page.uncheck('[data-dev-parent="ph1"]');
  await page.waitForFunction(() => !(document.querySelector('[data-dev-parent="ph3"]') as HTMLInputElement)?.disabled);

  // Retire the old PC after the question.
  before = onDisk().length;
  await page.click('[data-dev-retire="pc-old"]');
  await page.waitForSelector('.modal h2:text("Retire this device?")');
  await page.click('#mSave');
  await expect.poll(() => onDisk().length).toBe(before + 1);
  expect(onDisk().at(-1)!.data).toEqual({ dev: 'pc-old', retired: true });
  await page.waitForSelector('#devicesCard tr.retired');
  expect(await page.getAttribute('#devicesCard tr.retired', 'title')).toMatch(/^Retired \d{4}-\d{2}-\d{2} - no longer part of the farm$/);
  expect(await page.textContent('#devicesCard tr.retired')).toContain('Bring back');

  // A write the host refuses: "Couldn't save" with the reason; the device stays retired.
  before = onDisk().length;
  await refuseWrites(page, 'disk full');
  await page.click('[data-dev-back="pc-old"]');
  await expect.poll(() => page.textContent('.toast').catch(() => null)).toBe("Couldn't save: disk full");
  expect(onDisk()).toHaveLength(before);
  expect(await page.textContent('#devicesCard tr.retired')).toContain('Bring back');
});

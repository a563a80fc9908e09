import { expect, test } from 'vitest';
import type { Page } from 'playwright-core';
import { execFileSync } from 'node:child_process';
import { readFileSync, writeFileSync, mkdirSync } from 'node:fs';
import { join } from 'node:path';
import { useDist } from './support/dist';
import { choosePictureFile } from './support/picture-file';
import { useBrowserFarm, type FarmPage } from '../support/browser-farm';
import { lastMonthSnapshotLine, lineMaker, recordsIn } from './support/record-file';
import { answerStacked, recordDialogs, REFUSABLE_WRITES, refuseWrites, shownRefusal, type SeenDialog } from './support/dialogs';
import type { LogEvent } from '../../web/core/log/event';
import { readFolderWithPython } from '../web/documents/python-csv';

// The Equipment pages and problem reports of the built pages in Chromium, their records going
// through the real command layer; the camera is Chromium's fake one.
const dist = useDist({ host: true, chromiumArgs: ['--use-fake-device-for-media-stream', '--use-fake-ui-for-media-stream'] });
const TODAY = '2026-06-15';
const JPEG = join(import.meta.dirname, '..', 'fixtures', 'barn-48x32.jpg');

const farm = useBrowserFarm(dist);

const line = lineMaker('eq', '2026-05-01T08:00:00.000Z');
const FARM = [line('farm.set', { name: 'Hillside Farm', units: 'imperial' }), line('terms.ok', { v: 1, by: 'Ann' }), lastMonthSnapshotLine(TODAY)];

const onDisk = farm.onDisk;

const open = (lines: readonly string[], route: string): Promise<FarmPage> => farm.open(lines, route, { today: TODAY });

async function typeInto(page: Page, selector: string, text: string): Promise<void> {
  await page.click(selector);
  await page.keyboard.press('Control+A');
  await page.keyboard.type(text);
}

/** Saves the open dialog and waits until it has closed (its records written). */
async function save(page: Page): Promise<void> {
  await page.click('#mSave');
  await page.waitForSelector('.modal', { state: 'detached' });
}

/** Runs a module function of the built pages in the page. */
const inPages = (page: Page, body: string): Promise<unknown> =>
  page.evaluate(`(async () => { const pages = await import(document.querySelector('script[src]').src); ${body} })()`);

const lastOf = (kind: string) => onDisk().filter((e) => e.kind === kind).at(-1)!;

test('a tractor added, its jobs, hours, a job done with a part, a repair with a receipt, fill-ups and parts', async () => {
  const { page } = await open(FARM, '#/equipment');
  await page.waitForSelector('#equipPg');
  // This copy enters itself in the device list once started: counted lines below come after it.
  await expect.poll(() => onDisk().some((e) => e.kind === 'device.set')).toBe(true);
  expect(await page.textContent('#equipPg')).toContain('No machines yet. Add your tractor, mower or truck - then its service jobs.');
  await page.click('[data-eq="add"]');
  await typeInto(page, '#eqName', 'Big tractor');
  await save(page);
  await page.waitForSelector('#machinePg h1');
  expect(await page.textContent('#machinePg h1')).toBe('🚜 Big tractor');
  const eid = lastOf('equip.set').data.eid as string;
  expect(page.url()).toContain(`#/equipment/${eid}`);

  await page.click('[data-eq="job"][data-title="Engine oil + filter"]');
  expect(await page.inputValue('#sjTitle')).toBe('Engine oil + filter');
  // Numbers of 309 digits were stored as a null interval and a null reading: refused, nothing written.
  const lines = onDisk().length;
  await typeInto(page, '#sjEvery', '9'.repeat(309));
  await page.click('#mSave');
  await expect.poll(() => shownRefusal(page)).toEqual({ text: 'Type a number (or leave it blank).', focus: 'sjEvery' });
  expect(onDisk().length).toBe(lines);
  await typeInto(page, '#sjEvery', '100');
  await save(page);
  expect(lastOf('equip.job').data).toMatchObject({ eid, title: 'Engine oil + filter', every: 100, days: null });

  await page.click('[data-eq="meter"]');
  await typeInto(page, '#mrValue', '9'.repeat(309));
  await page.click('#mSave');
  await expect.poll(() => shownRefusal(page)).toEqual({ text: 'Type the number on the meter.', focus: 'mrValue' });
  expect(onDisk().filter((e) => e.kind === 'equip.meter')).toEqual([]);
  await typeInto(page, '#mrValue', '1,420');
  await save(page);
  expect(lastOf('equip.meter').data).toMatchObject({ eid, value: 1420, date: TODAY });

  const jid = lastOf('equip.job').data.jid as string;
  await page.click('[data-eq="part"]');
  await typeInto(page, '#ptName', 'Oil filter');
  await typeInto(page, '#ptQty', '2');
  await page.selectOption('#ptJob', jid);
  await save(page);
  const pid = lastOf('equip.part').data.pid as string;

  await page.click(`[data-eq="done"][data-jid="${jid}"]`);
  expect(await page.isChecked(`[data-part="${pid}"]`)).toBe(true);
  await typeInto(page, '#jdNote', '10W-30');
  await typeInto(page, '#jdCost', '42.50');
  await save(page);
  const done = onDisk().slice(-2);
  expect(done.map((e) => e.kind)).toEqual(['money.set', 'equip.done']);
  expect(done[0]!.at).toBe(done[1]!.at);
  expect(done[0]!.data).toMatchObject({ amount: 42.5, category: 'fencing / buildings / repairs', equip: eid, note: '🚜 Big tractor - Engine oil + filter (10W-30)', src: 'equip' });
  expect(done[1]!.data).toMatchObject({ jid, meter: 1420, uses: [{ pid, n: 1 }] });

  await page.click('[data-eq="repair"]:not([data-rid])');
  await typeInto(page, '#rpWhat', 'Hydraulic hose on the loader');
  await typeInto(page, '#rpCost', '$185');
  await page.setInputFiles('#rpPic', JPEG);
  await save(page);
  const [money, repair] = onDisk().slice(-2);
  expect(repair!.data).toMatchObject({ eid, what: 'Hydraulic hose on the loader', cost: 185, mid: money!.data.mid });
  expect(money!.data.photo).toBe(repair!.data.photo);
  expect(String(repair!.data.photo)).toMatch(/^p/);

  for (const [amount, meter] of [['10', '1430'], ['8', '1434']]) {
    await page.click('[data-eq="fuel"]');
    await typeInto(page, '#fuAmount', amount!);
    await typeInto(page, '#fuMeter', meter!);
    await save(page);
  }
  await expect.poll(() => page.textContent('#machinePg')).toContain('2 gal an hour');
  expect(onDisk().filter((e) => e.kind === 'equip.meter').map((e) => e.data.value)).toEqual([1420, 1430, 1434]);

  // The job took one filter off; "−" to none, "−" again changes nothing, "+" brings one back.
  const count = () => page.locator(`[data-eq="less"][data-pid="${pid}"]`).locator('xpath=ancestor::li').locator('b').first().textContent();
  // Each tap waits for the redraw it caused, however slow the machine; a write by the second "−"
  // would come before the "+" one, so the deltas could never read [-1, 1].
  expect(await count()).toBe('1');
  await page.click(`[data-eq="less"][data-pid="${pid}"]`);
  await expect.poll(count).toBe('0');
  await page.click(`[data-eq="less"][data-pid="${pid}"]`);
  await page.click(`[data-eq="more"][data-pid="${pid}"]`);
  await expect.poll(count).toBe('1');
  await expect.poll(() => onDisk().filter((e) => e.kind === 'equip.stock').map((e) => e.data.delta)).toEqual([-1, 1]);

  // Bad input keeps the dialog open and writes nothing.
  const before = onDisk().length;
  await page.click('[data-eq="fuel"]');
  await typeInto(page, '#fuAmount', '0');
  await page.click('#mSave');
  await expect.poll(() => shownRefusal(page)).toEqual({ text: 'Type how much went in.', focus: 'fuAmount' });
  expect(await page.locator('#fuAmount').count()).toBe(1);
  expect(onDisk()).toHaveLength(before);
});

test('each equipment dialog refuses its bad field inside the dialog, and a write the host refuses says why', async () => {
  const eid = 'm1';
  const machine = line('equip.set', { eid, name: 'Big tractor', kind: 'tractor', meter: 'hours' });
  const { page } = await farm.open([...FARM, machine], `#/equipment/${eid}`, { today: TODAY, before: (p) => p.addInitScript(REFUSABLE_WRITES) });
  const native = recordDialogs(page);
  await page.waitForSelector('#machinePg h1');
  const before = onDisk().length;
  // [button, field typed into, text, the refusal, the field it is about]
  const cases: [string, string, string, string, string][] = [
    ['[data-eq="edit"]', '#eqName', '', 'Give the machine a name.', 'eqName'],
    ['[data-eq="edit"]', '#eqPrice', 'lots', 'Type a number for the price, or leave it blank.', 'eqPrice'],
    ['[data-eq="meter"]', '#mrValue', '1e3', 'Type the number on the meter.', 'mrValue'],
    ['[data-eq="fuel"]', '#fuMeter', '-4', 'Type how much went in.', 'fuAmount'],
    ['[data-eq="repair"]', '#rpCost', '12', 'Say what broke or what was done.', 'rpWhat'],
    ['[data-eq="cost"]', '#ecCost', 'abc', 'Type how much it cost.', 'ecCost'],
    ['[data-eq="part"]', '#ptQty', 'x', 'Type what the part is.', 'ptName'],
  ];
  for (const [button, field, text, refusal, focus] of cases) {
    await page.click(button);
    await page.waitForSelector(`.modal ${field}`);
    await typeInto(page, field, text);
    if (text === '') await page.keyboard.press('Backspace');
    await page.click('#mSave');
    await expect.poll(() => shownRefusal(page)).toEqual({ text: refusal, focus });
    expect(await page.locator('.modal').count()).toBe(1);
    await page.click('#mCancel');
    await page.waitForSelector('.modal', { state: 'detached' });
  }
  expect(onDisk()).toHaveLength(before);

  // A meter reading the host refuses to write: the reason in the dialog, which stays open.
  await page.click('[data-eq="meter"]');
  await typeInto(page, '#mrValue', '12');
  await refuseWrites(page, 'disk full');
  await page.click('#mSave');
  await expect.poll(() => shownRefusal(page).then((r) => r.text)).toBe("Couldn't save: disk full");
  expect(await page.inputValue('#mrValue')).toBe('12');
  expect(onDisk()).toHaveLength(before);
  await refuseWrites(page, null);
  await save(page);
  expect(lastOf('equip.meter').data).toMatchObject({ eid, value: 12 });
  expect(native).toEqual([]);
});

test('"Report it broken" with the camera puts the problem on the machine page', async () => {
  const { page } = await open([...FARM, line('equip.set', { eid: 'm1', name: 'Mower', kind: 'mower', meter: 'hours', location: 'Shed' })], '#/equipment/m1');
  await page.waitForSelector('#machinePg');
  await page.click('[data-eq="broken"]');
  expect(await page.isVisible('#prMachine')).toBe(true);
  expect(await page.inputValue('#prMachine')).toBe('m1');
  // "Which machine" shows for a machine problem only.
  await page.click('.modal [data-pk="other"]');
  expect(await page.isVisible('#prMachineRow')).toBe(false);
  await page.click('.modal [data-pk="equipment"]');
  expect(await page.isVisible('#prMachineRow')).toBe(true);
  expect(await page.inputValue('#prWhere')).toBe('Shed');
  await typeInto(page, '#prNote', 'Deck belt snapped');
  await page.click('#mSave');
  await page.waitForSelector('.bcam');
  await page.waitForFunction(() => (document.querySelector('video.bc-view') as HTMLVideoElement | null)?.videoWidth);
  await page.click('.bshot');
  await page.waitForSelector('#prPic:not([hidden])');
  await save(page);
  expect(lastOf('problem.report').data).toMatchObject({ kind: 'equipment', eid: 'm1', where: 'Shed', note: 'Deck belt snapped', urgency: 'today' });
  expect(await page.textContent('#machinePg')).toContain('Open problem Deck belt snapped');
});

test('a PC without a camera reports a problem with a chosen picture file, stored like a photo', async () => {
  const noCamera = `navigator.mediaDevices.getUserMedia = () => Promise.reject(new DOMException('Requested device not found', 'NotFoundError'));`;
  const { page } = await farm.open([...FARM, line('equip.set', { eid: 'm1', name: 'Mower', kind: 'mower', meter: 'hours', location: 'Shed' })],
    '#/equipment/m1', { today: TODAY, before: (p) => p.addInitScript(noCamera) });
  await page.waitForSelector('#machinePg');
  await page.click('[data-eq="broken"]');
  await typeInto(page, '#prNote', 'Deck belt snapped');
  await page.click('#prCam');
  await page.waitForSelector('.bc-view.msg');
  expect(await page.textContent('.bc-view.msg')).toBe('No camera found on this device.');
  await choosePictureFile(page, 'belt.jpg');
  await page.waitForSelector('#prPic:not([hidden])');
  expect(await page.locator('.bcam').count()).toBe(0);
  expect(await page.textContent('#prCam')).toBe('📷 Retake');
  await save(page);
  const report = lastOf('problem.report').data;
  expect(report).toMatchObject({ kind: 'equipment', eid: 'm1', note: 'Deck belt snapped' });
  expect(readFileSync(join(dist.host!.dataFolder, 'photos', `${String(report.photo)}.jpg`)).subarray(0, 2)).toEqual(Buffer.from([0xff, 0xd8]));
});

test("a report from another device pops up over an open dialog, its photo arrives later, and the parent takes and fixes it", async () => {
  const me = String(await dist.host!.invoke('device_id'));
  const { page } = await open([...FARM, line('device.set', { dev: 'pc-fixture', kind: 'pc', parent: true }),
    line('device.set', { dev: me, kind: 'phone', name: '' }, me),
    line('equip.set', { eid: 'm1', name: 'Mower', kind: 'mower', meter: 'hours' })], '#/equipment/m1');
  await page.waitForSelector('#machinePg');
  // This device is a helper's phone: with a parent PC on the list it is not a parent editor, so no pop-up.
  expect(await page.locator('[data-eq="edit"]').count()).toBe(0);
  const report = { id: 'rp-1', at: `${TODAY}T11:59:00.000Z`, dev: 'phone-kid', kind: 'problem.report',
    data: { id: 'rp1', date: TODAY, kind: 'equipment', urgency: 'now', eid: 'm1', where: 'Back field', note: 'Smoke from the engine', photo: 'pPhoto1', by: null } };
  await inPages(page, `await pages.mergeEvents([${JSON.stringify(report)}]);`);
  await expect.poll(() => page.textContent('#machinePg')).toContain('Open problem Smoke from the engine');
  await page.waitForTimeout(300);
  expect(await page.locator('.probpop').count()).toBe(0);
  await page.close();

  // The same farm with this device as its parent PC (unlisted, it enters itself as a PC at start): the
  // report pops up above a dialog being typed in.
  const parentFarm = [...FARM, line('equip.set', { eid: 'm1', name: 'Mower', kind: 'mower', meter: 'hours' })];
  const second = await open(parentFarm, '#/equipment/m1');
  const p2 = second.page;
  await p2.waitForSelector('#machinePg');
  await expect.poll(() => onDisk().some((e) => e.kind === 'device.set')).toBe(true);
  await p2.click('[data-eq="meter"]');
  await typeInto(p2, '#mrValue', '55');
  await inPages(p2, `await pages.mergeEvents([${JSON.stringify(report)}]);`);
  await p2.waitForSelector('.probpop');
  expect(await p2.textContent('.probpop h2')).toBe('🔧 Equipment broken - NEED HELP NOW');
  expect(await p2.textContent('.probpop .ppic')).toContain('📷 The photo is on its way');
  // The picture arrives through sync: it lands in the picture store, and the next look finds it.
  mkdirSync(join(dist.host!.dataFolder, 'photos'), { recursive: true });
  writeFileSync(join(dist.host!.dataFolder, 'photos', 'pPhoto1.jpg'), readFileSync(JPEG));
  await p2.clock.runFor(3_100);
  await p2.waitForSelector('.probpop .ppic img');
  // On a slow disk the answer's write takes a while: the same problem must not pop up again meanwhile.
  await p2.evaluate(() => {
    const bridge = (window as unknown as { hostBridge: { invoke: (name: string, args: unknown) => Promise<unknown> } }).hostBridge;
    const forward = bridge.invoke.bind(bridge);
    bridge.invoke = async (name, args) => {
      if (name === 'append_events') await new Promise((r) => setTimeout(r, 1_500));
      return forward(name, args);
    };
  });
  await p2.click('.probpop [data-pp="ack"]');
  await p2.waitForSelector('.probpop', { state: 'detached' });
  await expect.poll(() => onDisk().some((e) => e.kind === 'problem.ack'), { timeout: 20_000 }).toBe(true);
  await p2.waitForTimeout(600);
  expect(await p2.locator('.probpop').count()).toBe(0);
  expect(await p2.inputValue('#mrValue')).toBe('55');
  expect(lastOf('problem.ack').data).toMatchObject({ id: 'rp1' });
  await p2.click('#mCancel');

  // The problems section marks it fixed with a cost: the repair and its money entry follow.
  await inPages(p2, `const holder = document.createElement('div');
    holder.id = 'probHolder';
    holder.innerHTML = pages.problemList(pages.appState, undefined, true, 'x', '${TODAY}');
    document.body.prepend(holder);
    pages.wireProblemList(holder);`);
  await p2.click('#probHolder [data-prfix="rp1"]');
  await typeInto(p2, '#pfShop', 'Dealer');
  await typeInto(p2, '#pfCost', '120');
  await save(p2);
  const fixed = onDisk().slice(-3);
  expect(fixed.map((e) => e.kind)).toEqual(['problem.fix', 'money.set', 'equip.repair']);
  expect(fixed[2]!.data).toMatchObject({ rid: 'pr-rp1', what: 'Smoke from the engine', shop: 'Dealer', cost: 120, mid: fixed[1]!.data.mid });
});

test('the machine list prints without its buttons, and its five files read back with Python\'s csv', async () => {
  const lines = [...FARM,
    line('equip.set', { eid: 'm1', name: 'Big tractor', kind: 'tractor', meter: 'hours', make: 'Kubota', serial: 'KB-1', price: 18500, bought: '2020-04-01' }),
    line('equip.set', { eid: 'm2', name: 'Old mower', kind: 'mower', meter: 'hours', retired: '2025-01-01' }),
    line('equip.job', { eid: 'm1', jid: 'j1', title: 'Oil', every: 100 }),
    line('equip.done', { eid: 'm1', jid: 'j1', date: '2026-05-02', meter: 410, note: '10W-30' }),
    line('equip.repair', { eid: 'm1', rid: 'r1', date: '2026-05-03', what: 'Hose, "loader"', shop: '', cost: 185.5, mid: 'mr1' }),
    line('money.set', { mid: 'mr1', kind: 'expense', category: 'fencing / buildings / repairs', amount: 185.5, date: '2026-05-03', equip: 'm1' }),
    line('equip.fuel', { eid: 'm1', fid: 'f1', date: '2026-05-04', amount: 10, meter: 420, cost: 35 }),
    line('equip.part', { eid: 'm1', pid: 'p1', name: 'Oil filter', partNo: 'HH-150', qty: 2, min: 1 })];
  const { page } = await open(lines, '#/equipment/print');
  await page.waitForSelector('#machinePrint table');
  // On a phone the wide table scrolls inside its own box; the page itself does not scroll sideways.
  await page.setViewportSize({ width: 390, height: 800 });
  expect(await page.evaluate(() => document.documentElement.scrollWidth - window.innerWidth)).toBe(0);
  await page.setViewportSize({ width: 1100, height: 900 });
  await page.emulateMedia({ media: 'print' });
  const pdf = join(dist.host!.dataFolder, 'list.pdf');
  writeFileSync(pdf, await page.pdf());
  const text = execFileSync('pdftotext', ['-raw', pdf, '-'], { encoding: 'utf8' });
  expect(text).toContain('Hillside Farm - machine list');
  expect(text).toMatch(/Big\s+tractor/);
  expect(text).toContain('KB-1');
  expect(text).not.toContain('Old mower');
  expect(text).not.toMatch(/Print|Save as spreadsheets|‹ Equipment/);
  await page.emulateMedia({ media: 'screen' });

  await page.click('[data-eq="files"]');
  await page.waitForSelector('#expWin .expok');
  const folder = join(dist.host!.documents, 'Barnlow Exports', `Machine list ${TODAY}`);
  const files = readFolderWithPython(folder) as Record<string, string[][]>;
  expect(Object.keys(files).sort()).toEqual(['fuel.csv', 'machines.csv', 'parts on hand.csv', 'repairs.csv', 'service done.csv']);
  expect(files['machines.csv']![0]).toEqual(['name', 'kind', 'make', 'model', 'serial_vin', 'where', 'bought', 'price', 'meter', 'reading', 'retired', 'costs_2026', 'costs_all_time', 'notes']);
  expect(files['machines.csv']!.map((r) => r[0])).toEqual(['name', 'Big tractor', 'Old mower']);
  expect(files['machines.csv']![1]!.slice(6, 13)).toEqual(['2020-04-01', '18500', 'hours', '410', '', '185.50', '185.50']);
  expect(files['repairs.csv']![1]).toEqual(['2026-05-03', 'Big tractor', 'Hose, "loader"', 'us', '', '185.50']);
  expect(files['service done.csv']![1]).toEqual(['2026-05-02', 'Big tractor', 'Oil', '410', '10W-30']);
  expect(files['fuel.csv']![0]![2]).toBe('gallons');
  expect(files['parts on hand.csv']![1]).toEqual(['Big tractor', 'Oil filter', 'HH-150', '2', '1']);
});

test('a repair whose cost is cleared loses its money entry and gets a new one with a cost again; a lower fill-up meter asks and writes no reading', async () => {
  const lines = [...FARM,
    line('equip.set', { eid: 'm1', name: 'Mower', kind: 'mower', meter: 'hours' }),
    line('equip.meter', { eid: 'm1', value: 300, date: '2026-06-01' }),
    line('equip.repair', { eid: 'm1', rid: 'r1', date: '2026-06-02', what: 'Belt', shop: '', cost: 40, mid: 'mr1' }),
    line('money.set', { mid: 'mr1', kind: 'expense', category: 'fencing / buildings / repairs', amount: 40, date: '2026-06-02', equip: 'm1' })];
  const { page, dialogs } = await open(lines, '#/equipment/m1');
  await page.waitForSelector('#machinePg');
  const editRepair = async (cost: string) => {
    await page.click('[data-eq="repair"][data-rid="r1"]');
    await typeInto(page, '#rpCost', cost);
    if (!cost) await page.fill('#rpCost', '');
    await save(page);
  };
  await editRepair('');
  let tail = onDisk().slice(-2);
  expect(tail.map((e) => [e.kind, e.data.removed ?? null, e.data.mid ?? null])).toEqual([['money.set', true, 'mr1'], ['equip.repair', null, null]]);
  await editRepair('55');
  tail = onDisk().slice(-2);
  expect(tail[0]).toMatchObject({ kind: 'money.set', data: { amount: 55 } });
  expect(tail[0]!.data.mid).not.toBe('mr1');
  expect(tail[1]!.data.mid).toBe(tail[0]!.data.mid);

  await page.click('[data-eq="fuel"]');
  await typeInto(page, '#fuAmount', '3');
  await typeInto(page, '#fuMeter', '250');
  await page.click('#mSave');
  await page.waitForSelector('.modal.stacked');
  expect(await page.textContent('.modal.stacked')).toContain('250 is lower than the last reading (300). New meter, or a typo?');
  await page.click('.modal.stacked [data-a="1"]');
  await page.waitForSelector('.modal', { state: 'detached' });
  const last = onDisk().at(-1)!;
  expect(last).toMatchObject({ kind: 'equip.fuel', data: { amount: 3, meter: 250 } });
  expect(onDisk().filter((e) => e.kind === 'equip.meter')).toHaveLength(1);
  expect(dialogs).toEqual([]);
});

test('a problem report refuses Send before what is wrong is tapped, and shows a write the host refuses', async () => {
  const { page } = await open([...FARM, line('equip.set', { eid: 'm1', name: 'Mower', kind: 'mower', meter: 'hours', location: 'Shed' })], '#/');
  await page.waitForSelector('#probBtn');
  await page.evaluate(REFUSABLE_WRITES);
  const lines = onDisk().length;
  await page.click('#probBtn');
  await typeInto(page, '#prNote', 'Gate hinge broke');
  await page.click('#mSave');
  await expect.poll(() => shownRefusal(page).then((r) => r.text)).toBe("Tap what's wrong first (1.)");
  expect(await page.evaluate(() => (document.activeElement as HTMLElement | null)?.dataset.pk))
    .toBe(await page.getAttribute('.modal [data-pk]', 'data-pk'));
  expect(await page.locator('.modal').count()).toBe(1);
  expect(onDisk()).toHaveLength(lines);
  await page.click('#mCancel');

  // A machine's report with its photo, which the host refuses to store: said in the dialog, nothing lost.
  await page.evaluate(() => { location.hash = '#/equipment/m1'; });
  await page.waitForSelector('#machinePg');
  await page.click('[data-eq="broken"]');
  await typeInto(page, '#prNote', 'Deck belt snapped');
  await page.click('#mSave');
  await page.waitForSelector('.bcam');
  await page.waitForFunction(() => (document.querySelector('video.bc-view') as HTMLVideoElement | null)?.videoWidth);
  await page.click('.bshot');
  await page.waitForSelector('#prPic:not([hidden])');
  await refuseWrites(page, 'disk full');
  await page.click('#mSave');
  await expect.poll(() => shownRefusal(page).then((r) => r.text)).toBe("Couldn't save: disk full");
  expect(await page.locator('.modal').count()).toBe(1);
  expect(await page.inputValue('#prNote')).toBe('Deck belt snapped');
  expect(onDisk()).toHaveLength(lines);
  await refuseWrites(page, null);
  await save(page);
  expect(onDisk().slice(lines).map((e) => e.kind)).toEqual(['problem.report']);
  expect(lastOf('problem.report').data).toMatchObject({ kind: 'equipment', eid: 'm1', note: 'Deck belt snapped' });
});

test('marking a problem fixed refuses a cost that is not a number, and shows a write the host refuses', async () => {
  const report = line('problem.report', { id: 'rp1', date: TODAY, kind: 'equipment', urgency: 'today', eid: 'm1', where: 'Shed', note: 'Belt', photo: 'pPhoto1', by: null }, 'phone-kid');
  const { page } = await farm.open([...FARM, line('equip.set', { eid: 'm1', name: 'Mower', kind: 'mower', meter: 'hours' }), report], '#/equipment/m1', {
    today: TODAY, before: (p) => p.addInitScript(() => localStorage.setItem('wbq-prob-seen', JSON.stringify(['rp1']))),
  });
  await page.waitForSelector('#machinePg');
  await page.evaluate(REFUSABLE_WRITES);
  await inPages(page, `const holder = document.createElement('div');
    holder.id = 'probHolder';
    holder.innerHTML = pages.problemList(pages.appState, undefined, true, 'x', '${TODAY}');
    document.body.prepend(holder);
    pages.wireProblemList(holder);`);
  const lines = onDisk().length;
  await page.click('#probHolder [data-prfix="rp1"]');
  await typeInto(page, '#pfShop', 'Dealer');
  await typeInto(page, '#pfCost', 'ten');
  await page.click('#mSave');
  await expect.poll(() => shownRefusal(page)).toEqual({ text: 'Type a number for the cost, or leave it blank', focus: 'pfCost' });
  expect(await page.locator('.modal').count()).toBe(1);
  expect(onDisk()).toHaveLength(lines);

  await typeInto(page, '#pfCost', '120');
  await refuseWrites(page, 'disk full');
  await page.click('#mSave');
  await expect.poll(() => shownRefusal(page).then((r) => r.text)).toBe("Couldn't save: disk full");
  expect(await page.locator('.modal').count()).toBe(1);
  expect(onDisk()).toHaveLength(lines);
  await refuseWrites(page, null);
  await save(page);
  expect(onDisk().slice(lines).map((e) => e.kind)).toEqual(['problem.fix', 'money.set', 'equip.repair']);
  expect(lastOf('equip.repair').data).toMatchObject({ rid: 'pr-rp1', shop: 'Dealer', cost: 120 });
});

import { expect, test } from 'vitest';
import type { Page } from 'playwright-core';
import { join } from 'node:path';
import { useDist } from './support/dist';
import { appVersion } from '../../scripts/version.mjs';
import { useBrowserFarm, type FarmPage } from '../support/browser-farm';
import { openModals, recordDialogs, shownRefusal, type SeenDialog } from './support/dialogs';
import { lastMonthSnapshotLine, recordsIn } from './support/record-file';
import type { LogEvent } from '../../web/core/log/event';
import { FEED_TODAY, GOAT_FARM, TWO_FEEDS, line } from './fixtures/feed-farm';
import { rebuildState } from '../../web/core/log/rebuild-state';
import { feedOnHand } from '../../web/places/feed/on-hand';

// The Feed page of the built pages in Chromium, its records going through the real command layer.
const dist = useDist({ host: true });

const farm = useBrowserFarm(dist);

async function open(lines: readonly string[], width = 1100): Promise<FarmPage> {
  const opened = await farm.open([...lines, lastMonthSnapshotLine(FEED_TODAY)], '#/feed', { today: FEED_TODAY, width });
  await opened.page.waitForSelector('#feedPg');
  return opened;
}

const onDisk = farm.onDisk;

/** This browser's own entry in the farm's device list, with this version, so start-up appends nothing. */
async function thisDevice(kind: 'pc' | 'phone'): Promise<string> {
  const me = String(await dist.host!.invoke('device_id'));
  return JSON.stringify({ id: 'fp-me', at: `${FEED_TODAY}T08:00:00.000Z`, dev: me, kind: 'device.set',
    data: { dev: me, kind, name: '', pid: null, ver: appVersion() } });
}

/** Switches the ways of tracking through the pages' own record road, as the settings screen does. */
async function setModes(page: Page, feedModes: Record<string, boolean>): Promise<void> {
  await page.evaluate(`(async () => {
    const pages = await import(document.querySelector('script[src]').src);
    await pages.appendEvents({ kind: 'farm.set', data: { feedModes: ${JSON.stringify(feedModes)} } });
  })()`);
  await page.waitForTimeout(100);
}

/** Presses Save and waits until the dialog has gone (its records written) or shows a refusal. */
async function save(page: Page): Promise<void> {
  await page.click('#mSave');
  await page.waitForFunction(() => !document.querySelector('.modal') || document.querySelector('.modal .mrefuse')?.textContent);
}

const figures = (page: Page, fid: string) => page.locator(`[data-feed="${fid}"] .ffig b`).allTextContents();
const buttons = (page: Page, fid: string) => page.locator(`[data-feed="${fid}"] .fbtns button`).allTextContents();

test('a feed set up, bought, rationed, recounted and fed: the card shows the model', async () => {
  // The farm's PC, which agreed to the terms, and this browser, a PC too, are on the device list.
  const { page } = await open([...GOAT_FARM, line('device.set', { dev: 'pc-fixture', kind: 'pc' }), await thisDevice('pc')]);
  expect(await page.textContent('#feedPg .card')).toContain('Add each feed you buy');
  await page.click('[data-fact="new"]');
  await page.fill('#fsName', 'Goat pellets');
  await page.fill('#fsPer', 'scoop');
  await page.fill('#fsSize', '2');
  await save(page);
  const fid = (await page.getAttribute('[data-feed]', 'data-feed'))!;
  await page.click(`[data-fact="buy"][data-fid="${fid}"]`);
  await page.fill('#fbBags', '10');
  await page.fill('#fbPrice', '180');
  await save(page);
  await page.click(`[data-feed="${fid}"] .fbtns [data-fact="ration"]`);
  await page.fill('#rPer', '0.5');
  for (const box of await page.locator('[data-ruid]').all()) await box.check();
  await save(page);
  await page.click(`[data-fact="count"][data-fid="${fid}"]`);
  await page.fill('#frBags', '3');
  await page.fill('#frLoose', '12');
  await save(page);
  expect(await buttons(page, fid)).toEqual(['Bought', 'Recount', '+ Ration', 'Edit']);
  await setModes(page, { ration: true, log: true, recount: true, cost: true });
  await page.click(`[data-fact="fed"][data-fid="${fid}"]`);
  await page.fill('#ffAmt', '4');
  await save(page);

  const events = onDisk();
  expect(events.map((e) => e.kind)).toEqual(['farm.set', 'unit.add', 'unit.add', 'unit.add', 'unit.add', 'unit.add', 'terms.ok',
    'device.set', 'device.set', 'snapshot', 'feed.set', 'feed.buy', 'ration.set', 'feed.count', 'farm.set', 'feed.log']);
  expect(events.find((e) => e.kind === 'feed.count')!.data).toMatchObject({ fid, date: FEED_TODAY, amount: 162 });
  expect(events.find((e) => e.kind === 'ration.set')!.data).toMatchObject({ perHead: 1, active: true });
  expect(await page.textContent(`[data-feed="${fid}"] .ffig:nth-child(4) small`)).toBe('A day · $10.80 / head / month');
  expect(await page.textContent(`[data-feed="${fid}"] .frations`)).toBe('1 lb a head a day: Daisy, Pepper, Max, Oreo, Willow Edit');
  expect(await buttons(page, fid)).toEqual(['Bought', 'Fed', 'Recount', '+ Ration', 'Edit']);

  // A recount and a feeding on the same day: the estimate starts from the recount.
  const model = feedOnHand(rebuildState(events), fid, FEED_TODAY)!;
  expect(model).toMatchObject({ onHand: 162, perDay: 5, daysLeft: 32, low: false, basis: 'counted Jun 15' });
  expect(await figures(page, fid)).toEqual(['162 lb (3.2 bags)', '32 days', '5 lb', '$1.80']);

  // Every way of tracking off: only Bought and Edit, and no price field.
  await setModes(page, { ration: false, log: false, recount: false, cost: false });
  expect(await buttons(page, fid)).toEqual(['Bought', 'Edit']);
  expect(await figures(page, fid)).toHaveLength(3);
  await page.click(`[data-fact="buy"][data-fid="${fid}"]`);
  expect(await page.locator('#fbPrice').count()).toBe(0);
});

test('the scoop check asks; Keep records the refusal and Use takes the bags\' weight', async () => {
  const { page } = await open(TWO_FEEDS);
  const check = () => page.textContent('[data-feed="pel"] .fscoop');
  expect(await check()).toBe('One scoop looks like 2.4 lb, not 2 lb - going by the last 3 bags (21, 19, 21 scoops reported).Use 2.4 lb Keep 2 lb');
  await page.click('[data-fkeep="pel"]');
  await expect.poll(() => onDisk().at(-1)).toMatchObject({ kind: 'feed.set', data: { fid: 'pel', perNo: 2.4 } });
  await expect.poll(check).toBe('One scoop is about 2 lb (yours). The bags say 2.4 lb. Use 2.4 lb');
  // Renaming the feed keeps the refusal; a new weight for the scoop drops it.
  const editFeed = async (fill: Array<[string, string]>) => {
    await page.click('[data-fact="edit"][data-fid="pel"]');
    for (const [sel, value] of fill) await page.fill(sel, value);
    await save(page);
    return onDisk().at(-1)!.data;
  };
  expect(await editFeed([['#fsName', 'Pellets']])).toMatchObject({ name: 'Pellets', per: { name: 'scoop', size: 2 }, perNo: 2.4 });
  expect(await check()).toContain('(yours)');
  const dropped = await editFeed([['#fsSize', '2.2']]);
  expect(dropped).toMatchObject({ per: { name: 'scoop', size: 2.2 } });
  expect(dropped).not.toHaveProperty('perNo');
  expect(await check()).toBe('One scoop is about 2.2 lb - checked against the last 3 bags (21, 19, 21 scoops reported).');
  await editFeed([['#fsSize', '2']]);
  await page.click('[data-fuse="pel"]');
  await expect.poll(() => onDisk().at(-1)).toMatchObject({ kind: 'feed.set', data: { fid: 'pel', per: { name: 'scoop', size: 2.4 } } });
  await expect.poll(check).toBe('One scoop is about 2.4 lb - checked against the last 3 bags (21, 19, 21 scoops reported).');
  expect(await page.textContent('[data-feed="pel"] .fbag')).toBe('📦 Last new bag Jun 10 · a bag lasts about 7 days (the last 3 bags).');
});

test('two feeds, one low: the badge, the figures and a history entry fixed and removed', async () => {
  const { page } = await open(TWO_FEEDS);
  expect(await page.locator('.fcard.low h2').allTextContents()).toEqual(['Alfalfa hay LOW']);
  expect(await figures(page, 'hay')).toEqual(['15 lb (0.3 bales)', '1 day', '15 lb', '$3.00']);
  expect(await figures(page, 'pel')).toEqual(['270 lb (5.4 bags)', '54 days', '5 lb', '$1.80']);
  await page.click('[data-feed="hay"] .fhist summary');
  expect(await page.locator('[data-feed="hay"] .fhist li').allTextContents()).toEqual([expect.stringContaining('Bought 4 bales × 60 lb - $48.00')]);
  await page.click('[data-feed="hay"] .fhist [data-fix="edit"]');
  await page.fill('#fx_bags', '6');
  await save(page);
  expect(onDisk().at(-1)).toMatchObject({ kind: 'feed.buy', data: { fid: 'hay', bags: 6, amount: 360 } });
  await expect.poll(() => figures(page, 'hay')).toEqual(['135 lb (2.3 bales)', '9 days', '15 lb', '$2.00']);
  // The history the person opened is still open on the page drawn after the fix; the other feed's stays shut.
  // (No longer low, hay's card has moved below the pellets'.)
  const historyOpen = (feed: string) => page.locator(`[data-feed="${feed}"] .fhist`).evaluate((f) => (f as HTMLDetailsElement).open);
  expect([await historyOpen('hay'), await historyOpen('pel')]).toEqual([true, false]);
  expect(await page.locator('.fcard').evaluateAll((cards) => cards.map((c) => (c as HTMLElement).dataset.feed))).toEqual(['pel', 'hay']);
  await page.click('[data-feed="hay"] .fhist [data-fix="del"]');
  if (await page.locator('.modal #mSave').count()) await save(page);
  await expect.poll(() => figures(page, 'hay')).toEqual(['0 lb (0 bales)', '0 days', '15 lb', '-']);
  expect(await page.textContent('[data-feed="hay"]')).toContain('Worked out no purchases yet · feeding 5 head.');
});

test('refusals show in the dialog at their field and keep it open; nothing refused is written', async () => {
  const { page, dialogs } = await open(TWO_FEEDS);
  const before = onDisk().length;
  const tryIt = async (fill: Array<[string, string]>, field = fill.at(-1)![0]): Promise<string> => {
    for (const [sel, value] of fill) await page.fill(sel, value);
    await save(page);
    expect(await page.locator('.modal').count()).toBe(1);
    expect(dialogs).toEqual([]);
    const shown = await shownRefusal(page);
    if (field) expect('#' + shown.focus).toBe(field);
    return shown.text;
  };
  await page.click('[data-fact="buy"][data-fid="pel"]');
  expect(await tryIt([['#fbBags', '0']])).toBe('How many bags?');
  // A number of 309 digits was stored as "+Infinity lb"; 1e3 and hex are no numbers.
  expect(await tryIt([['#fbBags', '9'.repeat(309)]])).toBe('How many bags?');
  expect(await tryIt([['#fbBags', '1e3']])).toBe('How many bags?');
  expect(await tryIt([['#fbBags', '2'], ['#fbSize', '-5']])).toBe('How much is in one bag?');
  expect(await tryIt([['#fbSize', '50'], ['#fbPrice', 'ten']])).toBe('Total paid: type a number, or leave it blank.');
  expect(await tryIt([['#fbPrice', '-1']])).toBe('Total paid: type a number, or leave it blank.');
  // Dollars are read as the money form reads them: "$1,250.50" is twelve hundred and fifty dollars, not $1.25.
  await page.fill('#fbPrice', '$1,250.50');
  await save(page);
  await page.waitForSelector('.modal', { state: 'detached' });
  expect(onDisk().at(-1)).toMatchObject({ kind: 'feed.buy', data: { fid: 'pel', bags: 2, size: 50, price: 1250.5 } });
  await page.click('[data-fact="count"][data-fid="pel"]');
  expect(await tryIt([['#frLoose', '-3']], '#frBags')).toBe('Type the full bags and the loose amount as numbers (0 or more).');
  expect(await tryIt([['#frLoose', '3'], ['#frBags', 'x']], '#frBags')).toBe('Type the full bags and the loose amount as numbers (0 or more).');
  expect(await tryIt([['#frBags', '1'], ['#frDate', '13/45/2026']])).toBe('Type the date');
  // Both boxes blank is asked about, not stored as an empty bin.
  expect(await tryIt([['#frDate', '06/15/2026'], ['#frBags', ''], ['#frLoose', '']], '#frBags')).toBe(
    'Type the full bags and the loose amount - 0 when there are none.');
  await page.click('#mCancel');
  await page.click('[data-fact="edit"][data-fid="pel"]');
  // A negative warning was read as none.
  expect(await tryIt([['#fsLow', '-3']])).toBe('How many days? Type a whole number.');
  await page.fill('#fsLow', '');
  expect(await tryIt([['#fsBag', '0']])).toBe('How much is in one bag or bale?');
  // A bag size of 309 digits was stored as null.
  expect(await tryIt([['#fsBag', '9'.repeat(309)]])).toBe('How much is in one bag or bale?');
  expect(await tryIt([['#fsBag', '50'], ['#fsSize', '0']])).toBe('How much does one scoop weigh?');
  expect(await tryIt([['#fsName', '']])).toBe('Name the feed');
  await page.click('#mCancel');
  await setModes(page, { ration: true, log: true, recount: true, cost: true });
  await page.click('[data-fact="fed"][data-fid="pel"]');
  expect(await tryIt([['#ffAmt', '0']])).toBe('How much?');
  expect(await tryIt([['#ffAmt', '3'], ['#ffDate', '02/30/2026']])).toBe('Type the date');
  expect(await tryIt([['#ffDate', '06/16/2026']])).toBe('That date is in the future.');
  await page.click('#mCancel');
  await page.click('[data-feed="pel"] .fbtns [data-fact="ration"]');
  expect(await tryIt([['#rPer', '0']])).toBe('How much a head a day?');
  expect(await tryIt([['#rPer', '1']], '')).toBe('Pick who eats it');
  // A From date that is no date is refused, not taken as today.
  await page.check('.modal [data-ruid="daisy"]');
  // The animal's name and its species read apart ("Daisy · Goats", never "Daisy Goats").
  expect((await page.textContent('.modal label:has([data-ruid="daisy"])'))!.trim()).toBe('Daisy · Goats');
  expect(await tryIt([['#rFrom', '13/45/2026']])).toBe('Type the date');
  expect(onDisk().length).toBe(before + 2);
});

test('editing a feed shows its weights as stored, so renaming it keeps a small measure and its refused weight', async () => {
  const { page } = await open([...GOAT_FARM,
    line('feed.set', { fid: 'grain', name: 'Grain', unit: 'lb', bagSize: 50, lowDays: 7, per: { name: 'cup', size: 0.125 } }),
    line('feed.set', { fid: 'grain', perNo: 0.2 })]);
  await page.click('[data-fact="edit"][data-fid="grain"]');
  expect(await page.inputValue('#fsSize')).toBe('0.125');
  await page.fill('#fsName', 'Scratch grain');
  await save(page);
  expect(onDisk().at(-1)!.data).toMatchObject({ fid: 'grain', name: 'Scratch grain', per: { name: 'cup', size: 0.125 }, perNo: 0.2 });
});

test('a device that is not a parent is told, and may still buy', async () => {
  // The farm's PC is its parent device; this browser is a helper's phone.
  const { page } = await open([...TWO_FEEDS, line('device.set', { dev: 'pc-fixture', kind: 'pc' }), await thisDevice('phone')]);
  await page.click('[data-fact="new"]');
  expect(await openModals(page)).toEqual([{ type: 'modal', title: 'Parent devices only',
    text: 'Feeds are set up on the PC or a parent phone. This phone can still log feedings, counts and purchases.' }]);
  await page.click('#mSave');
  await page.click('[data-feed="pel"] .frations [data-fact="ration"]');
  expect((await openModals(page))[0]?.text).toBe('Rations are set on the PC or a parent phone.');
  await page.click('#mSave');
  expect(await page.locator('.fscoop, .fuse').count()).toBe(0);
  await page.click('[data-fact="buy"][data-fid="pel"]');
  expect((await openModals(page))[0]?.title).toBe('Bought - Goat pellets');
});

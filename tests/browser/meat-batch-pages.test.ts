import { expect, test } from 'vitest';
import type { Page } from 'playwright-core';
import { useDist } from './support/dist';
import { useBrowserFarm } from '../support/browser-farm';
import { lineMaker } from './support/record-file';
import { openModals, REFUSABLE_WRITES, refuseWrites, shownRefusal } from './support/dialogs';

// A meat batch from the Add page to the freezer, the processing-day checklist handing over to the
// batch dialog, a single pig processed inside a meat hold, the processor dialog and the checklist
// editor, in Chromium with the real command layer behind the pages.
const dist = useDist({ host: true });
const TODAY = '2026-03-11';

const farm = useBrowserFarm(dist);

const line = lineMaker('mb', '2026-03-01T00:10:00.000Z');
const FARM = [line('farm.set', { name: 'Hillside Farm', units: 'imperial' }), line('terms.ok', { v: 1, by: 'Ann' })];
const PIG = line('unit.add', { uid: 'pig', kind: 'animal', species: 'swine', sex: 'M', name: 'Wilbur', birth: '2025-06-01', status: 'active' });
// A meat hold from Feb 1 to Feb 21: over by today, running on a back-dated Feb 15.
const HOLD = line('treat', { tid: 't1', uids: ['pig'], date: '2026-02-01', product: 'Penicillin', meat_days: 20 });
const VALLEY = line('processor.set', { id: 'valley', name: 'Valley Meats', instr: { swine: 'No feed 12 hours before' } });
const BOOKED = line('unit.toproc', { uid: 'pig', pid: 'valley', dropoff: '2026-03-20T07:30' });

const onDisk = farm.onDisk;
const written = (from: number): Array<{ kind: string; data: Record<string, unknown> }> =>
  onDisk().slice(from).map((e) => ({ kind: e.kind, data: e.data }));

async function open(lines: readonly string[], route: string): Promise<Page> {
  return (await farm.open(lines, route, { today: TODAY, time: '10:00:00' })).page;
}

async function typeInto(page: Page, selector: string, text: string): Promise<void> {
  await page.click(selector);
  await page.keyboard.press('Control+A');
  await page.keyboard.type(text);
}

async function save(page: Page): Promise<void> {
  await page.click('#mSave');
  await page.waitForSelector('.modal', { state: 'detached' });
}

/** Save must be refused: the words in the dialog, its field focused, nothing written, the dialog kept. */
async function refused(page: Page, text: string, focus: string): Promise<void> {
  const before = onDisk().length;
  await page.click('#mSave');
  await expect.poll(() => shownRefusal(page)).toEqual({ text, focus });
  expect(onDisk().length).toBe(before);
  expect(await page.locator('.modal').count()).toBe(1);
}

const box = (page: Page, label: string): Promise<string | null> =>
  page.locator('#batchCard .stat', { hasText: label }).locator('b').first().textContent();

test('a batch from the Add page through a loss, the checklist, the processor and a sale to the Production table', async () => {
  const page = await open(FARM, '#/add');
  await page.click('[data-addsp="poultry"]');
  await page.click('[data-kind="batch"]');
  await page.click('#addHand');
  expect(await page.textContent('.modal h2')).toBe('New meat batch');
  await typeInto(page, '#bAlive', '0');
  await refused(page, 'Type how many birds arrived alive.', 'bAlive');
  await typeInto(page, '#bAlive', '20');
  await typeInto(page, '#bHatched', '03/12/2026');
  await refused(page, 'The hatch date is after the day they arrived.', 'bHatched');
  await typeInto(page, '#bHatched', '03/10/2026');
  await typeInto(page, '#bCost', '62.50');
  let from = onDisk().length;
  // A batch the host refuses to write: "Couldn't save" with the reason in the dialog, which stays.
  await page.evaluate(REFUSABLE_WRITES);
  await refuseWrites(page, 'disk full');
  await page.click('#mSave');
  await expect.poll(() => shownRefusal(page).then((r) => r.text)).toBe("Couldn't save: disk full");
  expect(onDisk().length).toBe(from);
  await refuseWrites(page, null);
  await save(page);
  const started = written(from);
  expect(started.map((e) => e.kind)).toEqual(['unit.add', 'money.set']);
  const uid = started[0]!.data.uid as string;
  expect(started[0]!.data).toMatchObject({ kind: 'group', species: 'poultry', count: 20, name: 'Broilers Mar 2026', batch: { procDue: '2026-05-05' } });
  expect(started[1]!.data).toMatchObject({ mid: `buy-${uid}`, amount: 62.5, category: 'animal purchase' });
  await page.waitForURL(`**#/animal/${uid}`);
  await page.waitForSelector('#batchCard');
  expect(await box(page, 'Arrived alive')).toBe('20');

  // Lost 2 to a predator.
  await page.click('#batchCard [data-batch="loss"]');
  await typeInto(page, '#bN', '2');
  await page.selectOption('#bWhy', 'Predator');
  from = onDisk().length;
  await save(page);
  expect(written(from)).toEqual([{ kind: 'group.count', data: { uid, delta: -2, date: TODAY, reason: 'Died: Predator' } }]);
  await expect.poll(() => box(page, 'Lost')).toBe('2 (10.0%)');

  // A live sale of half a head is refused.
  await page.click('#batchCard [data-batch="sell"]');
  await page.click('.modal [data-kind="live"]');
  await typeInto(page, '#bQty', '2.5');
  await typeInto(page, '#bTotal', '10');
  await refused(page, 'A whole number from 1 to 18.', 'bQty');
  await page.click('#mCancel');

  // The checklist: ticks, the timer on the page's clock, helpers and a note, then Finish.
  expect(await page.textContent('#aPcl')).toBe('✅ Processing checklist');
  await page.click('#aPcl');
  await page.waitForSelector('#procDayPg');
  expect(await page.textContent('#procDayPg .chip.on')).toBe('Poultry (on the farm)');
  await page.click('#procDayPg [data-tick="The day before|Line up helpers"]');
  await expect.poll(() => page.textContent('#pdTicked')).toBe('1 / 39');
  await page.click('[data-pd="timer"]');
  await expect.poll(() => page.textContent('#pdClockL')).toBe('⏱ running');
  await page.clock.fastForward('02:45:00');
  await expect.poll(() => page.textContent('#pdClock')).toBe('2 h 45 min');
  await page.click('[data-pd="timer"]');
  await expect.poll(() => page.textContent('#pdClockL')).toBe('Stopped');
  await typeInto(page, '#pdAdults', '2');
  // Leaving the box stores the helpers, and the page is drawn again from the farm: the note is typed
  // into the page as drawn then, as a person sees it.
  const drawnBefore = await page.$('#pdNote');
  await page.keyboard.press('Tab');
  await expect.poll(() => drawnBefore!.evaluate((el) => el.isConnected)).toBe(false);
  await typeInto(page, '#pdNote', 'Cold morning');
  await page.keyboard.press('Tab');
  await page.click('[data-pd="finish"]');
  expect(await page.textContent('.modal h2')).toBe('Finish?');
  expect(await page.textContent('.modal p')).toBe('38 items are not ticked. Finish anyway?');
  await page.click('#mSave');
  await page.waitForURL(`**#/animal/${uid}`);
  await page.clock.fastForward(400);
  await page.waitForSelector('#pHours');
  expect(await page.textContent('.modal h2')).toBe('Processing day - Broilers Mar 2026');
  expect(await page.inputValue('#pHours')).toBe('2.8');
  expect(await page.inputValue('#pNote')).toBe('Helpers: 2 adults. Cold morning');
  const day = onDisk().filter((e) => e.kind === 'procday.set').at(-1)!;
  expect(day.data).toMatchObject({ uid, done: true, adults: 2, note: 'Cold morning', ticks: ['The day before|Line up helpers'] });

  // All 18 at a processor at $4.50 a bird.
  expect(await page.inputValue('#pBirds')).toBe('18');
  await page.check('input[name="pWhere"][value="processor"]');
  await typeInto(page, '#pWho', 'Valley Meats');
  await typeInto(page, '#pFee', '4.50');
  await typeInto(page, '#pLive', '100');
  await typeInto(page, '#pDressed', '120');
  await refused(page, 'The dressed weight is more than the live weight.', 'pDressed');
  await typeInto(page, '#pDressed', '72');
  from = onDisk().length;
  await save(page);
  const processed = written(from);
  expect(processed.map((e) => e.kind)).toEqual(['batch.proc', 'money.set']);
  const procId = processed[0]!.data.id as string;
  expect(processed[0]!.data).toMatchObject({ uid, birds: 18, where: 'processor', who: 'Valley Meats', hours: null });
  expect(processed[1]!.data).toMatchObject({ mid: `proc-${procId}-fee`, amount: 81, note: 'Valley Meats - 18 birds × $4.50', qty: 18, per: 'bird' });
  await expect.poll(() => box(page, 'Processed')).toBe('18');
  expect(await page.textContent('#batchCard')).toContain('18 birds at Valley Meats');

  // Sell 15 whole birds: 3 left in the freezer.
  await page.click('#batchCard [data-batch="sell"]');
  expect(await page.locator('.modal [data-kind]').allTextContents()).toEqual(['Whole birds', 'By the pound', 'Parts']);
  await typeInto(page, '#bQty', '15');
  await typeInto(page, '#bTotal', '300');
  from = onDisk().length;
  await save(page);
  expect(written(from)[0]!.data).toMatchObject({ kind: 'income', category: 'meat', amount: 300, qty: 15, per: 'bird', uid });
  await expect.poll(() => box(page, 'Whole birds not sold')).toBe('3');
  const costABird = await box(page, 'Cost a bird');
  expect(costABird).toBe('$7.97');
  const profit = await box(page, 'Profit');
  expect(profit).toBe('$156.50');
  const perDressed = await box(page, 'Cost a lb dressed');
  expect(perDressed).toBe('$1.99');

  await page.evaluate(() => { location.hash = '#/production'; });
  await page.waitForSelector('#meatBatches');
  const cells = await page.locator(`#meatBatches tr[data-batch-uid="${uid}"] td`).allTextContents();
  expect(cells.slice(2)).toEqual(['20', '2 (10%)', '0', '-', costABird, perDressed, profit]);
  // On a phone the table scrolls inside its card instead of spilling out of it.
  await page.setViewportSize({ width: 390, height: 844 });
  await expect.poll(() => page.$eval('#meatBatches', (card) => card.scrollWidth - card.clientWidth)).toBe(0);
  expect(await page.$eval('#meatBatches .hscroll', (box) => box.scrollWidth > box.clientWidth)).toBe(true);
});

test('a pig processed on a back-dated day inside its meat hold asks first', async () => {
  const page = await open([...FARM, PIG, HOLD], '#/animal/pig');
  await page.waitForSelector('#aProc1');
  await page.click('#aProc1');
  expect(await page.textContent('.modal h2')).toBe('🔪 Processing day - Wilbur');
  await typeInto(page, '#fDate', '02/15/2026');
  await typeInto(page, '#pHours', '3');
  const before = onDisk().length;
  await page.click('#mSave');
  await page.waitForSelector('.modal.stacked');
  expect(await page.textContent('.modal.stacked p')).toContain('Wilbur is on a MEAT withdrawal hold until');
  await page.click('.modal.stacked [data-a="0"]');
  expect(onDisk().length).toBe(before);
  expect((await openModals(page)).map((m) => m.title)).toEqual(['🔪 Processing day - Wilbur']);
  await page.click('#mSave');
  await page.click('.modal.stacked [data-a="1"]');
  await page.waitForSelector('.modal', { state: 'detached' });
  expect(written(before)).toMatchObject([{ kind: 'unit.status', data: { uid: 'pig', status: 'butchered', date: '2026-02-15', reason: 'processed', proc: { where: 'farm', hours: 3 } } }]);
  await expect.poll(() => page.textContent('#procCard')).toContain('on the farm');
});

test('a change reaching the checklist page while a person types keeps the box they type in and what they typed', async () => {
  const page = await open([...FARM, PIG, VALLEY, BOOKED], '#/procday/pig');
  await page.waitForSelector('#pdProc');
  await page.click('#pdNote');
  await page.keyboard.type('Cold');
  const drawnBefore = await page.$('#pdNote');
  // A processor saved meanwhile (here, or coming from another device) draws the page again.
  await page.evaluate(`(async () => {
    const pages = await import(document.querySelector('script[src]').src);
    await pages.appendEvents({ kind: 'processor.set', data: { id: 'hill', name: 'Hill Meats' } });
  })()`);
  await expect.poll(() => drawnBefore!.evaluate((el) => el.isConnected)).toBe(false);
  await page.keyboard.type(' morning');
  expect(await page.inputValue('#pdNote')).toBe('Cold morning');
  await page.keyboard.press('Tab');
  await expect.poll(() => onDisk().filter((e) => e.kind === 'procday.set').at(-1)?.data.note).toBe('Cold morning');
});

test('choosing no processor on the checklist page takes the animal off with its drop-off', async () => {
  const page = await open([...FARM, PIG, VALLEY, BOOKED], '#/procday/pig');
  await page.waitForSelector('#pdProc');
  expect(await page.inputValue('#pdDrop')).toBe('2026-03-20T07:30');
  const before = onDisk().length;
  // "- Pick -" is the option above the chosen processor.
  await page.focus('#pdPid');
  await page.keyboard.press('ArrowUp');
  await expect.poll(() => written(before)).toEqual([{ kind: 'unit.toproc', data: { uid: 'pig', pid: null, dropoff: null } }]);
  await expect.poll(() => page.textContent('.toast')).toBe('Taken off');
  await expect.poll(() => page.inputValue('#pdDrop')).toBe('');
  await page.evaluate(() => { location.hash = '#/animal/pig'; });
  await page.waitForSelector('#aProc1');
  expect(await page.textContent('#animalPg')).not.toContain('Going to');
});

test('removing a processor from the checklist page clears the drop-off', async () => {
  const page = await open([...FARM, PIG, VALLEY, BOOKED], '#/procday/pig');
  await page.waitForSelector('#pdProc');
  // The checklist stands under the navigation entry Animals.
  expect(await page.textContent('nav.wide a.on')).toContain('Animals');
  expect(await page.textContent('#procDayPg .chip.on')).toBe('To a processor');
  expect(await page.textContent('#pdProc')).toContain('Their instructions: No feed 12 hours before');
  await page.click('[data-pd="openproc"]');
  expect(await page.textContent('.modal h2')).toBe('Valley Meats');
  await page.click('#prRemove');
  await page.click('.modal.stacked [data-a="1"]');
  await page.waitForSelector('.modal', { state: 'detached' });
  expect(onDisk().at(-1)).toMatchObject({ kind: 'processor.set', data: { id: 'valley', removed: true } });
  await expect.poll(() => page.textContent('#pdProc')).toContain('No processors yet.');
  expect(onDisk().length).toBeGreaterThan(0);
  await page.evaluate(() => { location.hash = '#/animal/pig'; });
  await page.waitForSelector('#aProc1');
  expect(await page.textContent('#animalPg')).not.toContain('Going to');
});

test('a removal of a processor the host refuses: "Couldn\'t save" as a toast, nothing written, the processor dialog kept', async () => {
  const page = await open([...FARM, PIG, VALLEY, BOOKED], '#/procday/pig');
  await page.waitForSelector('#pdProc');
  await page.evaluate(REFUSABLE_WRITES);
  await page.click('[data-pd="openproc"]');
  const before = onDisk().length;
  await refuseWrites(page, 'disk full');
  await page.click('#prRemove');
  await page.click('.modal.stacked [data-a="1"]');
  await expect.poll(() => page.textContent('.toast').catch(() => null)).toBe("Couldn't save: disk full");
  expect(onDisk().length).toBe(before);
  expect((await openModals(page)).map((m) => m.title)).toEqual(['Valley Meats']);
  expect(await page.textContent('#pdProc')).toContain('Valley Meats');
});

test('the processor dialog refuses a blank name and shows a write the host refuses, keeping what was typed', async () => {
  const page = await open([...FARM, PIG, VALLEY, BOOKED], '#/procday/pig');
  await page.waitForSelector('#pdProc');
  await page.evaluate(REFUSABLE_WRITES);
  await page.click('[data-pd="openproc"]');
  expect(await page.textContent('.modal h2')).toBe('Valley Meats');
  const before = onDisk().length;
  await typeInto(page, '#prPhone', '555-0101');
  await page.click('#prName');
  await page.keyboard.press('Control+A');
  await page.keyboard.press('Backspace');
  await refused(page, "Type the processor's name.", 'prName');

  await typeInto(page, '#prName', 'Valley Meats Co-op');
  await refuseWrites(page, 'disk full');
  await page.click('#mSave');
  await expect.poll(() => shownRefusal(page).then((r) => r.text)).toBe("Couldn't save: disk full");
  expect(onDisk().length).toBe(before);
  expect((await openModals(page)).map((m) => m.title)).toEqual(['Valley Meats']);
  expect(await page.inputValue('#prPhone')).toBe('555-0101');

  await refuseWrites(page, null);
  await save(page);
  expect(written(before)).toMatchObject([{ kind: 'processor.set', data: { id: 'valley', name: 'Valley Meats Co-op', phone: '555-0101' } }]);
});

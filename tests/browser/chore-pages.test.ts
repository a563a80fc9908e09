import { afterEach, beforeEach, expect, test } from 'vitest';
import type { Page } from 'playwright-core';
import { useDist } from './support/dist';
import { REFUSABLE_WRITES, refuseWrites, shownRefusal } from './support/dialogs';
import { lineMaker, recordsIn } from './support/record-file';
import type { LogEvent } from '../../web/core/log/event';

// The Chores page, the chore board and the weekly report card of the built pages in Chromium,
// their records going through the real command layer.
const dist = useDist({ host: true });
const TODAY = '2026-06-17'; // a Wednesday
const THIS_WEEK = '2026-06-15';
const LAST_WEEK = '2026-06-08';
const WEEK_BEFORE = '2026-06-01';

let pageErrors: string[] = [];
beforeEach(() => {
  dist.host!.emptyDataFolder();
  pageErrors = [];
});
afterEach(() => expect(pageErrors).toEqual([]));

const line = lineMaker('ch', '2026-06-01T08:00:00.000Z');
const FARM = [
  line('farm.set', { name: 'Hillside Farm', units: 'imperial', species: ['poultry', 'goat'] }), line('terms.ok', { v: 1, by: 'Ann' }),
  line('person.set', { pid: 'amy', name: 'Amy', role: 'youth', active: true, color: '#3366cc' }),
  line('person.set', { pid: 'bo', name: 'Bo', role: 'youth', active: true, color: '#cc6633' }),
];

const onDisk = (): LogEvent[] => recordsIn(dist.host!.dataFolder);
const ofKind = (kind: string) => onDisk().filter((e) => e.kind === kind);
const lastOf = (kind: string) => ofKind(kind).at(-1)!;

async function open(lines: readonly string[], route: string): Promise<Page> {
  dist.plantRecords(lines);
  return dist.open(route, { width: 1200, height: 900 }, async (p) => {
    p.on('pageerror', (e) => pageErrors.push(String(e)));
    await p.clock.install({ time: new Date(`${TODAY}T15:00:00Z`) });
    await p.addInitScript(REFUSABLE_WRITES);
    await p.addInitScript(() => {
      (window as unknown as { __printed: number }).__printed = 0;
      window.print = () => { (window as unknown as { __printed: number }).__printed += 1; };
    });
  });
}

async function typeInto(page: Page, selector: string, text: string): Promise<void> {
  await page.click(selector);
  await page.keyboard.press('Control+A');
  await page.keyboard.type(text);
}

/** Presses Save and reads the refusal shown in the form and the field it focused; the form stays, nothing is written. */
async function refusedWith(page: Page): Promise<string> {
  const before = onDisk().length;
  await page.click('#mSave');
  await page.waitForSelector('.modal .mrefuse');
  expect(await page.locator('#fTitle').count()).toBe(1);
  expect(onDisk()).toHaveLength(before);
  const { text, focus } = await shownRefusal(page);
  return `${text} @${focus}`;
}

async function save(page: Page): Promise<void> {
  await page.click('#mSave');
  await page.waitForSelector('.modal', { state: 'detached' });
}

/** Whether the page is wider than the window at a phone's width (then back to the desktop width). */
async function overflowsAtPhoneWidth(page: Page): Promise<boolean> {
  await page.setViewportSize({ width: 390, height: 800 });
  const wider = await page.evaluate(() => document.documentElement.scrollWidth > document.documentElement.clientWidth);
  await page.setViewportSize({ width: 1200, height: 900 });
  return wider;
}

const inPages = (page: Page, body: string): Promise<unknown> =>
  page.evaluate(`(async () => { const pages = await import(document.querySelector('script[src]').src); ${body} })()`);

test('library picks across three categories in one append, "(Already added)" until removed, own entries with UNDO', async () => {
  const page = await open(FARM, '#/chores');
  await page.waitForSelector('#choresPg');
  expect(await page.textContent('#choresPg')).toContain('Pick ready-made chores from the 📚 Library');
  await page.click('[data-cp="lib"]');
  await page.waitForSelector('.modal.wide');
  // The farm keeps poultry and goats: their categories come first.
  expect(await page.locator('[data-lcat]').allTextContents()).toEqual([
    'Goats', 'Chickens', 'Swine', 'Cattle', 'Rabbits', 'Bees', 'Alpacas', 'Firewood', 'Dog', 'Cat', 'Rabbit', 'Goat']);
  const none = onDisk().length;
  await page.click('#mSave');
  await page.waitForSelector('.modal .mrefuse');
  expect((await shownRefusal(page)).text).toBe('Tick the chores you want, then press Add.');
  expect(await page.evaluate(() => (document.activeElement as HTMLElement | null)?.dataset.lkey !== undefined)).toBe(true);
  expect(onDisk()).toHaveLength(none);
  await page.click('[data-lall]');
  expect(await page.locator('input[data-lkey]:checked').count()).toBe(15);
  expect(await page.textContent('[data-lcat="goats"]')).toBe('Goats (15)');
  await page.click('[data-lnone]');
  expect(await page.locator('input[data-lkey]:checked').count()).toBe(0);
  await page.check('input[data-lkey="goats|daily|1"]');
  await page.click('[data-lcat="chickens"]');
  await page.check('input[data-lkey="chickens|daily|2"]');
  await page.click('[data-lcat="bees"]');
  await page.click('[data-lfreq="spring"]');
  expect(await page.textContent('.mbody')).toContain('Spring chores come up once at the start of Spring and stay on the list until done.');
  await page.check('input[data-lkey="bees|spring|0"]');
  await page.check('input[data-lwho="amy"]');
  expect(await page.textContent('[data-lcat="goats"]')).toBe('Goats (1)');
  expect(await page.textContent('.libcount')).toContain('3 picked across all groups.');
  await page.screenshot({ path: '/tmp/chore-library-chromium.png' });
  await save(page);
  // The dialog closes as the write goes out: the record file is read once it holds the write.
  await expect.poll(() => ofKind('chore.set')).toHaveLength(3);
  const added = ofKind('chore.set');
  expect(new Set(added.map((e) => e.at)).size).toBe(1);
  expect(added.map((e) => [e.data.title, e.data.lib, e.data.assign, e.data.every])).toEqual([
    ['Milk, morning', 'goats|daily|1', ['amy'], 'daily'],
    ['Collect eggs, evening', 'chickens|daily|2', ['amy'], 'daily'],
    ['First hive check on a warm day', 'bees|spring|0', ['amy'], 'once'],
  ]);
  expect(await page.locator('.toast').textContent()).toContain('3 chores added');
  await page.waitForSelector('text=All chores (3)');

  // Already added: dimmed and not pickable, until its chore is removed.
  await page.click('[data-cp="lib"]');
  expect(await page.isDisabled('input[data-lkey="goats|daily|1"]')).toBe(true);
  expect(await page.textContent('.libline.dim')).toContain('Milk, morning (Already added)');
  await page.click('#mCancel');
  const milk = added[0]!.data.cid as string;
  await page.click(`[data-cpcid="${milk}"] .cptitle`);
  await page.click('#fRemove');
  await page.waitForSelector('.modal', { state: 'detached' });
  await expect.poll(() => lastOf('chore.set').data).toEqual({ cid: milk, gone: true, active: false });
  await page.click('[data-cp="lib"]');
  expect(await page.isDisabled('input[data-lkey="goats|daily|1"]')).toBe(false);

  // An own entry: Enter adds it to its cell, picked; ✕ takes it out and UNDO puts it back.
  await page.click('[data-lcat="chickens"]');
  await page.click('[data-lfreq="weekly"]');
  await typeInto(page, '#libOwn', 'oil the coop hinges');
  await page.keyboard.press('Enter');
  await page.waitForSelector('[data-lout]');
  await expect.poll(() => ofKind('chorelib.add')).toHaveLength(1);
  const own = lastOf('chorelib.add').data;
  expect(own).toMatchObject({ cat: 'chickens', freq: 'weekly', title: 'Oil the coop hinges' });
  expect(await page.isChecked(`input[data-lkey="chickens|weekly|x${own.id}"]`)).toBe(true);
  await typeInto(page, '#libOwn', 'OIL THE COOP HINGES');
  await page.keyboard.press('Enter');
  await expect.poll(() => shownRefusal(page)).toEqual({ text: 'That one is already on this list.', focus: '' });
  expect(await page.evaluate(() => (document.activeElement as HTMLInputElement | null)?.dataset.lkey)).toBe(`chickens|weekly|x${own.id}`);
  expect(ofKind('chorelib.add')).toHaveLength(1);
  await page.click('[data-lout]');
  await page.waitForSelector('[data-lout]', { state: 'detached' });
  await expect.poll(() => ofKind('chorelib.remove').map((e) => e.data)).toEqual([{ id: own.id }]);
  expect(await page.locator('.toast').textContent()).toContain('"Oil the coop hinges" taken out of the library');
  expect(await page.textContent('.libcount')).toContain('0 picked');
  await page.click('.toast .undo');
  await page.waitForSelector('[data-lout]');
  await expect.poll(() => ofKind('chorelib.add')).toHaveLength(2);
  await page.click('#mCancel');
});

test('a chore made in the form: each refusal keeps it open, then one append with its alerts', async () => {
  const page = await open(FARM, '#/chores');
  await page.waitForSelector('#choresPg');
  await page.click('[data-cp="new"]');
  await expect.poll(() => page.textContent('.modal h2')).toBe('New chore');
  expect(await refusedWith(page)).toBe('Type what the chore is. @fTitle');
  await typeInto(page, '#fTitle', 'Clean the hutch');
  await typeInto(page, '#fStart', '13/45/2026');
  expect(await refusedWith(page)).toBe('Type the start date like 10/25/2026. @fStart');
  await typeInto(page, '#fStart', '06/17/2026');
  // Weekly from daily: all seven days were ticked, so they all come off.
  await page.click('input[name="fEvery"][value="weekly"]');
  expect(await page.locator('input[name="fDay"]:checked').count()).toBe(0);
  expect(await refusedWith(page)).toBe('Tick at least one day of the week. @fDay');
  await page.check('input[name="fDay"][value="1"]');
  await page.check('input[name="fDay"][value="4"]');
  await page.check('input[name="fTime"][value="own"]');
  expect(await refusedWith(page)).toBe("Type the chore's own time, or pick Morning / Afternoon / Evening. @fOwnTime");
  await page.fill('#fOwnTime', '16:30');
  await page.check('input[name="fUseRange"]');
  expect(await page.isDisabled('input[name="fSeason"][value="spring"]')).toBe(true);
  await typeInto(page, '#fFrom', '13/01');
  await typeInto(page, '#fTo', '11-30');
  expect(await refusedWith(page)).toBe('Type the dates like 03/15 and 05/31. @fFrom');
  await typeInto(page, '#fFrom', '3/5');
  await page.check('input[name="fWho"][value="bo"]');
  await page.screenshot({ path: '/tmp/chore-form-chromium.png', fullPage: true });
  // Alerts: own choice, a fourth box is refused.
  for (const code of ['1d', '12h', '1h']) await page.check(`input[data-lead="${code}"]`);
  expect(await page.isChecked('input[data-lead-default]')).toBe(false);
  await page.click('input[data-lead="3d"]');
  expect(await page.isChecked('input[data-lead="3d"]')).toBe(false);
  expect(await page.locator('.toast').textContent()).toContain('Up to 3 alerts each');
  // A write the host refuses says why in the form, which stays open.
  const held = onDisk().length;
  await refuseWrites(page, 'disk full');
  await page.click('#mSave');
  await expect.poll(() => shownRefusal(page).then((r) => r.text)).toBe("Couldn't save: disk full");
  expect(onDisk()).toHaveLength(held);
  await refuseWrites(page, null);
  await save(page);
  await expect.poll(() => onDisk().slice(-2).map((e) => e.kind)).toEqual(['chore.set', 'alert.set']);
  const [chore, alert] = onDisk().slice(-2);
  expect(chore!.at).toBe(alert!.at);
  expect(chore!.data).toMatchObject({
    title: 'Clean the hutch', every: 'weekly', weekdays: [1, 4], wk: 1, time: '16:30', slot: '', assign: ['bo'],
    range: { from: '03-05', to: '11-30' }, seasons: [], start: TODAY, active: true,
  });
  expect(alert!.data).toEqual({ key: chore!.data.cid, offsets: ['1d', '12h', '1h'] });
  expect(await page.locator('.toast').textContent()).toContain('Chore added');

  // Ticking all seven days of a weekly chore makes it daily; the same alerts write nothing again.
  await page.click(`[data-cpcid="${chore!.data.cid}"] .cptitle`);
  await expect.poll(() => page.textContent('.modal h2')).toBe('Edit chore - Clean the hutch');
  for (const d of ['0', '2', '3', '5', '6']) await page.check(`input[name="fDay"][value="${d}"]`);
  expect(await page.isChecked('input[name="fEvery"][value="daily"]')).toBe(true);
  await save(page);
  await expect.poll(() => onDisk().at(-1)!.data).toMatchObject({ every: 'daily', weekdays: [] });
  expect(ofKind('alert.set')).toHaveLength(1);

  // Paused, removed, and UNDO brings it back paused.
  const cid = chore!.data.cid as string;
  await page.click(`[data-cpcid="${cid}"] .cptitle`);
  await page.uncheck('input[name="fActive"]');
  await save(page);
  await expect.poll(() => lastOf('chore.set').data).toMatchObject({ cid, active: false });
  await page.click(`[data-cpcid="${cid}"] .cptitle`);
  await page.click('#fRemove');
  await page.waitForSelector('.modal', { state: 'detached' });
  expect(await page.locator('.toast').textContent()).toContain('Removed "Clean the hutch"');
  await page.click('.toast .undo');
  await expect.poll(() => lastOf('chore.set').data).toEqual({ cid, gone: false, active: false });
  await page.waitForSelector(`[data-cpcid="${cid}"] >> text=Paused`);
});

test('bulk assign, pause, turn on and remove on the ticked chores', async () => {
  const page = await open([...FARM, line('chore.set', { cid: 'a', title: 'Water', start: '2026-06-01', assign: ['amy'] }),
    line('chore.set', { cid: 'b', title: 'Hay', start: '2026-06-01' }), line('chore.set', { cid: 'c', title: 'Gate', start: '2026-06-01' })], '#/chores');
  await page.waitForSelector('#choresPg');
  await page.click('[data-cpb="assign"]');
  await expect.poll(() => page.textContent('.modal h2')).toBe('Pick chores first');
  await save(page);
  await page.check('[data-cptick="a"]');
  await page.check('[data-cptick="b"]');
  await page.click('[data-cpb="assign"]');
  await expect.poll(() => page.textContent('.modal h2')).toBe('Assign 2 chores');
  await page.check('input[name="baWho"][value="bo"]');
  await page.check('input[name="baWay"][value="add"]');
  await save(page);
  // In the page's order: Hay, then Water.
  await expect.poll(() => onDisk().slice(-2).map((e) => e.data)).toEqual([{ cid: 'b', assign: ['bo'] }, { cid: 'a', assign: ['amy', 'bo'] }]);
  const assigned = onDisk().slice(-2);
  expect(assigned[0]!.at).toBe(assigned[1]!.at);

  await page.check('[data-cptick="c"]');
  await page.click('[data-cpb="pause"]');
  await page.waitForSelector('text=Paused');
  await expect.poll(() => lastOf('chore.set').data).toEqual({ cid: 'c', active: false });
  await page.check('[data-cptick="c"]');
  await page.click('[data-cpb="on"]');
  await page.waitForFunction(() => !document.querySelector('#choresPg')?.textContent?.includes('Paused'));
  await expect.poll(() => lastOf('chore.set').data).toEqual({ cid: 'c', active: true });
  await page.click('[data-cpb="all"]');
  await page.click('[data-cpb="remove"]');
  await expect.poll(() => page.textContent('.modal')).toContain('Remove 3 chores? Check-offs already made stay in the history.');
  await save(page);
  await expect.poll(() => onDisk().slice(-3).map((e) => e.data)).toEqual(['c', 'b', 'a'].map((cid) => ({ cid, gone: true, active: false })));
  await page.waitForSelector('text=All chores (0)');
});

test('a write the host refuses on the board and in the bulk actions is shown, the tick put back, nothing written', async () => {
  dist.plantRecords([...FARM, line('chore.set', { cid: 'a', title: 'Water', start: '2026-06-01', assign: ['amy'] })]);
  const page = await dist.open('#/board', { width: 1200, height: 900 }, async (p) => {
    p.on('pageerror', (e) => pageErrors.push(String(e)));
    await p.clock.install({ time: new Date(`${TODAY}T15:00:00Z`) });
    await p.addInitScript(() => {
      const w = window as unknown as { hostBridge: { invoke: (n: string, a?: unknown) => Promise<unknown> } };
      const forward = w.hostBridge.invoke.bind(w.hostBridge);
      w.hostBridge.invoke = (name, args) => (name === 'append_events' ? Promise.reject('disk full') : forward(name, args));
    });
  });
  const before = onDisk().length;
  await page.click('[data-bdview="grid"]');
  await page.waitForSelector('[data-bdassign="a"][data-bdpid="bo"]');
  // A plain click: the page puts the tick back when the write fails.
  await page.click('[data-bdassign="a"][data-bdpid="bo"]');
  await expect.poll(() => page.textContent('.toast').catch(() => null)).toBe("Couldn't save: disk full");
  expect(await page.isChecked('[data-bdassign="a"][data-bdpid="bo"]')).toBe(false);

  await page.evaluate(() => document.querySelectorAll('.toast').forEach((t) => t.remove()));
  await page.check('[data-bdtick="a"]');
  await page.click('[data-bdb="pause"]');
  await expect.poll(() => page.locator('.toast').allTextContents()).toContain("Couldn't save: disk full");
  expect(await page.locator('text=Paused').count()).toBe(0);
  expect(onDisk()).toHaveLength(before);
});

test('the board: both views, filters, grid ticks; view and person kept after a reload, group and frequency not', async () => {
  const page = await open([...FARM,
    line('chore.set', { cid: 'a', title: 'Water', start: '2026-06-01', assign: ['amy', 'bo'], cat: 'goats' }),
    line('chore.set', { cid: 'b', title: 'Hay', start: '2026-06-01', seasons: ['summer'] }),
    line('chore.set', { cid: 'c', title: 'Sweep', start: '2026-06-01', every: 'weekly', weekdays: [1], assign: ['amy'], active: false }),
    line('chore.done', { cid: 'a', date: TODAY, at: `${TODAY}T14:00:00.000Z`, by: 'bo', photo: null, note: '' }),
  ], '#/board');
  await page.waitForSelector('#boardPg');
  expect(await page.locator('.bdcard .bdhead').allTextContents()).toEqual([
    'Amy 2 chores · today 1 of 1 done', 'Bo 1 chore · today 1 of 1 done', 'Anyone 1 chore · today 0 of 1 done']);
  expect(await page.textContent('.bdcard')).toContain('Daily · with Bo');
  expect(await page.locator('.bdcard').first().locator('h4').allTextContents()).toEqual(['Daily', 'Paused']);

  await page.screenshot({ path: '/tmp/board-person-chromium.png' });
  // On a parent's phone the person cards stand one under another instead of squeezing side by side.
  expect(await overflowsAtPhoneWidth(page)).toBe(false);
  await page.setViewportSize({ width: 390, height: 800 });
  const lefts = await page.locator('.bdcard').evaluateAll((cards) => cards.map((c) => Math.round(c.getBoundingClientRect().left)));
  expect(new Set(lefts).size).toBe(1);
  await page.setViewportSize({ width: 1200, height: 900 });
  await page.selectOption('#bdEvery', 'seasonal');
  await page.waitForFunction(() => document.querySelectorAll('.bdcard').length === 1);
  expect(await page.textContent('.bdcard')).toContain('Hay');
  await page.selectOption('#bdCat', 'goats');
  await page.selectOption('#bdEvery', '*');
  await page.selectOption('#bdWho', 'amy');
  await page.waitForFunction(() => document.querySelectorAll('.bdcard').length === 1);
  expect(await page.textContent('.bdcard')).toContain('Water');

  await page.click('[data-bdview="grid"]');
  await page.waitForSelector('.bdgrid');
  await page.selectOption('#bdWho', '*');
  await page.selectOption('#bdCat', '*');
  await page.waitForSelector('[data-bdassign="b"][data-bdpid="bo"]');
  await page.check('[data-bdassign="b"][data-bdpid="bo"]');
  await expect.poll(() => lastOf('chore.set').data).toEqual({ cid: 'b', assign: ['bo'] });
  await page.uncheck('[data-bdassign="a"][data-bdpid="amy"]');
  await expect.poll(() => lastOf('chore.set').data).toEqual({ cid: 'a', assign: ['bo'] });
  // The "Anyone" column marks a chore nobody has.
  expect(await page.locator('.bdgrid tbody tr').allTextContents()).toEqual([
    'WaterGoats · Daily', 'HayMy chores · Daily (Summer)', 'SweepMy chores · Weekly · Paused']);

  await page.selectOption('#bdWho', 'bo');
  await page.selectOption('#bdEvery', 'daily');
  await page.reload();
  await page.waitForSelector('#boardPg .bdgrid');
  expect(await page.inputValue('#bdWho')).toBe('bo');
  expect(await page.inputValue('#bdEvery')).toBe('*');
  expect(await page.inputValue('#bdCat')).toBe('*');
});

test('the report card: week before and after, printing, and the announcement silenced only by last week\'s card', async () => {
  const page = await open([...FARM,
    line('chore.set', { cid: 'a', title: 'Water', start: '2026-05-01', assign: ['amy'] }),
    line('chore.done', { cid: 'a', date: '2026-06-09', at: '2026-06-09T14:00:00.000Z', by: 'amy', photo: null, note: '' }),
  ], '#/reportcard');
  await page.waitForSelector('#reportPg');
  expect(await page.textContent('.rcweek')).toBe('This week');
  expect(await page.isDisabled('button[title="Next week"]')).toBe(true);
  expect(await page.textContent('#reportPg')).toContain('The week isn\'t over yet');
  const announcement = () => inPages(page, 'return pages.reportCardLine(pages.appState);');
  expect(await announcement()).toContain('Amy 1 of 7 done, 6 missed');

  // The week before last: opened, it leaves last week's announcement standing.
  await page.goto(page.url().replace('#/reportcard', `#/reportcard/${WEEK_BEFORE}`));
  await page.waitForFunction(() => document.querySelector('.rcweek')?.textContent === 'Week of Jun 1');
  expect(await page.evaluate(() => localStorage.getItem('wbq-rc-seen'))).toBe(WEEK_BEFORE);
  expect(await announcement()).toContain('report card is ready - Amy 1 of 7 done, 6 missed');

  await page.click('a[title="Next week"]');
  await page.waitForFunction(() => document.querySelector('.rcweek')?.textContent === 'Last week');
  expect(page.url()).toContain(`#/reportcard/${LAST_WEEK}`);
  expect(await page.textContent('.rcperson')).toContain('✓ 1 on time · ✗ 6 missed');
  expect(await page.textContent('.rcpct')).toBe('14%on time');
  expect(await overflowsAtPhoneWidth(page)).toBe(false);
  expect(await page.evaluate(() => localStorage.getItem('wbq-rc-seen'))).toBe(LAST_WEEK);
  expect(await announcement()).toBe('');
  await page.click('[data-rcprint]');
  expect(await page.evaluate(() => (window as unknown as { __printed: number }).__printed)).toBe(1);

  await page.click('a[title="Next week"]');
  await page.waitForFunction(() => document.querySelector('.rcweek')?.textContent === 'This week');
  expect(page.url()).toContain(`#/reportcard/${THIS_WEEK}`);
  await page.click('a[title="Week before"]');
  await page.waitForFunction(() => document.querySelector('.rcweek')?.textContent === 'Last week');

  // Opening an older card again never moves the seen week back.
  await page.goto(page.url().replace(LAST_WEEK, WEEK_BEFORE));
  await page.waitForFunction(() => document.querySelector('.rcweek')?.textContent === 'Week of Jun 1');
  expect(await page.evaluate(() => localStorage.getItem('wbq-rc-seen'))).toBe(LAST_WEEK);
});

test('a device that is not a parent keeps today\'s list and sees the notices', async () => {
  const me = String(await dist.host!.invoke('device_id'));
  const page = await open([...FARM, line('device.set', { dev: 'pc-fixture', kind: 'pc', parent: true }),
    line('device.set', { dev: me, kind: 'phone', name: '' }, me),
    line('chore.set', { cid: 'a', title: 'Water', start: '2026-06-01' })], '#/chores');
  await page.waitForSelector('#choresPg');
  expect(await page.locator('[data-cp], [data-cpb], [data-cptick]').count()).toBe(0);
  expect(await page.textContent('#choresPg')).toContain('Chores are made and assigned on the PC or a parent phone.');
  // The list of chores is there to read; a row's form answers with the parents' notice.
  await page.click('[data-cpcid="a"] .cptitle');
  await expect.poll(() => page.textContent('.modal h2')).toBe('Parent devices only');
  expect(await page.textContent('.modal .mbody')).toContain('Ask a parent to make this phone a parent device (Settings > Devices).');
  await page.click('#mSave');
  await page.goto(page.url().replace('#/chores', '#/board'));
  await page.waitForSelector('#boardPg');
  expect(await page.textContent('#boardPg')).toContain('The chore board is for the PC and parent phones.');
});

test('on a phone the Last 7 days table of a child with a long name scrolls inside its card', async () => {
  const page = await open([...FARM, line('person.set', { pid: 'long', name: 'Anastasia Wolfeschlegelstein', role: 'youth', active: true }),
    line('chore.set', { cid: 'a', title: 'Water', start: '2026-06-01', assign: ['long'] })], '#/chores');
  await page.waitForSelector('.cpweek');
  expect(await overflowsAtPhoneWidth(page)).toBe(false);
});

import { expect, test } from 'vitest';
import type { Page } from 'playwright-core';
import { execFileSync } from 'node:child_process';
import { writeFileSync } from 'node:fs';
import { join } from 'node:path';
import { useDist } from './support/dist';
import { useBrowserFarm } from '../support/browser-farm';
import { lastMonthSnapshotLine, lineMaker } from './support/record-file';
import { openModals, REFUSABLE_WRITES, refuseWrites, shownRefusal } from './support/dialogs';

// A horse's care card, its boarding statement and the printed horse pages of the built pages in
// Chromium, typed with real key presses, their records going through the real command layer.
const dist = useDist({ host: true });
const TODAY = '2026-06-15';
const JPEG = join(import.meta.dirname, '..', 'fixtures', 'barn-48x32.jpg');

const farm = useBrowserFarm(dist);

const line = lineMaker('hp', '2026-05-01T08:00:00.000Z');
const FARM = [line('farm.set', { name: 'Hillside Farm', units: 'imperial', address: '12 Creek Road' }), line('terms.ok', { v: 1, by: 'Ann' })];
const DUSTY = line('unit.add', { uid: 'dusty', kind: 'animal', species: 'equine', status: 'active', name: 'Dusty', sex: 'W', breed: 'Quarter Horse', color: 'Bay', birth: '2013-12-10', tag: '44' });

const onDisk = farm.onDisk;
const lastOf = (kind: string) => onDisk().filter((e) => e.kind === kind).at(-1)!;

async function open(lines: readonly string[], route: string): Promise<Page> {
  return (await farm.open([...lines, lastMonthSnapshotLine(TODAY)], route, { today: TODAY, before: (p) => p.addInitScript(REFUSABLE_WRITES) })).page;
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

async function printedText(page: Page, name: string): Promise<{ text: string; pages: number }> {
  await page.emulateMedia({ media: 'print' });
  const pdf = join(dist.host!.dataFolder, name);
  writeFileSync(pdf, await page.pdf());
  await page.emulateMedia({ media: 'screen' });
  const text = execFileSync('pdftotext', ['-raw', pdf, '-'], { encoding: 'utf8' });
  const pages = Number(/Pages:\s+(\d+)/.exec(execFileSync('pdfinfo', [pdf], { encoding: 'utf8' }))![1]);
  return { text, pages };
}

const card = (page: Page): Promise<string> => page.textContent('.horsecard').then((t) => t ?? '');

test('boarding, a charge and a payment on the horse page, its monthly statement, an earlier month and the printed statement', async () => {
  const page = await open([...FARM, DUSTY], '#/animal/dusty');
  await page.waitForSelector('.horsecard');
  await page.click('[data-h="board"]');
  // A boarder with no rate typed is refused as a rate in words is.
  for (const typed of ['', 'three hundred']) {
    await typeInto(page, '#hbRate', typed);
    await page.click('#mSave');
    await expect.poll(() => shownRefusal(page)).toEqual({ text: 'Type the boarding rate.', focus: 'hbRate' });
  }
  expect(onDisk().some((e) => e.kind === 'horse.set')).toBe(false);
  await typeInto(page, '#hbRate', '$300');
  await typeInto(page, '#hbStart', '03/10/2026');
  // A last day before the first is refused.
  await typeInto(page, '#hbEnd', '03/01/2026');
  await page.click('#mSave');
  await expect.poll(() => shownRefusal(page)).toEqual({ text: 'The last day comes before the first - type the day it left.', focus: 'hbEnd' });
  expect(onDisk().some((e) => e.kind === 'horse.set')).toBe(false);
  await page.fill('#hbEnd', '');
  await typeInto(page, '#hbIncl', 'Stall & hay');
  await save(page);
  expect(lastOf('horse.set').data).toEqual({ uid: 'dusty', board: {
    on: true, rate: 300, per: 'month', start: '2026-03-10', end: null, includes: 'Stall & hay', email: '',
  } });

  await page.click('[data-h="charge"]');
  await typeInto(page, '#hcAmt', '50');
  await page.click('#mSave');
  await expect.poll(() => shownRefusal(page)).toEqual({ text: "Type what it's for and the amount.", focus: 'hcWhat' });
  expect((await openModals(page)).map((m) => m.title)).toEqual(['Extra charge - Dusty']);
  expect(onDisk().some((e) => e.kind === 'board.charge')).toBe(false);
  await typeInto(page, '#hcWhat', 'Farrier (passed on)');
  // A charge the host refuses to write: the reason in the dialog, which keeps what was typed.
  await refuseWrites(page, 'disk full');
  await page.click('#mSave');
  await expect.poll(() => shownRefusal(page).then((r) => r.text)).toBe("Couldn't save: disk full");
  expect(onDisk().some((e) => e.kind === 'board.charge')).toBe(false);
  expect(await page.inputValue('#hcWhat')).toBe('Farrier (passed on)');
  await refuseWrites(page, null);
  await save(page);
  expect(lastOf('board.charge').data).toMatchObject({ uid: 'dusty', date: TODAY, what: 'Farrier (passed on)', amount: 50 });

  await page.click('[data-h="pay"]');
  await typeInto(page, '#hpAmt', '$1,000');
  await typeInto(page, '#hpNote', 'Check #1042');
  await save(page);
  expect(lastOf('money.set').data).toMatchObject({
    pid: null, date: TODAY, kind: 'income', category: 'boarding', amount: 1000, uid: 'dusty', note: 'Check #1042', src: 'board',
  });
  expect(await card(page)).toContain('This month so far: board $300.00 + extras $50.00 + earlier balance $812.90 − paid $1,000.00 = $162.90 owed');

  await page.click('text=📄 Monthly statement');
  await page.waitForSelector('.statement');
  expect(page.url()).toContain('#/boardstmt/dusty%7C2026-06');
  const june = await page.textContent('.statement');
  expect(june).toContain('Balance from before June 2026$812.90');
  expect(june).toContain('Jun 1, 2026Board - $300.00 a month (Stall & hay)$300.00');
  expect(june).toContain('Jun 15, 2026Farrier (passed on)$50.00');
  expect(june).toContain('Jun 15, 2026Payment - thank you (Check #1042)-$1,000.00');
  expect(june).toContain('Balance due$162.90');

  await page.selectOption('#stMonth', '2026-03');
  await page.waitForFunction(() => location.hash.endsWith('%7C2026-03'));
  await page.waitForSelector('.statement');
  const march = await page.textContent('.statement');
  expect(march).toContain('Board - $300.00 a month (22 days) (Stall & hay)$212.90');
  expect(march).toContain('Balance due$212.90');
  expect(march).not.toContain('Balance from before');

  const printed = await printedText(page, 'statement.pdf');
  expect(printed.text).toContain('Boarding statement');
  expect(printed.text).toContain('Hillside Farm');
  expect(printed.text).toMatch(/Balance due \$212\.90/);
  expect(printed.text).not.toMatch(/Print \/ Save|‹ Dusty|Animals|Settings/);
});

test('the sample forms print on two pages', async () => {
  const page = await open([...FARM, DUSTY], '#/horseforms');
  await page.waitForSelector('.hpage .pgbreak');
  const printed = await printedText(page, 'forms.pdf');
  expect(printed.pages).toBe(2);
  expect(printed.text).toContain('Consent to emergency veterinary treatment');
  expect(printed.text).toContain('(Hillside Farm)');
  expect(printed.text).not.toContain('After it');
});

test('feeding chores from the chart, a refused paper, a farrier visit with only a bill, the emergency and stall cards', async () => {
  const page = await open([...FARM, DUSTY], '#/animal/dusty');
  await page.waitForSelector('.horsecard');
  await page.click('[data-h="feed"]');
  await typeInto(page, '.hfCell[data-row="0"][data-key="what"]', 'Hay');
  await typeInto(page, '.hfCell[data-row="0"][data-key="am"]', '2 flakes');
  await typeInto(page, '.hfCell[data-row="0"][data-key="pm"]', '3 flakes');
  await typeInto(page, '.hfCell[data-row="1"][data-key="what"]', 'Senior feed');
  await typeInto(page, '.hfCell[data-row="1"][data-key="am"]', '3 lb');
  await save(page);
  await page.click('[data-h="chores"]');
  // The save's own toast may still be up: wait for the one of the chores.
  await expect.poll(() => page.textContent('.toast')).toContain('2 feeding chores added - assign them on the Chores page');
  const added = onDisk().filter((e) => e.kind === 'chore.set');
  expect(added.map((e) => [e.data.title, e.data.note, e.data.slot, e.data.every])).toEqual([
    ['Feed Dusty (Morning)', '2 flakes Hay, 3 lb Senior feed', 'am', 'daily'], ['Feed Dusty (Evening)', '3 flakes Hay', 'pm', 'daily'],
  ]);
  await page.click('[data-h="feed"]');
  await typeInto(page, '.hfCell[data-row="0"][data-key="pm"]', '4 flakes');
  await save(page);
  await page.click('[data-h="chores"]');
  await page.waitForFunction(() => document.querySelector('.toast')?.textContent?.includes('Feeding chores updated'));
  expect(onDisk().filter((e) => e.kind === 'chore.set').slice(2).map((e) => e.data)).toEqual([
    { cid: added[0]!.data.cid, note: '2 flakes Hay, 3 lb Senior feed' }, { cid: added[1]!.data.cid, note: '4 flakes Hay' },
  ]);
  expect(await card(page)).toContain('Earlier charts (1)');

  const before = onDisk().length;
  await page.click('[data-h="paper"]');
  expect(await page.textContent('#hpIssuedWord')).toBe('Blood drawn');
  await page.selectOption('#hpKind', 'health_cert');
  expect(await page.textContent('#hpIssuedWord')).toBe('Issued');
  await typeInto(page, '#hpIssued', '05/01/2026');
  await typeInto(page, '#hpExpires', '04/01/2026');
  await page.click('#mSave');
  await expect.poll(() => shownRefusal(page)).toEqual({ text: 'It expires before it was issued.', focus: 'hpExpires' });
  await page.click('#mCancel');
  expect(onDisk().length).toBe(before);

  await page.click('[data-h="farrier"]');
  await typeInto(page, '#hvWho', 'Sam Smith');
  await page.setInputFiles('[data-pick="hvBill"] input[type="file"]', JPEG);
  await page.waitForSelector('[data-pick="hvBill"]:not([data-photo=""])');
  await save(page);
  const [visit, bill] = onDisk().slice(-2);
  const vid = (visit!.data.d as Record<string, unknown>).vid as string;
  expect(visit!.data).toMatchObject({ uid: 'dusty', date: TODAY, type: 'farrier', d: { who: 'Sam Smith', work: 'Trim', mid: `farr-${vid}` } });
  expect(bill!.data).toMatchObject({ mid: `farr-${vid}`, kind: 'expense', category: 'farrier / hoof care', amount: 0, uid: 'dusty', note: 'Trim - Sam Smith', src: 'farrier' });
  expect(String(bill!.data.photo)).toMatch(/^p/);
  const moneyOf = () => page.evaluate(`import(document.querySelector('script[src]').src).then((p) => p.appState.money.has('farr-${vid}'))`);
  expect(await moneyOf()).toBe(true);
  await page.click(`.horsecard button[data-fix="del"][data-id="${visit!.id}"]`);
  await page.click('#mSave');
  await page.waitForFunction(() => !document.querySelector('.horsecard')?.textContent?.includes('Sam Smith'));
  expect(lastOf('rec.void').data).toEqual({ id: visit!.id });
  expect(await moneyOf()).toBe(false);

  await page.goto(page.url().replace(/#.*$/, '#/horsecard/dusty'));
  await page.waitForSelector('.eccard');
  expect(await page.textContent('.eccard .big')).toBe('Quarter Horse · Bay · Gelding · 12 years · ID 44');

  await page.goto(page.url().replace(/#.*$/, '#/stallcard/dusty'));
  await page.waitForSelector('.stallcard');
  const rows = await page.$$eval('.stallcard tr', (trs) => trs.map((tr) => [tr.querySelector('th')?.textContent, tr.querySelector('td')?.textContent]));
  expect(rows).toEqual([['Tag / ID', '44'], ['Born', 'Dec 10, 2013 12 years'], ['Farm', 'Hillside Farm']]);
});

test('turnout, blanketing, a ride, a heat, egg counts, the farrier cycle and the emergency card through their forms', async () => {
  const mare = line('unit.add', { uid: 'bella', kind: 'animal', species: 'equine', status: 'active', name: 'Bella', sex: 'F', purpose: 'Breeding stock' });
  const page = await open([...FARM, DUSTY, mare, line('horse.set', { uid: 'dusty', turnout: 'Mares' })], '#/animal/bella');
  await page.waitForSelector('.horsecard');

  await page.click('[data-h="turnout"]');
  await typeInto(page, '#htGroup', 'mares');
  await page.check('.htApart[value="dusty"]');
  await save(page);
  expect(lastOf('horse.set').data).toEqual({ uid: 'bella', turnout: 'mares', apart: ['dusty'] });
  expect(await card(page)).toContain('⚠ In the same turnout group as Dusty - marked to be kept apart.');

  await page.click('[data-h="blanket"]');
  expect(await page.getAttribute('.hbName >> nth=0', 'placeholder')).toBe('Sheet');
  await typeInto(page, '.hbBelow >> nth=0', '30');
  await typeInto(page, '.hbName >> nth=0', 'Heavy');
  await typeInto(page, '.hbBelow >> nth=1', '55');
  await typeInto(page, '.hbName >> nth=1', 'Sheet');
  await page.check('#hbClip');
  await save(page);
  expect(await card(page)).toContain('below 55°F: Sheet · below 30°F: Heavy · clipped');

  await page.click('[data-h="ride"]');
  await typeInto(page, '#hrMins', '-5');
  await page.click('#mSave');
  await expect.poll(() => shownRefusal(page)).toEqual({ text: 'Type the minutes (Or leave it empty).', focus: 'hrMins' });
  await typeInto(page, '#hrMins', '45');
  await page.selectOption('#hrKind', 'Trail');
  await save(page);
  expect(lastOf('dated').data).toMatchObject({ uid: 'bella', date: TODAY, type: 'ride', d: { mins: 45, kind: 'Trail' } });

  await page.click('[data-h="heat"]');
  await page.check('.hhSign[value="Winking"]');
  await save(page);
  expect(await page.textContent('.toast')).toContain('Next heat about Jul 6');
  expect(await card(page)).toContain('Last heat Jun 15 (Winking) · next about Jul 6 (Day 21)');

  for (const [date, epg, after] of [['05/20/2026', '600', false], ['06/03/2026', '150', true]] as const) {
    await page.click('[data-h="fec"]');
    await typeInto(page, '#hfDate', date);
    await typeInto(page, '#hfEpg', epg);
    if (after) await page.check('#hfAfter');
    await save(page);
  }
  expect((lastOf('dated').data.d as Record<string, unknown>)).toMatchObject({ epg: 150, after: true, drop: 75 });
  expect(await card(page)).toContain('Last count 150 EPG on Jun 3 - Low shedder (After deworming: 75% drop)');

  await page.click('[data-h="cycle"]');
  await typeInto(page, '#hyWeeks', '1.5');
  await page.click('#mSave');
  await expect.poll(() => shownRefusal(page)).toEqual({ text: 'A number of weeks from 2 to 25.', focus: 'hyWeeks' });
  await page.click('[data-fill="hyWeeks"][data-v="6"]');
  await save(page);
  expect(lastOf('horse.set').data).toEqual({ uid: 'bella', farrierDays: 42 });
  expect(await card(page)).toContain('every 6 weeks');

  await page.click('[data-h="card"]');
  expect(await page.getAttribute('#hk-vetPhone', 'type')).toBe('tel');
  await typeInto(page, '#hk-vet', 'Dr Ames');
  await typeInto(page, '#hk-vetPhone', '555-0123');
  await typeInto(page, '#hk-allergies', 'Penicillin <hives>');
  await save(page);
  expect((lastOf('horse.set').data.card as Record<string, unknown>)).toMatchObject({ vet: 'Dr Ames', vetPhone: '555-0123', allergies: 'Penicillin <hives>', consentPhoto: null });
  await page.click('text=Open the emergency card');
  await page.waitForSelector('.eccard');
  expect(await page.textContent('.eccard')).toContain('⚠ Allergies: Penicillin <hives>');
  expect(await page.textContent('.eccard')).toContain('VetDr Ames 📞 555-0123');
});

test('the emergency card link stands as a full button, earlier feeding charts show one a line, and the feeding chart and barn sheet fit a phone screen', async () => {
  const chart = (from: string, feed: unknown[]) => line('horse.set', { uid: 'dusty', feedFrom: from, feed });
  const page = await open([...FARM, DUSTY,
    chart('2026-05-01', [{ what: 'Hay', am: '2 flakes' }]),
    chart('2026-06-01', [{ what: 'Hay', am: '3 flakes', pm: '3 flakes' }]),
    chart('2026-06-10', [{ what: 'Senior feed', am: '3 lb', mid: '1 lb', pm: '3 lb', note: 'Soak it first' }]),
  ], '#/animal/dusty');
  await page.waitForSelector('.horsecard');
  const link = await page.$eval('.horsecard a.btn', (a) => a.getBoundingClientRect().height);
  const button = await page.$eval('.horsecard [data-h="card"]', (b) => b.getBoundingClientRect().height);
  expect(link).toBeGreaterThanOrEqual(button - 1);
  // On paper the card keeps its records and drops its buttons, the emergency card's link among them.
  const printed = await printedText(page, 'horse-page.pdf');
  expect(printed.text).toContain('Emergency card');
  expect(printed.text).not.toMatch(/Open the emergency card|Edit the card|\+ Farrier visit/);

  await page.click('[data-h="hist"]');
  await page.waitForSelector('.modal');
  expect(await page.innerText('.modal .mbody')).toBe('From Jun 1: Hay AM 3 flakes, PM 3 flakes\nFrom May 1: Hay AM 2 flakes');
  await page.click('#mSave');

  await page.setViewportSize({ width: 390, height: 800 });
  await page.click('[data-h="feed"]');
  const body = await page.$eval('.modal .mbody', (b) => [b.scrollWidth, b.clientWidth]);
  expect(body[0]).toBeLessThanOrEqual(body[1]!);
  await page.click('#mCancel');
  await page.goto(page.url().replace(/#.*$/, '#/horses'));
  await page.waitForSelector('.hpage .card');
  expect(await page.textContent('.hpage .card')).toContain('Dusty3 lb Senior feed1 lb Senior feed3 lb Senior feedSoak it first');
  expect(await page.evaluate(() => document.documentElement.scrollWidth)).toBeLessThanOrEqual(390);
});

test('on a phone a feeding chart with two feeds and notes stays inside the horse card and the window', async () => {
  const page = await open([...FARM, DUSTY, line('horse.set', { uid: 'dusty', feedFrom: '2026-06-10', feed: [
    { what: 'Senior feed', am: '3 lb', mid: '1 lb', pm: '3 lb', note: 'Soak it first' },
    { what: 'Timothy hay', am: '2 flakes', mid: '1 flake', pm: '3 flakes', note: 'In the slow feeder' },
  ] })], '#/animal/dusty');
  await page.setViewportSize({ width: 390, height: 800 });
  await page.waitForSelector('.horsecard .tbl');
  expect(await page.evaluate(() => document.documentElement.scrollWidth)).toBe(390);
  expect(await page.$eval('.horsecard', (c) => c.getBoundingClientRect().right)).toBeLessThanOrEqual(390);
  expect(await page.textContent('.horsecard .tbl')).toContain('In the slow feeder');
});
